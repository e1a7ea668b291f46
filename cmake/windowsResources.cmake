# vorla.exe's resources, compiled with the mingw-w64 resource compiler (windres): the version
# information from the project's version and description and the licence's copyright line,
# the application manifest, and an icon drawn from the window's SVG icon at the sizes Windows
# shows (16 to 256 pixels) with rsvg-convert and icotool (Debian: librsvg2-bin icoutils).
# Without those two, the program is built without its icon.
enable_language(RC)

string(REGEX REPLACE "^Copyright [0-9, -]+ " "" VORLA_COPYRIGHT_HOLDER "${VORLA_COPYRIGHT}")

find_program(RSVG_CONVERT_EXECUTABLE rsvg-convert)
find_program(ICOTOOL_EXECUTABLE icotool)
set(VORLA_ICON_RESOURCE "")
set(VORLA_ICON "")
set(VORLA_MANIFEST ${PROJECT_BINARY_DIR}/vorla.exe.manifest)
set(resourceFiles ${VORLA_MANIFEST})
if(RSVG_CONVERT_EXECUTABLE AND ICOTOOL_EXECUTABLE)
  set(svg ${PROJECT_SOURCE_DIR}/window/desktop/vorla-window.svg)
  set(VORLA_ICON ${PROJECT_BINARY_DIR}/vorla.ico)
  set(images "")
  foreach(size 16 24 32 48 64 128 256)
    set(image ${PROJECT_BINARY_DIR}/icon/vorla-${size}.png)
    add_custom_command(OUTPUT ${image}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/icon
      COMMAND ${RSVG_CONVERT_EXECUTABLE} --width ${size} --height ${size} --output ${image} ${svg}
      DEPENDS ${svg} VERBATIM)
    list(APPEND images ${image})
  endforeach()
  # The largest kept as PNG, as Windows reads it; the others as bitmaps, which every version
  # reads.
  list(POP_BACK images largest)
  add_custom_command(OUTPUT ${VORLA_ICON}
    COMMAND ${ICOTOOL_EXECUTABLE} --create --output ${VORLA_ICON} ${images} --raw=${largest}
    DEPENDS ${images} ${largest} VERBATIM)
  set(VORLA_ICON_RESOURCE "1 ICON \"${VORLA_ICON}\"")
  list(APPEND resourceFiles ${VORLA_ICON})
else()
  vorla_left_out("vorla.exe's icon" "rsvg-convert or icotool not found: librsvg2-bin icoutils")
endif()

configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/vorla.exe.manifest.in ${VORLA_MANIFEST}
               @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/vorla.rc.in ${PROJECT_BINARY_DIR}/vorla.rc
               @ONLY)
set_source_files_properties(${PROJECT_BINARY_DIR}/vorla.rc PROPERTIES
                            OBJECT_DEPENDS "${resourceFiles}")
target_sources(vorla PRIVATE ${PROJECT_BINARY_DIR}/vorla.rc)
# The oldest Windows it is for, 7 (6.1), as its manifest and its installer say, in its header
# too, where the linker's default names Windows XP, which lacks calls that it makes: an older
# Windows refuses to start it.
target_link_options(vorla PRIVATE -Wl,--major-subsystem-version,6,--minor-subsystem-version,1
                    -Wl,--major-os-version,6,--minor-os-version,1)
