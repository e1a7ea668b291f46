# What the cross toolchain files of this folder share: Debian's cross compilers for a target,
# its headers and libraries, static linking, and the emulator that runs its programs here.
# Each toolchain file sets these first:
#
#   VORLA_CROSS_SYSTEM           the target's system, as CMAKE_SYSTEM_NAME: Linux or Windows
#   VORLA_CROSS_PROCESSOR        its processor, as CMAKE_SYSTEM_PROCESSOR
#   VORLA_CROSS_TRIPLE           Debian's name for the target: the prefix of the compilers'
#                                names, and the folder of its headers and libraries under /usr
#   VORLA_CROSS_COMPILER_SUFFIX  what follows the compilers' names (optional)
#   VORLA_CROSS_EMULATOR         the names of the emulator's program, the preferred one first
#   VORLA_CROSS_EMULATOR_PACKAGE the Debian package it comes from
#
# and, where the emulator takes arguments before the program, VORLA_CROSS_EMULATOR_ARGUMENTS;
# where a script starts the emulator, given its path and those arguments,
# VORLA_CROSS_EMULATOR_LAUNCHER.
set(CMAKE_SYSTEM_NAME ${VORLA_CROSS_SYSTEM})
set(CMAKE_SYSTEM_PROCESSOR ${VORLA_CROSS_PROCESSOR})

set(CMAKE_C_COMPILER ${VORLA_CROSS_TRIPLE}-gcc${VORLA_CROSS_COMPILER_SUFFIX})
set(CMAKE_CXX_COMPILER ${VORLA_CROSS_TRIPLE}-g++${VORLA_CROSS_COMPILER_SUFFIX})

# Debian's cross packages keep the target's headers and libraries here.
set(VORLA_CROSS_ROOT /usr/${VORLA_CROSS_TRIPLE})
set(CMAKE_FIND_ROOT_PATH ${VORLA_CROSS_ROOT})
# Tools (Python, groff, the emulator) come from the host; libraries and headers never do.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Everything is linked statically, so that the binaries run on any system of the target and
# under the emulator without the target's shared libraries.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

list(GET VORLA_CROSS_EMULATOR 0 emulatorName)
find_program(VORLA_EMULATOR NAMES ${VORLA_CROSS_EMULATOR}
  DOC "The emulator that runs the ${VORLA_CROSS_PROCESSOR} programs and tests")
if(VORLA_EMULATOR)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${VORLA_CROSS_EMULATOR_LAUNCHER} ${VORLA_EMULATOR}
                                    ${VORLA_CROSS_EMULATOR_ARGUMENTS})
else()
  message(WARNING "${emulatorName} not found (Debian package ${VORLA_CROSS_EMULATOR_PACKAGE}): "
                  "the ${VORLA_CROSS_TRIPLE} programs build, but their tests cannot run here")
endif()
