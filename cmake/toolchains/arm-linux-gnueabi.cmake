# Cross build for 32-bit ARM Linux (armel: soft float, no floating-point unit assumed) with
# Debian's arm-linux-gnueabi compilers, run under qemu-user:
#
#   cmake -S . -B build-armel -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/arm-linux-gnueabi.cmake
set(VORLA_CROSS_PROCESSOR armel)
set(VORLA_CROSS_TRIPLE arm-linux-gnueabi)
set(VORLA_QEMU qemu-arm)
include(${CMAKE_CURRENT_LIST_DIR}/linuxCross.cmake)
