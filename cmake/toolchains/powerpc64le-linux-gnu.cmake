# Cross build for 64-bit little-endian POWER Linux (ppc64el, whose long double is a pair of
# doubles) with Debian's powerpc64le-linux-gnu compilers, run under qemu-user:
#
#   cmake -S . -B build-ppc64el -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/powerpc64le-linux-gnu.cmake
set(VORLA_CROSS_PROCESSOR ppc64le)
set(VORLA_CROSS_TRIPLE powerpc64le-linux-gnu)
set(VORLA_QEMU qemu-ppc64le)
include(${CMAKE_CURRENT_LIST_DIR}/linuxCross.cmake)
