#include "textconv/console/quotedBytes.hpp"

#include <gtest/gtest.h>

#include <string>

namespace vorla {
namespace {

// The bytes as a message shows them: UTF-8 characters as themselves, control characters and
// bytes that are no UTF-8 escaped, a backslash and a quote escaped, and a character that the
// cut split dropped, so that every byte can be told and none acts on the terminal.
TEST(QuotedBytesTest, ShowsTheBytesSoThatEveryOneCanBeToldAndNoneActsOnTheTerminal) {
  struct Case {
    std::string bytes;
    bool cut;
    std::string shown;
  };
  const std::string a38(38, 'a');
  const std::string a39(39, 'a');
  const Case cases[] = {
      {"caf\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", false,
       "'caf\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80'"},
      {"a\x01"
       "b\x1B[2J\x7F",
       false, "'a\\x01b\\x1B[2J\\x7F'"},
      {"bad\x1B[31m\nRED", false, "'bad\\x1B[31m\\x0ARED'"},
      // C1 controls are UTF-8, but act on a terminal as C0 ones do: CSI as ESC [ does.
      {"\xC2\x85\xC2\x9B\xC2\xA0", false, "'\\xC2\\x85\\xC2\\x9B\xC2\xA0'"},
      {"\xC2\x9B"
       "2J",
       false, "'\\xC2\\x9B2J'"},
      // An escape typed as text cannot pass for one that the quoting made.
      {"\\x41'", false, "'\\\\x41\\''"},
      {"it's a \\", false, "'it\\'s a \\\\'"},
      // A lone lead byte, a stray continuation, an overlong form, a surrogate, beyond U+10FFFF.
      {"\xC3x\x80", false, "'\\xC3x\\x80'"},
      {"\xC0\xAF\xED\xA0\x80\xF4\x90\x80\x80", false,
       "'\\xC0\\xAF\\xED\\xA0\\x80\\xF4\\x90\\x80\\x80'"},
      {"\xFF\xFE", false, "'\\xFF\\xFE'"},
      {"caf\xC3\xA9\xFF", false, "'caf\xC3\xA9\\xFF'"},
      // A sequence broken at the end shows its bytes, at any length, unless the cut broke it.
      {a39 + "\xC3", false, "'" + a39 + "\\xC3'"},
      {std::string(100, 'a') + "\xE2\x82", false, "'" + std::string(100, 'a') + "\\xE2\\x82'"},
      {a39 + "\xC3", true, "'" + a39 + "'..."},
      {a38 + "\xE2\x82", true, "'" + a38 + "'..."},
      {a39 + "\x80", true, "'" + a39 + "\\x80'..."},
      {std::string(40, 'a'), true, "'" + std::string(40, 'a') + "'..."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.bytes));
    EXPECT_EQ(quotedBytes(c.bytes, c.cut), c.shown);
  }
}

}  // namespace
}  // namespace vorla
