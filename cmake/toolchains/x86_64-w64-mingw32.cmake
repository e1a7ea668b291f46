# Cross build for 64-bit Windows with Debian's mingw-w64 compilers (package
# g++-mingw-w64-x86-64), in their POSIX threads variant, which GoogleTest's std::mutex needs;
# the programs and tests run under wine:
#
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/x86_64-w64-mingw32.cmake
#
# wine runs in a prefix of the build's own, `wine` in the build folder, made on first use (see
# cmake/scripts/runUnderWine.sh).
set(VORLA_CROSS_SYSTEM Windows)
set(VORLA_CROSS_PROCESSOR x86_64)
set(VORLA_CROSS_TRIPLE x86_64-w64-mingw32)
set(VORLA_CROSS_COMPILER_SUFFIX -posix)
set(VORLA_CROSS_EMULATOR wine)
set(VORLA_CROSS_EMULATOR_PACKAGE wine)
cmake_path(SET VORLA_CROSS_EMULATOR_LAUNCHER NORMALIZE
           ${CMAKE_CURRENT_LIST_DIR}/../scripts/runUnderWine.sh)
set(VORLA_CROSS_EMULATOR_ARGUMENTS ${CMAKE_BINARY_DIR}/wine)
include(${CMAKE_CURRENT_LIST_DIR}/crossToolchain.cmake)
