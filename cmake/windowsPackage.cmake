# What a Windows build installs, and its packages: a ZIP made in the build directory with
# `cpack -G ZIP` (or plain `cpack`), vorla-<version>-win64.zip, whose folder holds vorla.exe, a
# short text on running it, the licence and the manual; and the installer
# (cmake/windowsInstaller.cmake). Both texts get Windows' line ends, for the editors that still
# want them.

install(TARGETS vorla RUNTIME DESTINATION .)
configure_file(${PROJECT_SOURCE_DIR}/packaging/README-Windows.txt README-Windows.txt
               @ONLY NEWLINE_STYLE CRLF)
configure_file(${PROJECT_SOURCE_DIR}/LICENSE LICENSE.txt @ONLY NEWLINE_STYLE CRLF)
install(FILES ${PROJECT_BINARY_DIR}/README-Windows.txt ${PROJECT_BINARY_DIR}/LICENSE.txt
        DESTINATION .)

# The manual page as HTML (mandoc), with Windows' own commands, for the ZIP and the installer.
find_program(MANDOC_EXECUTABLE mandoc)
if(MANDOC_EXECUTABLE)
  set(VORLA_MANUAL_HTML ${PROJECT_BINARY_DIR}/vorla.html)
  add_custom_command(OUTPUT ${VORLA_MANUAL_HTML}
    COMMAND sh -c "\"$0\" -T html \"$1\" > \"$2\"" ${MANDOC_EXECUTABLE}
            ${PROJECT_BINARY_DIR}/doc/vorla.1 ${VORLA_MANUAL_HTML}
    DEPENDS ${PROJECT_BINARY_DIR}/doc/vorla.1 VERBATIM)
  add_custom_target(manualHtml ALL DEPENDS ${VORLA_MANUAL_HTML})
  install(FILES ${VORLA_MANUAL_HTML} DESTINATION .)
else()
  vorla_left_out("the manual in the ZIP" "mandoc not found: mandoc")
endif()

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME vorla)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_FILE_NAME vorla-${PROJECT_VERSION}-win64)
set(CPACK_STRIP_FILES ON)
include(CPack)

include(${CMAKE_CURRENT_LIST_DIR}/windowsInstaller.cmake)
