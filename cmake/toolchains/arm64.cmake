# Debian arm64, built with aarch64-linux-gnu-g++ and run under qemu-aarch64.
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(FERQUIL_CROSS_TRIPLE aarch64-linux-gnu)
set(FERQUIL_CROSS_QEMU aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/linux-gnu-cross.cmake)
