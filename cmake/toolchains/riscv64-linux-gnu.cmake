# Cross build for 64-bit RISC-V Linux (riscv64) with Debian's riscv64-linux-gnu compilers, run
# under qemu-user:
#
#   cmake -S . -B build-riscv64 -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/riscv64-linux-gnu.cmake
set(VORLA_CROSS_PROCESSOR riscv64)
set(VORLA_CROSS_TRIPLE riscv64-linux-gnu)
set(VORLA_QEMU qemu-riscv64)
include(${CMAKE_CURRENT_LIST_DIR}/linuxCross.cmake)
