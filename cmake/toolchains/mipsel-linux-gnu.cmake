# Cross build for 32-bit little-endian MIPS Linux (mipsel) with Debian's mipsel-linux-gnu
# compilers, run under qemu-user:
#
#   cmake -S . -B build-mipsel -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/mipsel-linux-gnu.cmake
set(VORLA_CROSS_PROCESSOR mipsel)
set(VORLA_CROSS_TRIPLE mipsel-linux-gnu)
set(VORLA_QEMU qemu-mipsel)
include(${CMAKE_CURRENT_LIST_DIR}/linuxCross.cmake)
