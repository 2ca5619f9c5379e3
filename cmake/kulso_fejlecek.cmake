# Header-only libraries from the system (Debian's nlohmann-json3-dev and
# libcli11-dev). A native build finds them on the default include path. A
# cross build (MinGW) does not search the host's /usr/include, and adding all
# of it would mix the host's C library headers into the target's; so the one
# library folder is copied into the build tree and only that copy is added.
#
# megorzes_kulso_fejlec(TARGET HEADER FOLDER): makes HEADER (e.g.
# nlohmann/json.hpp), part of FOLDER (e.g. nlohmann), includable by TARGET.
function(megorzes_kulso_fejlec cel fejlec mappa)
  if(NOT CMAKE_CROSSCOMPILING)
    find_path(megorzes_fejlec_${mappa} "${fejlec}")
  else()
    find_path(megorzes_fejlec_${mappa} "${fejlec}" PATHS /usr/include /usr/local/include
              NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
  endif()
  if(NOT megorzes_fejlec_${mappa})
    message(FATAL_ERROR "${fejlec} not found: install it (Debian: scripts/extra-packages.txt)")
  endif()
  if(CMAKE_CROSSCOMPILING)
    set(masolat "${PROJECT_BINARY_DIR}/kulso")
    if(NOT EXISTS "${masolat}/${mappa}")
      file(COPY "${megorzes_fejlec_${mappa}}/${mappa}" DESTINATION "${masolat}")
    endif()
    target_include_directories(${cel} SYSTEM PRIVATE "${masolat}")
  else()
    target_include_directories(${cel} SYSTEM PRIVATE "${megorzes_fejlec_${mappa}}")
  endif()
endfunction()
