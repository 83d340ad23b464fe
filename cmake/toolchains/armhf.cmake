# Debian armhf, built with arm-linux-gnueabihf-g++ and run under qemu-arm.
set(CMAKE_SYSTEM_PROCESSOR arm)
set(FERQUIL_CROSS_TRIPLE arm-linux-gnueabihf)
set(FERQUIL_CROSS_QEMU arm)
include(${CMAKE_CURRENT_LIST_DIR}/linux-gnu-cross.cmake)
