# Cross build for 32-bit ARM Linux (ARMv7, hard float) with Debian's arm-linux-gnueabihf
# compilers, run under qemu-user:
#
#   cmake -S . -B build-armhf -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/arm-linux-gnueabihf.cmake
set(VORLA_CROSS_PROCESSOR arm)
set(VORLA_CROSS_TRIPLE arm-linux-gnueabihf)
set(VORLA_QEMU qemu-arm)
include(${CMAKE_CURRENT_LIST_DIR}/linuxCross.cmake)
