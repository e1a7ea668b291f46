// Names for the cases of a parameterized test, as GoogleTest and ctest show them: the case's
// number, then the start of its parameter as the test prints it, in the letters, digits and
// underscores that GoogleTest allows. So a name fits a terminal's line, tells the cases apart,
// and is the same in every build (a printed pointer, say, would not be).
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace vorla::testSupport {

// The most characters of the parameter's text a name keeps.
inline constexpr std::size_t caseNameRoom = 14;

inline std::string caseName(std::size_t index, std::string_view shown) {
  std::string name = std::to_string(index);
  // The first line of what the test prints: GoogleTest adds the text of a string beyond ASCII
  // on a line of its own.
  shown = shown.substr(0, shown.find('\n'));
  std::size_t kept = 0;
  bool gap = true;
  for (const char c : shown) {
    if (kept == caseNameRoom) break;
    const bool letterOrDigit =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (letterOrDigit) {
      // An input such as 0x1A keeps to what could never be taken for an address.
      if (gap || (c == 'x' && name.back() == '0')) name += '_';
      name += c;
      ++kept;
    }
    gap = !letterOrDigit;
  }
  return name;
}

// For INSTANTIATE_TEST_SUITE_P, after the values.
struct CaseName {
  template <class Param>
  std::string operator()(const ::testing::TestParamInfo<Param>& info) const {
    return caseName(info.index, ::testing::PrintToString(info.param));
  }
};

}  // namespace vorla::testSupport
