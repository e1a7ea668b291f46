# Run by cpack once it has made the ZIP: CPack's ZIP names the packer as each file's owner, which
# zipOwnedByRoot.py makes root (0:0), so that the same build gives the same ZIP whoever packs it.
if(NOT CPACK_GENERATOR STREQUAL "ZIP")
  return()
endif()
execute_process(COMMAND "${CPACK_VORLA_PYTHON}" "${CMAKE_CURRENT_LIST_DIR}/zipOwnedByRoot.py"
                        ${CPACK_PACKAGE_FILES}
                COMMAND_ERROR_IS_FATAL ANY)
