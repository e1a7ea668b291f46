# Cross build for 64-bit little-endian MIPS Linux (mips64el, the n64 ABI) with Debian's
# mips64el-linux-gnuabi64 compilers, run under qemu-user:
#
#   cmake -S . -B build-mips64el \
#     -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/mips64el-linux-gnuabi64.cmake
set(VORLA_CROSS_PROCESSOR mips64el)
set(VORLA_CROSS_TRIPLE mips64el-linux-gnuabi64)
set(VORLA_QEMU qemu-mips64el)
include(${CMAKE_CURRENT_LIST_DIR}/linuxCross.cmake)
