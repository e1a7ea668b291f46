# The worked example for the unit tests: the steps of tests/support/workedExample.json, each what
# vorla shows and what is typed, as a header made at configure time (support/workedExample.hpp
# in the build directory), so that the tests carry it on every platform and read no file.
set(workedExampleJson ${CMAKE_CURRENT_LIST_DIR}/workedExample.json)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${workedExampleJson})
file(READ ${workedExampleJson} workedExample)
string(JSON stepCount LENGTH "${workedExample}" steps)
math(EXPR lastStep "${stepCount} - 1")
set(VORLA_WORKED_EXAMPLE_STEPS "")
foreach(step RANGE ${lastStep})
  set(texts "")
  foreach(part shown typed)
    string(JSON text GET "${workedExample}" steps ${step} ${part})
    # Every byte as \xHH, whatever the text holds.
    string(HEX "${text}" hex)
    string(REGEX REPLACE "(..)" "\\\\x\\1" text "${hex}")
    string(APPEND texts " \"${text}\",")
  endforeach()
  string(APPEND VORLA_WORKED_EXAMPLE_STEPS "    {${texts}},\n")
endforeach()
file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/support/workedExample.hpp @ONLY CONTENT [=[
// Made from tests/support/workedExample.json by tests/support/workedExample.cmake.
#pragma once

#include <string_view>

namespace vorla::testSupport::workedExample {

struct Step {
  std::string_view shown;  // what vorla shows
  std::string_view typed;  // then what is typed
};

inline constexpr Step steps[] = {
@VORLA_WORKED_EXAMPLE_STEPS@};

}  // namespace vorla::testSupport::workedExample
]=])
