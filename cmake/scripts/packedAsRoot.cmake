# Run by cpack once it has made its packages: CPack gives the members of a Debian package the
# packer's umask, and each file of a ZIP the packer as its owner, which packedAsRoot.py makes
# those of root under umask 022, so that the same build gives the same packages whoever packs
# them.
if(NOT CPACK_GENERATOR MATCHES "^(DEB|ZIP)$")
  return()
endif()
execute_process(COMMAND "${CPACK_VORLA_PYTHON}" "${CMAKE_CURRENT_LIST_DIR}/packedAsRoot.py"
                        ${CPACK_PACKAGE_FILES}
                COMMAND_ERROR_IS_FATAL ANY)
