# Cross-builds megorzes.exe for 64-bit Windows with MinGW-w64 (Debian's
# g++-mingw-w64-x86-64). The posix thread-model compiler is preferred so the
# C++ runtime has std::thread; the .exe is linked statically (see the top
# CMakeLists.txt) and needs no MinGW DLL on the target machine.
#
#   cmake -S . -B build-win -G Ninja \
#     -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DCMAKE_BUILD_TYPE=Release
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(MEGORZES_MINGW_PREFIX x86_64-w64-mingw32)
find_program(MEGORZES_MINGW_CXX NAMES ${MEGORZES_MINGW_PREFIX}-g++-posix ${MEGORZES_MINGW_PREFIX}-g++)
if(NOT MEGORZES_MINGW_CXX)
  message(FATAL_ERROR "${MEGORZES_MINGW_PREFIX}-g++ not found (Debian: apt-get install g++-mingw-w64-x86-64)")
endif()
find_program(MEGORZES_MINGW_CC NAMES ${MEGORZES_MINGW_PREFIX}-gcc-posix ${MEGORZES_MINGW_PREFIX}-gcc)
set(CMAKE_CXX_COMPILER ${MEGORZES_MINGW_CXX})
if(MEGORZES_MINGW_CC)
  set(CMAKE_C_COMPILER ${MEGORZES_MINGW_CC})
endif()
find_program(CMAKE_RC_COMPILER NAMES ${MEGORZES_MINGW_PREFIX}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${MEGORZES_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Static C and C++ runtimes, and static winpthread: the .exe runs on a bare
# Windows without libstdc++-6.dll, libgcc_s_seh-1.dll or libwinpthread-1.dll.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# The unit tests need GoogleTest built for Windows, which is not at hand; the
# Windows build is tested end to end under Wine instead (tests/wine_e2e.py).
# -DMEGORZES_BUILD_TESTS=ON still wins, for a GoogleTest cross-built by hand.
set(MEGORZES_BUILD_TESTS OFF CACHE BOOL "Build the tests")

# Lets ctest/cmake run the .exe (e.g. try_run) through Wine when present.
find_program(MEGORZES_WINE NAMES wine64 wine PATHS /usr/lib/wine)
if(MEGORZES_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${MEGORZES_WINE})
endif()
