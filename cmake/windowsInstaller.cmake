# vorla's installer for Windows, vorla-<version>-win64.msi in the build directory, made with
# wixl (Debian: wixl) from packaging/windows/vorla.wxs.in by the target `msi`, which the build
# makes with everything else: the program (stripped, as in the ZIP), the README for Windows, the
# licence and the manual page as HTML of the ZIP (cmake/windowsPackage.cmake), and the program's
# icon. What wixl cannot say (the pages, the installation for the user alone, the folder on the
# PATH, a rebuild of the same version taken for an upgrade) msibuild (Debian: msitools) adds to
# the package from packaging/windows/installerAdditions.sql.in.
find_program(WIXL_EXECUTABLE wixl)
find_program(MSIBUILD_EXECUTABLE msibuild)
if(NOT WIXL_EXECUTABLE OR NOT MSIBUILD_EXECUTABLE OR NOT MANDOC_EXECUTABLE OR NOT VORLA_ICON)
  vorla_left_out("the installer" "wixl, msibuild, mandoc or the icon's tools not found: wixl "
                 "msitools mandoc librsvg2-bin icoutils")
  return()
endif()
# Python with libmsi's bindings, which give the package the build's time and its codes
# (cmake/scripts/stampInstaller.py).
vorla_python_with(stampPython "import gi; gi.require_version('Libmsi', '1.0')")
if(NOT stampPython)
  vorla_left_out("the installer" "Python's bindings of libmsi not found: python3-gi "
                 "gir1.2-libmsi-1.0")
  return()
endif()

set(installer ${PROJECT_BINARY_DIR}/installer)
set(VORLA_INSTALLER ${PROJECT_BINARY_DIR}/vorla-${PROJECT_VERSION}-win64.msi)
# Every version's, for good: by it a version finds the ones it replaces.
set(VORLA_UPGRADE_CODE 8D0C2E6A-5B1F-4F7E-9A3C-6E2B7D4F1A95)
configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/vorla.wxs.in ${installer}/vorla.wxs @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/installerAdditions.sql.in
               ${installer}/installerAdditions.sql @ONLY)
# The files gathered beside the installer's source, as it names them: wixl takes no paths. The
# cabinet in the package keeps each file's time, and strip stamps the program anew: the copies
# get the build's time (cmake/reproducible.cmake). So do the package's codes and its own time
# (stampInstaller.py).
set(unset 00000000-0000-0000-0000-000000000000)
add_custom_command(OUTPUT ${VORLA_INSTALLER}
  COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${VORLA_SOURCE_DATE_EPOCH}
          ${CMAKE_STRIP} -o ${installer}/vorla.exe $<TARGET_FILE:vorla>
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_BINARY_DIR}/README-Windows.txt
          ${PROJECT_BINARY_DIR}/LICENSE.txt ${VORLA_MANUAL_HTML} ${VORLA_ICON} ${installer}
  COMMAND touch -d @${VORLA_SOURCE_DATE_EPOCH} vorla.exe README-Windows.txt LICENSE.txt
          vorla.html vorla.ico
  COMMAND ${WIXL_EXECUTABLE} --arch x64 --define ProductCode={${unset}}
          --output ${VORLA_INSTALLER} vorla.wxs
  COMMAND ${PROJECT_SOURCE_DIR}/cmake/scripts/addToInstaller.sh ${MSIBUILD_EXECUTABLE}
          ${VORLA_INSTALLER} installerAdditions.sql
  COMMAND ${stampPython} ${PROJECT_SOURCE_DIR}/cmake/scripts/stampInstaller.py
          ${VORLA_INSTALLER} ${VORLA_SOURCE_DATE_EPOCH}
  WORKING_DIRECTORY ${installer}
  DEPENDS vorla ${installer}/vorla.wxs ${installer}/installerAdditions.sql
          ${PROJECT_SOURCE_DIR}/cmake/scripts/addToInstaller.sh ${VORLA_MANUAL_HTML} ${VORLA_ICON}
          ${PROJECT_SOURCE_DIR}/cmake/scripts/stampInstaller.py
          ${PROJECT_BINARY_DIR}/README-Windows.txt ${PROJECT_BINARY_DIR}/LICENSE.txt
  VERBATIM)
add_custom_target(msi ALL DEPENDS ${VORLA_INSTALLER})
