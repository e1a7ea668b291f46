# vorla's installer for Windows, vorla-<version>-win64.msi in the build directory, made with
# wixl (Debian: wixl) from packaging/windows/vorla.wxs.in by the target `msi`, which the build
# makes with everything else: the program (stripped, as in the ZIP), the README for Windows and
# the licence of the ZIP, the manual page as HTML (mandoc) and the program's icon.
find_program(WIXL_EXECUTABLE wixl)
find_program(MANDOC_EXECUTABLE mandoc)
if(NOT WIXL_EXECUTABLE OR NOT MANDOC_EXECUTABLE OR NOT VORLA_ICON)
  vorla_left_out("the installer" "wixl, mandoc or the icon's tools not found: wixl mandoc "
                 "librsvg2-bin icoutils")
  return()
endif()

set(installer ${PROJECT_BINARY_DIR}/installer)
set(VORLA_INSTALLER ${PROJECT_BINARY_DIR}/vorla-${PROJECT_VERSION}-win64.msi)
configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/vorla.wxs.in ${installer}/vorla.wxs @ONLY)
add_custom_command(OUTPUT ${installer}/vorla.html
  COMMAND sh -c "\"$0\" -T html \"$1\" > \"$2\"" ${MANDOC_EXECUTABLE}
          ${PROJECT_BINARY_DIR}/doc/vorla.1 ${installer}/vorla.html
  DEPENDS ${PROJECT_BINARY_DIR}/doc/vorla.1 VERBATIM)
# The files gathered beside the installer's source, as it names them: wixl takes no paths.
add_custom_command(OUTPUT ${VORLA_INSTALLER}
  COMMAND ${CMAKE_STRIP} -o ${installer}/vorla.exe $<TARGET_FILE:vorla>
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_BINARY_DIR}/README-Windows.txt
          ${PROJECT_BINARY_DIR}/LICENSE.txt ${VORLA_ICON} ${installer}
  COMMAND ${WIXL_EXECUTABLE} --arch x64 --output ${VORLA_INSTALLER} vorla.wxs
  WORKING_DIRECTORY ${installer}
  DEPENDS vorla ${installer}/vorla.wxs ${installer}/vorla.html ${VORLA_ICON}
          ${PROJECT_BINARY_DIR}/README-Windows.txt ${PROJECT_BINARY_DIR}/LICENSE.txt
  VERBATIM)
add_custom_target(msi ALL DEPENDS ${VORLA_INSTALLER})
