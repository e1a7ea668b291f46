# Cross build for 32-bit x86 Linux with Debian's i686-linux-gnu compilers, run under qemu-user:
#
#   cmake -S . -B build-i686 -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/i686-linux-gnu.cmake
#
# The project's CMakeLists.txt itself chooses SSE2 for the double arithmetic on this target.
set(VORLA_CROSS_PROCESSOR i686)
set(VORLA_CROSS_TRIPLE i686-linux-gnu)
set(VORLA_QEMU qemu-i386)
include(${CMAKE_CURRENT_LIST_DIR}/linuxCross.cmake)
