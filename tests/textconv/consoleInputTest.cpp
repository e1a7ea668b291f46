#include "textconv/consoleInput.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "support/caseNames.hpp"
#include "support/consoleDoubles.hpp"

namespace vorla {
namespace {

using testSupport::CapturedOutput;
using testSupport::ScriptedInput;

std::vector<std::string> oneChunk(const std::string& text) {
  return text.empty() ? std::vector<std::string>{} : std::vector<std::string>{text};
}

struct Console {
  explicit Console(std::vector<std::string> chunks, int readError = 0)
      : source(std::move(chunks), &shown, readError) {}
  explicit Console(const std::string& text) : Console(oneChunk(text)) {}

  std::string unread() { return testSupport::unreadRest(in); }

  CapturedOutput shown;
  ConsoleOutput out{shown, Showing::inBlocks};
  ScriptedInput source;
  ConsoleInput in{source, out};
};

struct Flags {
  bool failed;
  bool atEnd;
};
constexpr Flags clear{false, false};
constexpr Flags failedOnly{true, false};
constexpr Flags failedAtEnd{true, true};
constexpr Flags atEndOnly{false, true};

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double untouched = 42.0;

// A case's input as its test's name shows it: a long one by its start and its end, which tell
// such inputs apart.
std::string shownInput(const std::string& input) {
  if (input.size() <= 40) return ::testing::PrintToString(input);
  return ::testing::PrintToString(input.substr(0, 20)) + "..." +
         ::testing::PrintToString(input.substr(input.size() - 17));
}

struct NumberCase {
  std::string input;
  std::optional<double> stored;  // nullopt: the target keeps its value
  std::string unread;
  Flags flags;
};

void PrintTo(const NumberCase& c, std::ostream* os) {
  *os << shownInput(c.input);
}

class ReadNumberTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(ReadNumberTest, StoresTheNumberAndLeavesTheRest) {
  const NumberCase& c = GetParam();
  Console console(c.input);
  double target = untouched;
  const bool stored = readNumber(console.in, target);

  EXPECT_EQ(stored, c.stored.has_value());
  const double expected = c.stored.value_or(untouched);
  EXPECT_EQ(target, expected);
  EXPECT_EQ(std::signbit(target), std::signbit(expected));
  EXPECT_EQ(console.in.failed(), c.flags.failed);
  EXPECT_EQ(console.in.atEnd(), c.flags.atEnd);
  EXPECT_EQ(console.unread(), c.unread);
}

INSTANTIATE_TEST_SUITE_P(
    Syntax, ReadNumberTest,
    ::testing::Values(NumberCase{"  12.5abc", 12.5, "abc", clear},
                      NumberCase{"-3", -3.0, "", clear}, NumberCase{"+.5", 0.5, "", clear},
                      NumberCase{"7.\n", 7.0, "\n", clear}, NumberCase{"1e3", 1000.0, "", clear},
                      NumberCase{"2.5E-1 ", 0.25, " ", clear},
                      NumberCase{"\t\n\v\f\r 8", 8.0, "", clear},
                      NumberCase{"0x1A", 0.0, "x1A", clear}, NumberCase{"-0", -0.0, "", clear},
                      NumberCase{"1e00000000000000000003", 1000.0, "", clear},
                      NumberCase{"5 apples", 5.0, " apples", clear}),
    testSupport::CaseName());

INSTANTIATE_TEST_SUITE_P(Failures, ReadNumberTest,
                         ::testing::Values(NumberCase{".", std::nullopt, "", failedAtEnd},
                                           NumberCase{".\n", std::nullopt, "\n", failedOnly},
                                           NumberCase{"-x", std::nullopt, "x", failedOnly},
                                           NumberCase{"1e", std::nullopt, "", failedAtEnd},
                                           NumberCase{"1e+", std::nullopt, "", failedAtEnd},
                                           NumberCase{"1e+ 5", std::nullopt, " 5", failedOnly},
                                           NumberCase{"1Ex", std::nullopt, "x", failedOnly},
                                           NumberCase{"inf", std::nullopt, "inf", failedOnly},
                                           NumberCase{"nan", std::nullopt, "nan", failedOnly},
                                           NumberCase{"feet", std::nullopt, "feet", failedOnly},
                                           NumberCase{std::string("\0 1", 3), std::nullopt,
                                                      std::string("\0 1", 3), failedOnly},
                                           NumberCase{"\xC2\xA0"
                                                      "5",
                                                      std::nullopt,
                                                      "\xC2\xA0"
                                                      "5",
                                                      failedOnly},
                                           NumberCase{"", std::nullopt, "", failedAtEnd},
                                           NumberCase{" \n\t ", std::nullopt, "", failedAtEnd}),
                         testSupport::CaseName());

// What the digits and the exponent are worth is the decimal conversion's, tested with it; here
// only that the reader hands over what it read.
INSTANTIATE_TEST_SUITE_P(
    Values, ReadNumberTest,
    ::testing::Values(
        NumberCase{"18446744073709551619", 0x1p64, "", clear},
        NumberCase{"1844674407370955161.9", 0x1.999999999999ap+60, "", clear},
        NumberCase{"-1e400", -inf, "", clear}, NumberCase{"1e999999999999999", inf, "", clear},
        NumberCase{"-0.000e99999", -0.0, "", clear},
        NumberCase{"0." + std::string(49319, '0') + "1e493200", 1.0, "", clear},
        // Digits that overflow over a power that overflows: no number, nothing stored.
        NumberCase{"0." + std::string(6000, '1'), std::nullopt, "", clear}),
    testSupport::CaseName());

struct WordCase {
  std::string input;
  std::string stored;
  std::string unread;
  Flags flags;
};

void PrintTo(const WordCase& c, std::ostream* os) {
  *os << shownInput(c.input);
}

class ReadWordTest : public ::testing::TestWithParam<WordCase> {};

TEST_P(ReadWordTest, StoresTheWordAndLeavesTheRest) {
  const WordCase& c = GetParam();
  Console console(c.input);
  char buffer[20];
  readWord(console.in, buffer);

  EXPECT_EQ(std::string(buffer), c.stored);
  EXPECT_EQ(console.in.failed(), c.flags.failed);
  EXPECT_EQ(console.in.atEnd(), c.flags.atEnd);
  EXPECT_EQ(console.unread(), c.unread);
}

INSTANTIATE_TEST_SUITE_P(Words, ReadWordTest,
                         ::testing::Values(WordCase{"feet\n", "feet", "\n", clear},
                                           WordCase{"  cubic feet\n", "cubic", " feet\n", clear},
                                           WordCase{"apples", "apples", "", atEndOnly},
                                           WordCase{"", "", "", failedAtEnd},
                                           WordCase{"\n\n  \t", "", "", failedAtEnd},
                                           WordCase{"12.5abc", "12.5abc", "", atEndOnly},
                                           // 0xFF is a byte of the word, not the end of input.
                                           WordCase{"\xFF\xFE\n", "\xFF\xFE", "\n", clear}),
                         testSupport::CaseName());

// A word longer than 19 bytes is consumed whole and kept to its first 19 bytes, less any
// UTF-8 character that would be split.
INSTANTIATE_TEST_SUITE_P(
    LongWords, ReadWordTest,
    ::testing::Values(
        WordCase{std::string(19, 'a') + "\n", std::string(19, 'a'), "\n", clear},
        WordCase{std::string(25, 'a') + " x", std::string(19, 'a'), " x", clear},
        WordCase{std::string(18, 'a') + "\xC3\xA9\n", std::string(18, 'a'), "\n", clear},
        WordCase{std::string(17, 'a') + "\xE2\x82\xAC\n", std::string(17, 'a'), "\n", clear},
        WordCase{std::string(16, 'a') + "\xF0\x9F\x98\x80\n", std::string(16, 'a'), "\n", clear},
        WordCase{std::string(17, 'a') + "\xC3\xA9xyz", std::string(17, 'a') + "\xC3\xA9", "",
                 atEndOnly},
        // Lead bytes at the ends of their ranges start characters too; after the cut, the rest
        // of the word is dropped.
        WordCase{std::string(18, 'a') + "\xDF\xBFxyz\n", std::string(18, 'a'), "\n", clear},
        WordCase{std::string(17, 'a') + "\xE0\xA4\x85\n", std::string(17, 'a'), "\n", clear},
        WordCase{std::string(16, 'a') + "\xF4\x8F\xBF\xBF\n", std::string(16, 'a'), "\n", clear},
        // A whole sequence before a stray continuation byte, and a lead byte before a byte that
        // continues nothing, are kept.
        WordCase{std::string(17, 'a') + "\xC3\xA9\x80\n", std::string(17, 'a') + "\xC3\xA9", "\n",
                 clear},
        WordCase{std::string(18, 'a') + "\xC3x\n", std::string(18, 'a') + "\xC3", "\n", clear},
        WordCase{std::string(30, '\x80') + "\n", std::string(19, '\x80'), "\n", clear},
        WordCase{std::string(200000, 'w') + "\n", std::string(19, 'w'), "\n", clear}),
    testSupport::CaseName());

// A character split after any of its bytes is left out whole.
INSTANTIATE_TEST_SUITE_P(
    SplitCharacters, ReadWordTest,
    ::testing::Values(
        WordCase{std::string(18, 'a') + "\xE2\x82\xAC\n", std::string(18, 'a'), "\n", clear},
        WordCase{std::string(18, 'a') + "\xF0\x9F\x98\x80\n", std::string(18, 'a'), "\n", clear},
        WordCase{std::string(17, 'a') + "\xF0\x9F\x98\x80\n", std::string(17, 'a'), "\n", clear},
        WordCase{std::string(18, 'a') + "\xED\x9F\xBF\n", std::string(18, 'a'), "\n", clear},
        WordCase{std::string(18, 'a') + "\xF0\x9F\x98\x80", std::string(18, 'a'), "", atEndOnly}),
    testSupport::CaseName());

// Bytes that are not UTF-8 are kept as they are, up to the 19th: bytes that start no character
// (0xC0 and 0xC1, of overlong forms only, and 0xF5 to 0xF7, beyond U+10FFFF), the start of an
// overlong form, a surrogate or a value beyond U+10FFFF, and a sequence cut short, by a byte
// that does not go on with it or by the end of the word.
INSTANTIATE_TEST_SUITE_P(
    NotUtf8AtTheCut, ReadWordTest,
    ::testing::Values(
        WordCase{std::string(18, 'a') + "\xC0\x80\n", std::string(18, 'a') + "\xC0", "\n", clear},
        WordCase{std::string(18, 'a') + "\xC1\xBF\n", std::string(18, 'a') + "\xC1", "\n", clear},
        WordCase{std::string(18, 'a') + "\xF5\x80\x80\x80\n", std::string(18, 'a') + "\xF5", "\n",
                 clear},
        WordCase{std::string(18, 'a') + "\xF6\x80\x80\x80\n", std::string(18, 'a') + "\xF6", "\n",
                 clear},
        WordCase{std::string(18, 'a') + "\xF7\xBF\xBF\xBF\n", std::string(18, 'a') + "\xF7", "\n",
                 clear},
        WordCase{std::string(16, 'a') + "\xF7\xBF\xBF\xBF\n", std::string(16, 'a') + "\xF7\xBF\xBF",
                 "\n", clear},
        WordCase{std::string(18, 'a') + "\xE0\x80\x80\n", std::string(18, 'a') + "\xE0", "\n",
                 clear},
        WordCase{std::string(18, 'a') + "\xED\xA0\x80\n", std::string(18, 'a') + "\xED", "\n",
                 clear},
        WordCase{std::string(18, 'a') + "\xF0\x80\x80\x80\n", std::string(18, 'a') + "\xF0", "\n",
                 clear},
        WordCase{std::string(18, 'a') + "\xF4\x90\x80\x80\n", std::string(18, 'a') + "\xF4", "\n",
                 clear},
        WordCase{std::string(18, 'a') + "\xE2\x82x\n", std::string(18, 'a') + "\xE2", "\n", clear},
        WordCase{std::string(17, 'a') + "\xF0\x9F\x98\n", std::string(17, 'a') + "\xF0\x9F", "\n",
                 clear},
        WordCase{std::string(18, 'a') + "\xF0\x9F\x98", std::string(18, 'a') + "\xF0", "",
                 atEndOnly},
        WordCase{std::string(17, 'a') + "\xE2\x82x\n", std::string(17, 'a') + "\xE2\x82", "\n",
                 clear}),
    testSupport::CaseName());

TEST(ReadWordTest, KeepsNothingOfAWordInAOneCharacterBuffer) {
  Console console("feet\n");
  char buffer[1] = {'#'};
  readWord(console.in, buffer);
  EXPECT_EQ(buffer[0], '\0');
  EXPECT_EQ(console.unread(), "\n");
}

TEST(ReadTest, FlushesThePromptBeforeWaiting) {
  Console console(std::vector<std::string>{"feet\n"});
  console.out.write("Press any key followed by [Enter] to exit");
  char word[20];
  readWord(console.in, word);
  ASSERT_GE(console.source.reads(), 1u);
  EXPECT_EQ(console.source.shownAtRead[0], "Press any key followed by [Enter] to exit");
}

TEST(ReadTest, DoesNothingOnceAReadHasFailed) {
  Console console(std::vector<std::string>{"x\n", "more words\n"});
  double number = untouched;
  EXPECT_FALSE(readNumber(console.in, number));
  char word[20] = "old";
  readWord(console.in, word);
  EXPECT_FALSE(readNumber(console.in, number));
  EXPECT_STREQ(word, "");
  EXPECT_EQ(number, untouched);
  EXPECT_EQ(console.source.reads(), 1u);
}

TEST(ReadTest, DoesNothingOnceAWordMetTheEnd) {
  Console console(std::vector<std::string>{"apples"});
  char word[20];
  readWord(console.in, word);
  double number = untouched;
  EXPECT_FALSE(readNumber(console.in, number));
  EXPECT_FALSE(console.in.failed());
  EXPECT_TRUE(console.in.atEnd());
}

// A read of the source that fails ends the input as its end does, and is told apart from it
// once a read has met it, not before.
TEST(ReadTest, ReadErrorEndsTheInputAndSaysWhy) {
  struct Case {
    std::vector<std::string> chunks;
    int error;
    int errorAfterWord;
  };
  for (const Case& c : {Case{{}, EISDIR, EISDIR}, Case{{"fee"}, EIO, EIO}, Case{{"feet\n"}, EIO, 0},
                        Case{{}, 0, 0}}) {
    SCOPED_TRACE(::testing::PrintToString(c.chunks) + " " + std::to_string(c.error));
    Console console(c.chunks, c.error);
    char word[20];
    readWord(console.in, word);
    EXPECT_EQ(console.in.readError(), c.errorAfterWord);
    double number = untouched;
    EXPECT_FALSE(readNumber(console.in, number));
    EXPECT_TRUE(console.in.failed() || console.in.atEnd());
    EXPECT_EQ(console.in.readError(), c.error);
    EXPECT_EQ(console.source.reads(), c.chunks.size() + 1);
  }
}

// The answer a read began with, as a message quotes it: its bytes consumed and looked at, up
// to the blank after it or 40 bytes, across the chunks it came in, and only as far as the input
// has brought it.
TEST(ReadTest, AnswerStartIsTheAnswerAsRead) {
  struct Case {
    std::vector<std::string> chunks;
    bool asNumber;
    std::string start;
    bool cut;
    std::size_t reads;
  };
  const std::string forty(40, '1');
  const Case cases[] = {
      {{"  -x\n"}, true, "-x", false, 1},
      {{"1e+ 5"}, true, "1e+", false, 1},
      {{"\n\tfeet\n"}, false, "feet", false, 1},
      {{"abc"}, false, "abc", false, 2},
      {{}, true, "", false, 1},
      {{"  \n"}, false, "", false, 2},
      {{forty + "x\n"}, true, forty, true, 1},
      {{forty + "\n"}, false, forty, false, 1},
      {{"12", "34e", "x y"}, true, "1234ex", false, 3},
      {{std::string(30, '1'), std::string(30, '1') + "e"}, true, forty, true, 3},
      {{std::string(30, '1'), std::string(10, '1'), "e\n"}, true, forty, true, 3},
      {{"x", "yz\n"}, true, "x", false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.chunks));
    Console console(c.chunks);
    double number = untouched;
    char word[20];
    if (c.asNumber) {
      static_cast<void>(readNumber(console.in, number));
    } else {
      readWord(console.in, word);
    }
    const AnswerStart start = console.in.answerStart();
    EXPECT_EQ(std::string(start.bytes.data(), start.size), c.start);
    EXPECT_EQ(start.cut, c.cut);
    EXPECT_EQ(console.source.reads(), c.reads);
  }
}

TEST(ReadTest, AnswerStartIsEmptyForAReadThatDidNothing) {
  Console console(std::vector<std::string>{"x\n", "more\n"});
  double number = untouched;
  EXPECT_FALSE(readNumber(console.in, number));
  EXPECT_EQ(console.in.answerStart().size, 1u);
  char word[20];
  readWord(console.in, word);
  EXPECT_EQ(console.in.answerStart().size, 0u);
}

TEST(ReadTest, NumberAtTheVeryEndSucceedsAndTheNextReadMeetsTheEnd) {
  Console console(std::vector<std::string>{"5"});
  double number = 0;
  EXPECT_TRUE(readNumber(console.in, number));
  EXPECT_FALSE(console.in.failed() || console.in.atEnd());
  char word[20];
  readWord(console.in, word);
  EXPECT_TRUE(console.in.failed() && console.in.atEnd());
  // The end is not asked for twice: a terminal would wait for a second Ctrl-D.
  EXPECT_EQ(console.source.reads(), 2u);
}

}  // namespace
}  // namespace vorla
