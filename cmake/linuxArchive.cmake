# The archive that runs on any Linux of its processor: vorla-<version>-linux-<processor>.tar.gz
# in the build directory, made with the rest of the build (or alone, the target linuxArchive).
# Its folder holds vorla linked fully statically (no dynamic section, so no loader and no C
# library of any version needed), its manual page, the README and the licence. The installed
# program and the Debian package keep the vorla that Debian's way builds: dynamic, PIE, hardened.

add_executable(vorla-static dialogue/main.cpp)
target_link_libraries(vorla-static PRIVATE dialogue commandLine)
# Not position-independent: a static PIE loads itself, with a dynamic section for that.
set_target_properties(vorla-static PROPERTIES
  OUTPUT_NAME vorla RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/static
  POSITION_INDEPENDENT_CODE OFF)
target_link_options(vorla-static PRIVATE -static)

set(VORLA_LINUX_ARCHIVE_NAME vorla-${PROJECT_VERSION}-linux-${CMAKE_SYSTEM_PROCESSOR})
set(VORLA_LINUX_ARCHIVE ${PROJECT_BINARY_DIR}/${VORLA_LINUX_ARCHIVE_NAME}.tar.gz)
set(folder ${PROJECT_BINARY_DIR}/archive/${VORLA_LINUX_ARCHIVE_NAME})
# The files' times are the release's, so that the same sources give the same archive.
add_custom_command(OUTPUT ${VORLA_LINUX_ARCHIVE}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${folder}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
  COMMAND ${CMAKE_STRIP} --strip-all -o ${folder}/vorla $<TARGET_FILE:vorla-static>
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_BINARY_DIR}/doc/vorla.1
          ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/LICENSE ${folder}
  COMMAND ${CMAKE_COMMAND} -E chdir ${PROJECT_BINARY_DIR}/archive
          ${CMAKE_COMMAND} -E tar czf ${VORLA_LINUX_ARCHIVE} --format=gnutar
          "--mtime=${VORLA_RELEASE_DATE} 00:00:00 UTC" -- ${VORLA_LINUX_ARCHIVE_NAME}
  DEPENDS vorla-static ${PROJECT_BINARY_DIR}/doc/vorla.1 ${PROJECT_SOURCE_DIR}/README.md
          ${PROJECT_SOURCE_DIR}/LICENSE
  COMMENT "Making ${VORLA_LINUX_ARCHIVE_NAME}.tar.gz" VERBATIM)
add_custom_target(linuxArchive ALL DEPENDS ${VORLA_LINUX_ARCHIVE})
