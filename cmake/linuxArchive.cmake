# The archive that runs on any Linux of its processor: vorla-<version>-linux-<processor>.tar.gz
# in the build directory, made with the rest of the build (or alone, the target linuxArchive).
# Its folder holds vorla linked fully statically (no loader and no library of any version
# needed), its manual page, a short README of its own (packaging/README-linux.txt: the main
# README is about building it) and the licence. The program is a static PIE where the target's
# C library can start one (its rcrt1.o): it relocates itself wherever the kernel loads it, so
# that its addresses are randomised as a PIE's are. The installed program and the Debian
# package keep the vorla that Debian's way builds: dynamic, PIE, hardened.

add_executable(vorla-static dialogue/main.cpp)
target_link_libraries(vorla-static PRIVATE dialogue)
set_target_properties(vorla-static PROPERTIES
  OUTPUT_NAME vorla RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/static)
include(CheckLinkerFlag)
check_linker_flag(CXX -static-pie VORLA_STATIC_PIE)
if(VORLA_STATIC_PIE)
  # Last on the command line: the -pie of a position-independent program, before it, would
  # otherwise take its place and ask for a loader.
  target_link_libraries(vorla-static PRIVATE -static-pie)
else()
  # Static and position-dependent: a plain -static with -pie would ask for a loader.
  set_target_properties(vorla-static PROPERTIES POSITION_INDEPENDENT_CODE OFF)
  target_link_options(vorla-static PRIVATE -static)
  vorla_left_out("a position-independent static vorla in the archive"
                 "the target's C library cannot start a static PIE (no rcrt1.o)")
endif()

set(VORLA_LINUX_ARCHIVE_NAME vorla-${PROJECT_VERSION}-linux-${CMAKE_SYSTEM_PROCESSOR})
set(VORLA_LINUX_ARCHIVE ${PROJECT_BINARY_DIR}/${VORLA_LINUX_ARCHIVE_NAME}.tar.gz)
set(folder ${PROJECT_BINARY_DIR}/archive/${VORLA_LINUX_ARCHIVE_NAME})
set(readme ${PROJECT_BINARY_DIR}/README-linux.txt)
configure_file(${PROJECT_SOURCE_DIR}/packaging/README-linux.txt ${readme} @ONLY)
# The files' times are the release's, so that the same sources give the same archive.
add_custom_command(OUTPUT ${VORLA_LINUX_ARCHIVE}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${folder}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
  COMMAND ${CMAKE_STRIP} --strip-all -o ${folder}/vorla $<TARGET_FILE:vorla-static>
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_BINARY_DIR}/doc/vorla.1
          ${PROJECT_SOURCE_DIR}/LICENSE ${folder}
  COMMAND ${CMAKE_COMMAND} -E copy ${readme} ${folder}/README
  COMMAND ${CMAKE_COMMAND} -E chdir ${PROJECT_BINARY_DIR}/archive
          ${CMAKE_COMMAND} -E tar czf ${VORLA_LINUX_ARCHIVE} --format=gnutar
          "--mtime=${VORLA_RELEASE_DATE} 00:00:00 UTC" -- ${VORLA_LINUX_ARCHIVE_NAME}
  DEPENDS vorla-static ${PROJECT_BINARY_DIR}/doc/vorla.1 ${readme} ${PROJECT_SOURCE_DIR}/LICENSE
  COMMENT "Making ${VORLA_LINUX_ARCHIVE_NAME}.tar.gz" VERBATIM)
add_custom_target(linuxArchive ALL DEPENDS ${VORLA_LINUX_ARCHIVE})
