# Ferquil for 64-bit Windows (scripts/windows.sh, the "windows" preset):
# MinGW-w64, the static Qt for MinGW that scripts/windows.sh builds and
# names in FERQUIL_QT_PREFIX, and Wine to run what is built, so that CTest
# and GoogleTest's test discovery run the Windows programs here.
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)

set(FERQUIL_QT_PREFIX "$ENV{FERQUIL_QT_PREFIX}" CACHE PATH "Qt for MinGW (scripts/windows.sh builds it)")
list(APPEND CMAKE_FIND_ROOT_PATH ${FERQUIL_QT_PREFIX})
# Qt's host tools (moc, rcc, uic) are the build machine's own.
set(QT_HOST_PATH /usr CACHE PATH "")

# The MinGW runtime (libstdc++, libgcc, winpthread) goes into each program,
# so a program needs no DLL beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# Wine in a prefix of the build's own, quiet unless something fails.
set(CMAKE_CROSSCOMPILING_EMULATOR env WINEPREFIX=${CMAKE_BINARY_DIR}/wine WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml=
    ${CMAKE_CURRENT_LIST_DIR}/wine-run.sh)
