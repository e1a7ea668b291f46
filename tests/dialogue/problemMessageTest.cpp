/*
 * Checks the line written to tell why an answer could not be used. Results are built by hand,
 * without running a dialogue, and the whole message is compared, its line feed included. One table
 * goes through the problems and the answers they name; the other keeps the problem fixed and
 * varies the answer's bytes, to pin down how they are escaped and where a cut shows.
 */
#include "dialogue/problemMessage.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

namespace vorla {
namespace {

// The text must fit the result's buffer: copy stops at the buffer's end, but size is set to the
// text's full length. The longest used here is 40 bytes.
DialogueResult resultOf(AnswerProblem problem, Answer answer, const std::string& text = "",
                        bool cut = false) {
  DialogueResult result;
  result.problem = problem;
  result.answer = answer;
  text.copy(result.text.bytes.data(), result.text.bytes.size());
  result.text.size = text.size();
  result.text.cut = cut;
  return result;
}

TEST(ProblemMessageTest, NamesTheAnswerAndWhyItCouldNotBeUsed) {
  struct Case {
    DialogueResult result;
    std::string message;
  };
  // Built apart from the table because resultOf takes no error number.
  DialogueResult readError = resultOf(AnswerProblem::readError, Answer::closingWord);
  readError.readError = EISDIR;
  // No problem gives an empty message, without even a line feed.
  const Case cases[] = {
      {resultOf(AnswerProblem::none, Answer::unit), ""},
      {resultOf(AnswerProblem::inputEnded, Answer::unit),
       "vorla: the input ended before the unit was given\n"},
      {resultOf(AnswerProblem::inputEnded, Answer::lowEnd),
       "vorla: the input ended before the low end was given\n"},
      {resultOf(AnswerProblem::inputEnded, Answer::highEnd),
       "vorla: the input ended before the high end was given\n"},
      {resultOf(AnswerProblem::notANumber, Answer::lowEnd, "abc"),
       "vorla: the low end is not a number: 'abc'\n"},
      {resultOf(AnswerProblem::notANumber, Answer::highEnd, "x10"),
       "vorla: the high end is not a number: 'x10'\n"},
      {resultOf(AnswerProblem::tooManyDigits, Answer::lowEnd, "0." + std::string(38, '1'), true),
       "vorla: the low end has too many digits to be read: '0." + std::string(38, '1') + "'...\n"},
      {readError, "vorla: read error: Is a directory\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(problemMessage(c.result), c.message);
  }
  EXPECT_EQ(writeErrorMessage(ENOSPC), "vorla: write error: No space left on device\n");
}

// The answer's bytes as the message shows them: UTF-8 characters as themselves, control
// characters and bytes that are no UTF-8 escaped, and a character that the cut split dropped.
TEST(ProblemMessageTest, ShowsTheAnswerSoThatEveryByteCanBeToldExactly) {
  struct Case {
    std::string answer;
    bool cut;
    std::string shown;
  };
  // One byte short of 40, so that a lead byte added to it comes last, with nothing after it to
  // complete the character.
  const std::string a39(39, 'a');
  // The second literal is split because a hex escape takes in every hex digit after it, and b is
  // one. A backslash in the answer is doubled, so a typed \x41 can't be mistaken for an escaped
  // byte. An unfinished character at the end is dropped only when the answer was cut: 39 letters
  // and C3 show as \xC3 at the end if uncut, but as the 39 letters alone if cut.
  const Case cases[] = {
      {"caf\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", false, "caf\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"},
      {"a\x01"
       "b\x1B[2J\x7F",
       false, "a\\x01b\\x1B[2J\\x7F"},
      // C1 controls are UTF-8, but act on a terminal as C0 ones do.
      {"\xC2\x85\xC2\x9B\xC2\xA0", false, "\\xC2\\x85\\xC2\\x9B\xC2\xA0"},
      {"\\x41'", false, "\\\\x41\\'"},
      // A lone lead byte, a stray continuation, an overlong form, a surrogate, beyond U+10FFFF.
      {"\xC3x\x80", false, "\\xC3x\\x80"},
      {"\xC0\xAF\xED\xA0\x80\xF4\x90\x80\x80", false,
       "\\xC0\\xAF\\xED\\xA0\\x80\\xF4\\x90\\x80\\x80"},
      {"\xFF\xFE", false, "\\xFF\\xFE"},
      {a39 + "\xC3", false, a39 + "\\xC3"},
      {a39 + "\xC3", true, a39},
      {std::string(38, 'a') + "\xE2\x82", true, std::string(38, 'a')},
      {std::string(40, 'a'), true, std::string(40, 'a')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.answer));
    // The dots of a cut answer stand outside the closing quote, which keeps them apart from dots
    // that belong to the answer.
    EXPECT_EQ(
        problemMessage(resultOf(AnswerProblem::notANumber, Answer::lowEnd, c.answer, c.cut)),
        "vorla: the low end is not a number: '" + c.shown + "'" + (c.cut ? "..." : "") + "\n");
  }
}

}  // namespace
}  // namespace vorla
