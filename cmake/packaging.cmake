# The Debian packages, built from the build directory with `cpack -G DEB` (or plain `cpack`).
# Each holds what `cmake --install` installs of its component, under /usr.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vorla)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "vorla developers <dev@vorla.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "conversion charts from any unit into Vorla-units")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "vorla asks for the name of a unit and for the low and high ends of a\n"
  "range, and writes a chart with one line for every value from the low end\n"
  "upward in steps of one, giving its worth in Vorla-units: one unit of\n"
  "anything is worth 5555.55 of them. It reads its answers from standard\n"
  "input and writes the chart to standard output.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

# Debian keeps its manual pages compressed, and wants a copyright file and a changelog; the
# plain install leaves the pages as written and has neither.
set(CPACK_VORLA_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)
set(CPACK_VORLA_STRIP ${CMAKE_STRIP})
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/scripts/compressManualPages.cmake
                            ${CMAKE_CURRENT_LIST_DIR}/scripts/debianPackageFiles.cmake)

# One package for each install component: vorla, and vorla-window where it is built. Named
# here, so that vorla alone is a component's package too: of a single component CPack would
# otherwise make a package of no component, staged and described otherwise.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL vorla)
set(CPACK_DEBIAN_VORLA_PACKAGE_NAME vorla)
set(CPACK_DEBIAN_VORLA_DESCRIPTION
  "${CPACK_PACKAGE_DESCRIPTION_SUMMARY}\n${CPACK_PACKAGE_DESCRIPTION}")
if(TARGET vorla-window)
  list(APPEND CPACK_COMPONENTS_ALL window)
  set(CPACK_DEBIAN_WINDOW_PACKAGE_NAME vorla-window)
  set(CPACK_DEBIAN_WINDOW_PACKAGE_DEPENDS "vorla (= ${CPACK_PACKAGE_VERSION})")
  string(CONCAT CPACK_DEBIAN_WINDOW_DESCRIPTION
    "conversion charts into Vorla-units in a desktop window\n"
    "vorla-window runs vorla on a terminal in a window of its own, started\n"
    "from the desktop's menu: the questions, the typed answers and the whole\n"
    "chart appear there. While vorla runs, the window's title is its path.\n"
    "Once it has ended, the title reads (Inactive <path>) and the window\n"
    "stays open with all its text, to be scrolled, selected and copied, until\n"
    "it is closed. Closing it while vorla runs ends vorla too.")
endif()
# Each description above starts with its package's own summary line. The DEB generator puts
# CPACK_PACKAGE_DESCRIPTION_SUMMARY before every component's description unless it is CPack's
# default, so that default it is from here on.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${CMAKE_PROJECT_NAME} built using CMake")

include(CPack)

# The programs the packages hold, built alone (configured with CMAKE_SKIP_INSTALL_ALL_DEPENDENCY,
# cpack then builds nothing else): tests/package/packageTest.sh builds no more.
add_custom_target(debianPackagePrograms)
add_dependencies(debianPackagePrograms vorla)
if(TARGET vorla-window)
  add_dependencies(debianPackagePrograms vorla-window)
endif()
