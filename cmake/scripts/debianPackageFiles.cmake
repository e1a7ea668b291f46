# Run by CPack on its staging directory before it builds the Debian packages: gives each
# package the copyright file and the changelog that Debian wants in /usr/share/doc/<package>,
# and strips the programs of the sections a package has no use for, as Debian's own tools do.

if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()

# Each component's files are staged in a folder of their own, named after the component.
file(GLOB components LIST_DIRECTORIES true RELATIVE "${CPACK_TEMPORARY_DIRECTORY}"
  "${CPACK_TEMPORARY_DIRECTORY}/*")
foreach(component IN LISTS components)
  string(TOUPPER "${component}" upper)
  set(package "${CPACK_DEBIAN_${upper}_PACKAGE_NAME}")
  if(NOT package)
    continue()
  endif()
  set(root "${CPACK_TEMPORARY_DIRECTORY}/${component}${CPACK_PACKAGING_INSTALL_PREFIX}")

  set(doc "${root}/share/doc/${package}")
  file(MAKE_DIRECTORY "${doc}")
  file(COPY_FILE "${CPACK_VORLA_PACKAGING_DIR}/copyright" "${doc}/copyright")
  file(COPY_FILE "${CPACK_VORLA_PACKAGING_DIR}/changelog" "${doc}/changelog")
  # Without a name or time stamp, so that the same changelog gives the same package.
  execute_process(COMMAND gzip -9nf "${doc}/changelog" COMMAND_ERROR_IS_FATAL ANY)
  file(CHMOD "${doc}/copyright" "${doc}/changelog.gz"
    PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)

  # Its folders 0755 whatever the packer's umask, as its files are.
  file(GLOB_RECURSE below LIST_DIRECTORIES true "${CPACK_TEMPORARY_DIRECTORY}/${component}/*")
  foreach(folder "${CPACK_TEMPORARY_DIRECTORY}/${component}" ${below})
    if(IS_DIRECTORY "${folder}")
      file(CHMOD "${folder}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
                                         GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
    endif()
  endforeach()

  file(GLOB programs "${root}/bin/*")
  foreach(program IN LISTS programs)
    execute_process(COMMAND "${CPACK_VORLA_STRIP}" --remove-section=.comment
                            --remove-section=.note --strip-unneeded "${program}"
                    COMMAND_ERROR_IS_FATAL ANY)
  endforeach()
endforeach()
