# Debian armhf, built with arm-linux-gnueabihf-g++ and run under qemu-arm.
set(CMAKE_SYSTEM_PROCESSOR arm)
set(FERQUIL_CROSS_TRIPLE arm-linux-gnueabihf)
set(FERQUIL_CROSS_QEMU arm)
include(${CMAKE_CURRENT_LIST_DIR}/linux-gnu-cross.cmake)
# GCC notes on every by-value std::vector iterator that its ABI changed in
# GCC 7.1; everything here is built with one compiler, so the note says
# nothing about this build.
set(CMAKE_CXX_FLAGS_INIT "-Wno-psabi")
