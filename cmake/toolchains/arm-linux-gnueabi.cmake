# Cross build for 32-bit ARM Linux (armel: soft float, no floating-point unit assumed) with
# Debian's arm-linux-gnueabi compilers, run under qemu-user:
#
#   cmake -S . -B build-armel -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/arm-linux-gnueabi.cmake
set(VORLA_CROSS_PROCESSOR armel)
set(VORLA_CROSS_TRIPLE arm-linux-gnueabi)
set(VORLA_QEMU qemu-arm)
# The programs and tests run on an XScale, an ARMv5TE without a floating-point unit like many
# armel machines, so that a floating-point instruction anywhere in them would stop them.
set(VORLA_QEMU_CPU pxa270)
include(${CMAKE_CURRENT_LIST_DIR}/linuxCross.cmake)
