# Debian i386, built with i686-linux-gnu-g++ and run under qemu-i386.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(FERQUIL_CROSS_TRIPLE i686-linux-gnu)
set(FERQUIL_CROSS_QEMU i386)
include(${CMAKE_CURRENT_LIST_DIR}/linux-gnu-cross.cmake)
