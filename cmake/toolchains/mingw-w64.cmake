# 64-bit Windows, built with Debian's MinGW-w64 cross compiler (the POSIX
# threads flavour, which C++'s std::thread and Qt need). Qt for MinGW is
# built with this file too (scripts/windows.sh), so it names the compilers
# and the target's root only; what runs the programs is windows.cmake's.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(FERQUIL_MINGW_TRIPLE x86_64-w64-mingw32)

set(CMAKE_C_COMPILER ${FERQUIL_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${FERQUIL_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${FERQUIL_MINGW_TRIPLE}-windres)

list(APPEND CMAKE_FIND_ROOT_PATH /usr/${FERQUIL_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
