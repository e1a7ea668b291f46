# Cross build for 64-bit ARM Linux with Debian's aarch64-linux-gnu compilers, run under
# qemu-user:
#
#   cmake -S . -B build-aarch64 -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/aarch64-linux-gnu.cmake
set(VORLA_CROSS_PROCESSOR aarch64)
set(VORLA_CROSS_TRIPLE aarch64-linux-gnu)
set(VORLA_QEMU qemu-aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/linuxCross.cmake)
