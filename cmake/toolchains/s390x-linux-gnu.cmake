# Cross build for IBM Z Linux (s390x, big-endian) with Debian's s390x-linux-gnu compilers, run
# under qemu-user:
#
#   cmake -S . -B build-s390x -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/s390x-linux-gnu.cmake
set(VORLA_CROSS_PROCESSOR s390x)
set(VORLA_CROSS_TRIPLE s390x-linux-gnu)
set(VORLA_QEMU qemu-s390x)
include(${CMAKE_CURRENT_LIST_DIR}/linuxCross.cmake)
