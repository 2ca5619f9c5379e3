# Install rules and CPack: on Linux a .tar.gz and a Debian package
# (megorzes_<version>-<release>_<arch>.deb) with bin/, share/man/man1/ and
# share/doc/megorzes/; from the MinGW-w64 or MSVC build a Windows .zip with
# everything in one folder: megorzes.exe, megorzes-elemez.exe, megorzes-feladat.exe, README.md and
# the docs/ it links to, LICENSE, HASZNALAT.txt (Hungarian usage text) and
# examples/. The text files in the Windows package get CR LF line ends so
# that every Windows editor shows them right. The Debian package carries the
# licence as its copyright file, its changelog and lintian's overrides
# (packaging/README.md) instead of LICENSE.
include(GNUInstallDirs)

# The programs every package ships. Each is a target defined before this file
# is included; outside Windows its manual page packaging/<target>.1 is
# installed with it. A new program is one more name here.
set(megorzes_programok megorzes)
if(MEGORZES_BUILD_ELEMEZ)
  list(APPEND megorzes_programok megorzes-elemez megorzes-feladat)
endif()

set(megorzes_szovegek "${PROJECT_SOURCE_DIR}/packaging/HASZNALAT.txt")
if(EXISTS "${PROJECT_SOURCE_DIR}/README.md")
  list(APPEND megorzes_szovegek "${PROJECT_SOURCE_DIR}/README.md")
endif()
# The pages the README links to, and the picture one of them shows.
file(GLOB megorzes_leirasok CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/docs/*.md")
set(megorzes_licenc "${PROJECT_SOURCE_DIR}/LICENSE")
file(GLOB megorzes_peldak CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/examples/*.txt")

if(WIN32)
  set(megorzes_bin_cel .)
  set(megorzes_doc_cel .)
  # CR LF copies, made at configure time (re-made when a source changes).
  function(megorzes_crlf_masolatok lista_valtozo)
    set(masolatok)
    foreach(forras IN LISTS ${lista_valtozo})
      file(RELATIVE_PATH nev "${PROJECT_SOURCE_DIR}" "${forras}")
      file(READ "${forras}" tartalom)
      string(REPLACE "\r\n" "\n" tartalom "${tartalom}")
      string(REPLACE "\n" "\r\n" tartalom "${tartalom}")
      file(WRITE "${PROJECT_BINARY_DIR}/crlf/${nev}" "${tartalom}")
      set_property(DIRECTORY "${PROJECT_SOURCE_DIR}" APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${forras}")
      list(APPEND masolatok "${PROJECT_BINARY_DIR}/crlf/${nev}")
    endforeach()
    set(${lista_valtozo} "${masolatok}" PARENT_SCOPE)
  endfunction()
  megorzes_crlf_masolatok(megorzes_szovegek)
  megorzes_crlf_masolatok(megorzes_leirasok)
  megorzes_crlf_masolatok(megorzes_licenc)
  megorzes_crlf_masolatok(megorzes_peldak)
else()
  set(megorzes_bin_cel "${CMAKE_INSTALL_BINDIR}")
  set(megorzes_doc_cel "${CMAKE_INSTALL_DOCDIR}")
endif()

install(TARGETS ${megorzes_programok} RUNTIME DESTINATION "${megorzes_bin_cel}")
if(NOT WIN32)
  # Compressed as Debian installs manual pages, when gzip is at hand; man
  # reads either form.
  find_program(MEGORZES_GZIP gzip)
  foreach(program IN LISTS megorzes_programok)
    set(oldal "${PROJECT_SOURCE_DIR}/packaging/${program}.1")
    if(NOT EXISTS "${oldal}")
      message(FATAL_ERROR "${program} has no manual page: write packaging/${program}.1")
    endif()
    if(MEGORZES_GZIP)
      set(tomoritett "${PROJECT_BINARY_DIR}/man/${program}.1.gz")
      file(MAKE_DIRECTORY "${PROJECT_BINARY_DIR}/man")
      execute_process(COMMAND "${MEGORZES_GZIP}" -9 -n -c "${oldal}" OUTPUT_FILE "${tomoritett}"
                      RESULT_VARIABLE gzip_eredmeny)
      if(NOT gzip_eredmeny EQUAL 0)
        message(FATAL_ERROR "gzip failed on ${oldal}")
      endif()
      set_property(DIRECTORY "${PROJECT_SOURCE_DIR}" APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${oldal}")
      set(oldal "${tomoritett}")
    endif()
    install(FILES "${oldal}" DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
  endforeach()
endif()
install(FILES ${megorzes_szovegek} DESTINATION "${megorzes_doc_cel}")
install(FILES ${megorzes_leirasok} DESTINATION "${megorzes_doc_cel}/docs")
install(FILES "${PROJECT_SOURCE_DIR}/web/kepernyo.png" DESTINATION "${megorzes_doc_cel}/web")
# Beside the README in the .tar.gz, the .zip and an install; the Debian
# package has it as its copyright file (below).
install(FILES ${megorzes_licenc} DESTINATION "${megorzes_doc_cel}" COMPONENT licenc)

# The browser page, when a built one is named (-DMEGORZES_OLDAL=build-web/oldal,
# see docs/web.md): a web/ folder to open from disk or to put on any static web
# space; beside the programs on Windows, under share/megorzes/ elsewhere.
set(MEGORZES_OLDAL "" CACHE PATH "A built browser page folder, shipped as web/ in the packages")
if(MEGORZES_OLDAL)
  if(NOT EXISTS "${MEGORZES_OLDAL}/index.html")
    message(FATAL_ERROR "MEGORZES_OLDAL (${MEGORZES_OLDAL}) holds no index.html: build the page first")
  endif()
  if(WIN32)
    set(megorzes_web_cel web)
  else()
    set(megorzes_web_cel "${CMAKE_INSTALL_DATADIR}/megorzes/web")
  endif()
  install(DIRECTORY "${MEGORZES_OLDAL}/" DESTINATION "${megorzes_web_cel}")
endif()
install(FILES ${megorzes_peldak} DESTINATION "${megorzes_doc_cel}/examples")

set(CPACK_PACKAGE_NAME megorzes)
set(CPACK_PACKAGE_VENDOR megorzes)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "decides whether a decomposition preserves the functional dependencies")
# Lines of at most 80 characters, as Debian's description field wants them.
set(CPACK_PACKAGE_DESCRIPTION "megorzes reads a decomposition of a relation schema and a set of functional
dependencies from a text file, writes both back in normalised form and ends
the output with the verdict in Hungarian (Windows-1250): dependency-preserving
or not.")
set(CPACK_STRIP_FILES ON)
if(WIN32)
  set(CPACK_GENERATOR ZIP)
  if(CMAKE_SIZEOF_VOID_P EQUAL 8)
    set(megorzes_rendszer win64)
  else()
    set(megorzes_rendszer win32)
  endif()
else()
  set(CPACK_GENERATOR TGZ)
  set(megorzes_rendszer "${CMAKE_SYSTEM_NAME}-${CMAKE_SYSTEM_PROCESSOR}")
endif()
if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
  # CMake writes the .deb itself; installable with `apt install ./FILE.deb`.
  list(APPEND CPACK_GENERATOR DEB)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  # The Debian revision: the package is made outside Debian from the release
  # (version-1), and its changelog says so.
  set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
  set(MEGORZES_KARBANTARTO "megorzes developers <megorzes@example.org>"
      CACHE STRING "The Debian package's maintainer: name <address>")
  set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${MEGORZES_KARBANTARTO}")
  set(CPACK_DEBIAN_PACKAGE_SECTION science)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  # CPack asks dpkg for the architecture; without dpkg it would say i386.
  find_program(MEGORZES_DPKG dpkg)
  if(NOT MEGORZES_DPKG)
    if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|amd64|AMD64)$")
      set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE amd64)
    elseif(CMAKE_SYSTEM_PROCESSOR MATCHES "^(aarch64|arm64)$")
      set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE arm64)
    endif()
  endif()
  # The Linux program is linked statically and depends on nothing; a dynamic
  # build (e.g. with sanitizers) gets its library dependencies computed.
  if(NOT MEGORZES_STATIKUS)
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  endif()

  # What Debian wants of every package, in component deb, which only the .deb
  # installs: the licence as /usr/share/doc/megorzes/copyright, the changelog
  # compressed (its first line must name this version) and lintian's
  # overrides with their reasons.
  set(megorzes_valtozasok "${PROJECT_SOURCE_DIR}/packaging/changelog")
  file(STRINGS "${megorzes_valtozasok}" megorzes_elso_sor LIMIT_COUNT 1)
  set(megorzes_deb_verzio "${PROJECT_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE}")
  if(NOT megorzes_elso_sor MATCHES "^megorzes \\(${megorzes_deb_verzio}\\) ")
    message(FATAL_ERROR "packaging/changelog must begin with an entry for ${megorzes_deb_verzio}")
  endif()
  set_property(DIRECTORY "${PROJECT_SOURCE_DIR}" APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${megorzes_valtozasok}")
  if(MEGORZES_GZIP)
    set(megorzes_valtozasok_gz "${PROJECT_BINARY_DIR}/deb/changelog.Debian.gz")
    file(MAKE_DIRECTORY "${PROJECT_BINARY_DIR}/deb")
    execute_process(COMMAND "${MEGORZES_GZIP}" -9 -n -c "${megorzes_valtozasok}"
                    OUTPUT_FILE "${megorzes_valtozasok_gz}" RESULT_VARIABLE gzip_eredmeny)
    if(NOT gzip_eredmeny EQUAL 0)
      message(FATAL_ERROR "gzip failed on ${megorzes_valtozasok}")
    endif()
    install(FILES "${megorzes_valtozasok_gz}" DESTINATION "${CMAKE_INSTALL_DOCDIR}" COMPONENT deb
            EXCLUDE_FROM_ALL)
  endif()
  install(FILES "${PROJECT_SOURCE_DIR}/LICENSE" DESTINATION "${CMAKE_INSTALL_DOCDIR}" RENAME copyright
          COMPONENT deb EXCLUDE_FROM_ALL)
  install(FILES "${PROJECT_SOURCE_DIR}/packaging/lintian-overrides"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/lintian/overrides" RENAME megorzes COMPONENT deb EXCLUDE_FROM_ALL)
  # cpack reads this file once per generator: the .deb takes the common files
  # and its own, the .tar.gz everything else installs (LICENSE included).
  set(CPACK_PROJECT_CONFIG_FILE "${PROJECT_BINARY_DIR}/megorzes_cpack_generatoronkent.cmake")
  file(WRITE "${CPACK_PROJECT_CONFIG_FILE}"
       "if(CPACK_GENERATOR STREQUAL \"DEB\")\n"
       "  set(CPACK_INSTALL_CMAKE_PROJECTS \"${PROJECT_BINARY_DIR};megorzes;Unspecified;/;"
       "${PROJECT_BINARY_DIR};megorzes;deb;/\")\n"
       "endif()\n")
endif()
set(CPACK_PACKAGE_FILE_NAME "megorzes-${PROJECT_VERSION}-${megorzes_rendszer}")
include(CPack)
