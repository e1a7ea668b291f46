# Cross build for 64-bit ARM Linux with Debian's aarch64-linux-gnu compilers, run under
# qemu-user:
#
#   cmake -S . -B build-aarch64 -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake
#
# Everything is linked statically, so the binaries run on any aarch64 Linux and under
# qemu-aarch64 without the target's shared libraries.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(VORLA_CROSS_TRIPLE aarch64-linux-gnu)
set(CMAKE_C_COMPILER ${VORLA_CROSS_TRIPLE}-gcc)
set(CMAKE_CXX_COMPILER ${VORLA_CROSS_TRIPLE}-g++)

# Debian's multiarch cross packages keep the target's headers and libraries here.
set(VORLA_CROSS_ROOT /usr/${VORLA_CROSS_TRIPLE})
set(CMAKE_FIND_ROOT_PATH ${VORLA_CROSS_ROOT})
# Tools (Python, groff, the emulator) come from the host; libraries and headers never do.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

find_program(VORLA_QEMU_AARCH64 NAMES qemu-aarch64 qemu-aarch64-static
  DOC "qemu-user emulator that runs the aarch64 programs and tests")
if(VORLA_QEMU_AARCH64)
  # -L lets a binary that did end up dynamically linked find its loader and libraries.
  set(CMAKE_CROSSCOMPILING_EMULATOR ${VORLA_QEMU_AARCH64})
  if(IS_DIRECTORY ${VORLA_CROSS_ROOT})
    list(APPEND CMAKE_CROSSCOMPILING_EMULATOR -L ${VORLA_CROSS_ROOT})
  endif()
else()
  message(WARNING "qemu-aarch64 not found (Debian package qemu-user): the aarch64 programs "
                  "build, but their tests cannot run here")
endif()
