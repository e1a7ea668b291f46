# What makes one commit build into the same bytes in any folder, at any time, under any umask and
# by any user; the packages' own steps do the rest (cmake/packaging.cmake, cmake/linuxArchive/,
# cmake/windowsPackage.cmake, cmake/windowsInstaller.cmake), and tests/package/reproducibleTest.sh
# checks them all.
#
# VORLA_SOURCE_DATE_EPOCH is the time that every package's files and stamps carry, in seconds
# since 1970: SOURCE_DATE_EPOCH where the configure's environment sets it, as distributions do,
# and otherwise midnight UTC at the start of the release's day, VORLA_RELEASE_DATE.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(VORLA_SOURCE_DATE_EPOCH $ENV{SOURCE_DATE_EPOCH})
else()
  # The days from 1970-01-01 to the date, counted in years that start in March, so that a leap
  # day ends its year.
  string(REGEX MATCH "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$" date
         "${VORLA_RELEASE_DATE}")
  if(NOT date)
    message(FATAL_ERROR "VORLA_RELEASE_DATE is '${VORLA_RELEASE_DATE}', not YYYY-MM-DD")
  endif()
  # 1MM - 100 and 1DD - 100 read a leading zero as a digit, not as an octal number's mark.
  math(EXPR month "1${CMAKE_MATCH_2} - 100")
  math(EXPR day "1${CMAKE_MATCH_3} - 100")
  set(year ${CMAKE_MATCH_1})
  if(month LESS_EQUAL 2)
    math(EXPR year "${year} - 1")
    math(EXPR month "${month} + 9")
  else()
    math(EXPR month "${month} - 3")
  endif()
  math(EXPR days "365 * ${year} + ${year} / 4 - ${year} / 100 + ${year} / 400 \
                  + (153 * ${month} + 2) / 5 + ${day} - 1 - 719468")
  math(EXPR VORLA_SOURCE_DATE_EPOCH "${days} * 86400")
endif()

# The packages made by cpack take it from there (cmake/scripts/packageTime.cmake).
set(CPACK_VORLA_SOURCE_DATE_EPOCH ${VORLA_SOURCE_DATE_EPOCH})
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/scripts/packageTime.cmake)

# No folder of the build in what it compiles (__FILE__, and the debug information that a build
# with it has and that the build id sums up): the sources' folder and the build's are named
# relative to themselves. A debug build keeps them whole, for its debugger.
set(notDebug "$<AND:$<COMPILE_LANGUAGE:CXX>,$<NOT:$<CONFIG:Debug>>>")
add_compile_options("$<${notDebug}:-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=>"
                    "$<${notDebug}:-ffile-prefix-map=${PROJECT_BINARY_DIR}/=>")

# The linker stamps a Windows program with the time it links it, or with SOURCE_DATE_EPOCH.
if(WIN32 AND NOT DEFINED CMAKE_CXX_LINKER_LAUNCHER)
  set(CMAKE_CXX_LINKER_LAUNCHER
      ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${VORLA_SOURCE_DATE_EPOCH})
endif()

# The packages as root's under umask 022, whoever packs them (cmake/scripts/packedAsRoot.cmake).
find_package(Python3 QUIET COMPONENTS Interpreter)
if(Python3_Interpreter_FOUND)
  set(CPACK_VORLA_PYTHON ${Python3_EXECUTABLE})
  set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/scripts/packedAsRoot.cmake)
else()
  vorla_left_out("the packages owned by root whoever packs them" "Python 3 not found")
endif()
