# A Linux target of crossToolchain.cmake, its programs run under qemu-user: the including file
# sets VORLA_CROSS_PROCESSOR, VORLA_CROSS_TRIPLE and VORLA_QEMU, the name of qemu's
# program for the target, and, where the programs must run on a processor other than qemu's
# default for it, VORLA_QEMU_CPU, qemu's name for that one.
set(VORLA_CROSS_SYSTEM Linux)
set(VORLA_CROSS_EMULATOR ${VORLA_QEMU} ${VORLA_QEMU}-static)
set(VORLA_CROSS_EMULATOR_PACKAGE qemu-user)
set(VORLA_CROSS_EMULATOR_ARGUMENTS "")
# -L lets a binary that did end up dynamically linked find its loader and libraries.
if(IS_DIRECTORY /usr/${VORLA_CROSS_TRIPLE})
  list(APPEND VORLA_CROSS_EMULATOR_ARGUMENTS -L /usr/${VORLA_CROSS_TRIPLE})
endif()
if(VORLA_QEMU_CPU)
  list(APPEND VORLA_CROSS_EMULATOR_ARGUMENTS -cpu ${VORLA_QEMU_CPU})
endif()
include(${CMAKE_CURRENT_LIST_DIR}/crossToolchain.cmake)
