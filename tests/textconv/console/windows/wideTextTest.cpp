/*
 * Checks the conversions between UTF-16 and UTF-8 for typed text, shown text and text read from a
 * file, and the recognition of a byte order mark. The conversion suites run tables of cases: a
 * case's pieces go in order through one converter, which may hold back the unfinished end of a
 * piece until the next piece or a call of finish settles it. The caller asks for the most a piece
 * can yield, makes that much room, and then cuts it to the count returned. Separate tests drive
 * the converters to that bound exactly.
 */
#include "textconv/console/windows/wideText.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "support/caseNames.hpp"

namespace vorla {
namespace {

// The console's reads, one piece each, and what the dialogue gets of them.
struct TypedCase {
  const char* name;
  std::vector<std::u16string> reads;
  std::string bytes;
  bool ended;  // a line began with Ctrl-Z
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name for the parameter,
// rather than a dump of its bytes.
void PrintTo(const TypedCase& c, std::ostream* os) {
  *os << c.name;
}

class TypedTextTest : public ::testing::TestWithParam<TypedCase> {};

TEST_P(TypedTextTest, BecomesUtf8Lines) {
  // One decoder serves all reads of a case, since a carriage return or the first half of a pair at
  // the end of one read gets its meaning from the next. The test never calls finish, so text still
  // held after the last read would be missing from the result.
  TypedTextDecoder decoder;
  std::string bytes;
  for (const std::u16string& read : GetParam().reads) {
    // The room is worked out from this read alone, so the bound must also cover what an earlier
    // read left behind.
    std::string out(TypedTextDecoder::mostBytes(read.size()), '\0');
    out.resize(decoder.decode(read, out.data()));
    bytes += out;
  }
  EXPECT_EQ(bytes, GetParam().bytes);
  EXPECT_EQ(decoder.ended(), GetParam().ended);
}

// In "carriage returns of no line end" the first read gives "a\rb" and holds its last \r. The next
// read starts with another \r, so the held one comes out as it is, and the second is dropped
// before \n. Some literals are split because a hex escape takes in all hex digits after it: \xD800
// followed directly by b would be one escape.
INSTANTIATE_TEST_SUITE_P(
    Reads, TypedTextTest,
    ::testing::Values(
        TypedCase{"lines", {u"feet\r\n", u"1\r\n", u"3\r\n"}, "feet\n1\n3\n", false},
        TypedCase{"characters of every length",
                  {u"Fu\u00df \u5c3a \U0001F40Ds\r\n"},
                  "Fu\xc3\x9f \xe5\xb0\xba \xf0\x9f\x90\x8ds\n",
                  false},
        // A long line comes in several reads, cut anywhere.
        TypedCase{
            "a pair cut between reads", {u"\xD83D", u"\xDC0Ds\r\n"}, "\xf0\x9f\x90\x8ds\n", false},
        TypedCase{"a line end cut between reads", {u"1\r", u"\n2\r\n"}, "1\n2\n", false},
        TypedCase{"carriage returns of no line end", {u"a\rb\r", u"\r\n"}, "a\rb\r\n", false},
        TypedCase{"halves of no pair",
                  {u"\xDC00"
                   u"a\xD800",
                   u"b\xD800\r\n"},
                  "\xef\xbf\xbd"
                  "a\xef\xbf\xbd"
                  "b\xef\xbf\xbd\n",
                  false},
        // Ctrl-Z, then Enter: the end of input, whatever follows.
        TypedCase{"Ctrl-Z on the first line", {u"\x1A\r\n", u"feet\r\n"}, "", true},
        TypedCase{"Ctrl-Z after a line", {u"feet\r\n", u"\x1A\r\n", u"1\r\n"}, "feet\n", true},
        TypedCase{"Ctrl-Z in the read of the line before it",
                  {u"1\r\n\x1A"
                   u"3\r\n"},
                  "1\n",
                  true},
        TypedCase{
            "Ctrl-Z after a line end cut between reads", {u"1\r", u"\n\x1A\r\n"}, "1\n", true},
        TypedCase{"Ctrl-Z within a line", {u"5\x1A\r\n", u" \x1A\r\n"}, "5\x1A\n \x1A\n", false}),
    testSupport::CaseName());

TEST(TypedTextTest, FinishReleasesWhatWasHeldBack) {
  for (const auto& [read, bytes] :
       {std::pair<std::u16string, std::string>{u"7\r", "7\r"}, {u"7\xD83D", "7\xef\xbf\xbd"}}) {
    TypedTextDecoder decoder;
    std::string out(TypedTextDecoder::mostBytes(read.size()), '\0');
    const std::size_t decoded = decoder.decode(read, out.data());
    // What finish releases goes right behind the decoded bytes, so the room for one read must hold
    // both. For 7 and a lone half that is 1 + 3 bytes, the half becoming U+FFFD.
    const std::size_t finished = decoder.finish(out.data() + decoded);
    out.resize(decoded + finished);
    EXPECT_EQ(out, bytes);
    EXPECT_TRUE(decoder.ended());
    // After finish the decoder counts as ended and gives nothing for further text.
    EXPECT_EQ(decoder.decode(u"more\r\n", out.data()), 0u);
  }
}

TEST(TypedTextTest, StaysWithinItsBound) {
  // Every unit at its longest, after a held half that turns out to be none.
  TypedTextDecoder decoder;
  char out[TypedTextDecoder::mostBytes(1)];
  EXPECT_EQ(decoder.decode(u"\xD800", out), 0u);
  const std::u16string longest(100, u'\u20ac');
  std::string bytes(TypedTextDecoder::mostBytes(longest.size()), '\0');
  // The held half becomes U+FFFD, 3 bytes, and each of the 100 euro signs takes 3 more, 303 in
  // all. A pair needs 4 bytes for two units, so it is no worse. The comparison is for equality, so
  // a bound that is too generous fails as well.
  EXPECT_EQ(decoder.decode(longest, bytes.data()), TypedTextDecoder::mostBytes(longest.size()));
}

// The program's writes, one piece each, and what the console shows of them.
struct ShownCase {
  const char* name;
  std::vector<std::string> writes;
  std::u16string units;
};

void PrintTo(const ShownCase& c, std::ostream* os) {
  *os << c.name;
}

class ShownTextTest : public ::testing::TestWithParam<ShownCase> {};

TEST_P(ShownTextTest, BecomesUtf16) {
  // Kept across the writes of a case, so that a character cut between them can be completed.
  ShownTextEncoder encoder;
  std::u16string units;
  for (const std::string& write : GetParam().writes) {
    std::u16string out(ShownTextEncoder::mostUnits(write.size()), u'\0');
    out.resize(encoder.encode(write, out.data()));
    units += out;
  }
  EXPECT_EQ(units, GetParam().units);
}

// In the overlong forms E0 cannot be followed by 9F, nor F0 by 8F, so each start fails after one
// byte and the bytes behind it start nothing either: 3 + 4 replacements. E2 82 is a valid
// beginning, so when it is broken off its two bytes make a single U+FFFD.
INSTANTIATE_TEST_SUITE_P(
    Writes, ShownTextTest,
    ::testing::Values(
        ShownCase{
            "a chart line", {"2feet = 11111.1Vorla-feet!\n"}, u"2feet = 11111.1Vorla-feet!\n"},
        ShownCase{"characters of every length",
                  {"Fu\xc3\x9f \xe5\xb0\xba \xf0\x9f\x90\x8ds \x7f"},
                  u"Fu\u00df \u5c3a \U0001F40Ds \x7f"},
        ShownCase{"the largest of each length",
                  {"\xdf\xbf\xef\xbf\xbf\xf4\x8f\xbf\xbf"},
                  u"\u07ff\uffff\U0010FFFF"},
        ShownCase{"a character cut between writes", {"1 \xe2\x82", "\xac!"}, u"1 \u20ac!"},
        ShownCase{
            "a character a byte a write", {"\xf0", "\x9f", "\x90", "\x8d", "s"}, u"\U0001F40Ds"},
        ShownCase{"a cut character that never goes on", {"\xe2\x82", "x"}, u"\uFFFDx"},
        // Each longest start of a sequence that cannot go on is one U+FFFD.
        ShownCase{"bytes that start no character",
                  {"\xff\xfe\x80"
                   "bytes\xc1\xbf"},
                  u"\uFFFD\uFFFD\uFFFDbytes\uFFFD\uFFFD"},
        ShownCase{"a start cut short by another", {"\xe2\x82\xe2\x82\xac"}, u"\uFFFD\u20ac"},
        ShownCase{"overlong forms",
                  {"\xe0\x9f\xbf\xf0\x8f\xbf\xbf"},
                  u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},
        ShownCase{"surrogates and beyond U+10FFFF",
                  {"\xed\xa0\x80\xf4\x90\x80\x80"},
                  u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"}),
    testSupport::CaseName());

TEST(ShownTextTest, StaysWithinItsBound) {
  // The last byte of a pair's character, or a byte after a start that comes to nothing.
  for (const char* last : {"\x8d", "a"}) {
    ShownTextEncoder encoder;
    char16_t out[ShownTextEncoder::mostUnits(3)];
    EXPECT_EQ(encoder.encode("\xf0\x9f\x90", out), 0u);
    // The one byte added gives two units either way: the surrogates of U+1F40D, or U+FFFD for the
    // three held bytes and then the letter.
    EXPECT_EQ(encoder.encode(last, out), ShownTextEncoder::mostUnits(1));
  }
}

// What the first bytes of an input say of it.
TEST(ByteOrderMarkTest, IsKnownFromTheFirstBytes) {
  struct Case {
    std::string_view first;
    // Whether further bytes may follow. EF BB is undecided while they may, and no mark once the
    // input has ended there.
    bool more;
    ByteOrderMark mark;
  };
  for (const Case& c : std::vector<Case>{
           {"\xEF\xBB\xBF", false, ByteOrderMark::utf8},
           {"\xEF\xBB\xBF"
            "feet",
            true, ByteOrderMark::utf8},
           {"\xFF\xFE", false, ByteOrderMark::utf16},
           {"\xFF\xFE"
            "f",
            true, ByteOrderMark::utf16},
           // The start of a mark, with more to come or none.
           {"", true, ByteOrderMark::undecided},
           {"\xEF", true, ByteOrderMark::undecided},
           {"\xEF\xBB", true, ByteOrderMark::undecided},
           {"\xFF", true, ByteOrderMark::undecided},
           {"", false, ByteOrderMark::none},
           {"\xEF\xBB", false, ByteOrderMark::none},
           {"\xFF", false, ByteOrderMark::none},
           // No mark: big-endian UTF-16's is read as bytes like anything else.
           {"\xEF\xBB"
            "f",
            true, ByteOrderMark::none},
           {"\xFE\xFF", true, ByteOrderMark::none},
           {"\xFF"
            "f",
            true, ByteOrderMark::none},
           {"feet", true, ByteOrderMark::none},
       }) {
    EXPECT_EQ(byteOrderMarkOf(c.first, c.more), c.mark)
        << ::testing::PrintToString(std::string(c.first)) << (c.more ? ", more" : "");
  }
  // The size is the number of bytes the mark itself takes up at the start of the input.
  EXPECT_EQ(sizeOf(ByteOrderMark::utf8), 3u);
  EXPECT_EQ(sizeOf(ByteOrderMark::utf16), 2u);
  EXPECT_EQ(sizeOf(ByteOrderMark::none), 0u);
}

// The bytes of UTF-16 little-endian text.
std::string littleEndian(std::u16string_view units) {
  std::string bytes;
  for (const char16_t unit : units) {
    // Low byte first: U+20AC becomes AC 20. Units are taken one by one, so halves of no pair pass
    // through unchanged and can be used in the cases.
    bytes += static_cast<char>(unit & 0xFF);
    bytes += static_cast<char>(unit >> 8);
  }
  return bytes;
}

// A file's bytes after its mark, and the UTF-8 the dialogue gets of them.
struct WideFileCase {
  const char* name;
  std::string bytes;
  std::string utf8;
};

void PrintTo(const WideFileCase& c, std::ostream* os) {
  *os << c.name;
}

class WideFileTest : public ::testing::TestWithParam<WideFileCase> {};

// Read in pieces of every size, so that units and pairs are cut everywhere.
TEST_P(WideFileTest, BecomesUtf8AsItIs) {
  const std::string& bytes = GetParam().bytes;
  for (std::size_t piece = 1; piece <= bytes.size(); ++piece) {
    // Each piece size starts afresh, so nothing held from the previous round leaks into this one.
    WideFileDecoder decoder;
    std::string utf8;
    for (std::size_t at = 0; at < bytes.size(); at += piece) {
      const std::string_view read = std::string_view(bytes).substr(at, piece);
      std::string out(WideFileDecoder::mostBytes(read.size()), '\0');
      out.resize(decoder.decode(read, out.data()));
      utf8 += out;
    }
    // The room for a piece of no bytes must be enough for what finish releases, such as the 3
    // bytes of U+FFFD for a lone half or an odd last byte.
    std::string out(WideFileDecoder::mostBytes(0), '\0');
    out.resize(decoder.finish(out.data()));
    EXPECT_EQ(utf8 + out, GetParam().utf8) << "pieces of " << piece;
  }
}

// Unlike typed text, a file keeps its \r\n, and Ctrl-Z is a character like any other. The x after
// "ok" is half a unit, which finish turns into U+FFFD.
INSTANTIATE_TEST_SUITE_P(
    Files, WideFileTest,
    ::testing::Values(
        WideFileCase{"answers with Windows' line ends", littleEndian(u"feet\r\n1\r\n3\r\nok\r\n"),
                     "feet\r\n1\r\n3\r\nok\r\n"},
        WideFileCase{"characters of every length", littleEndian(u"Fu\u00df \u5c3a \U0001F40Ds"),
                     "Fu\xc3\x9f \xe5\xb0\xba \xf0\x9f\x90\x8ds"},
        WideFileCase{"Ctrl-Z and the controls as they are",
                     littleEndian(u"\x1A\r\nfe\x1A"
                                  u"et\n\t"),
                     "\x1A\r\nfe\x1A"
                     "et\n\t"},
        WideFileCase{"halves of no pair",
                     littleEndian(u"\xDC00"
                                  u"a\xD800"
                                  u"b\xD800"),
                     "\xef\xbf\xbd"
                     "a\xef\xbf\xbd"
                     "b\xef\xbf\xbd"},
        WideFileCase{"an odd last byte", littleEndian(u"ok") + "x", "ok\xef\xbf\xbd"}));

TEST(WideFileTest, StaysWithinItsBound) {
  // A half and a byte held from the piece before, then the longest units: the half turns out
  // to be none.
  WideFileDecoder decoder;
  char held[WideFileDecoder::mostBytes(3)];
  // The length is given because the bytes begin with a zero, where a plain C string would end.
  // They are the half D800 and the low byte of a euro sign.
  EXPECT_EQ(decoder.decode(std::string_view("\x00\xD8\xAC", 3), held), 0u);
  std::string piece = "\x20";
  for (int i = 0; i < 49; ++i) piece += "\xAC\x20";
  std::string out(WideFileDecoder::mostBytes(piece.size()), '\0');
  // The first byte, 20, completes the held AC, and 49 whole units follow: 50 euro signs from 99
  // bytes. With the replaced half that makes 3 + 150 = 153 bytes.
  EXPECT_EQ(decoder.decode(piece, out.data()), WideFileDecoder::mostBytes(piece.size()));
}

}  // namespace
}  // namespace vorla
