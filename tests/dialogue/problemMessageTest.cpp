/*
 * Pins, byte for byte, the line problemMessage makes from a DialogueResult and the one
 * writeErrorMessage makes from an errno value. The results are filled in by hand, so no dialogue
 * runs and each problem can be paired with any answer.
 */
#include "dialogue/problemMessage.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

namespace vorla {
namespace {

// text has to fit in the answer's bytes: copy stops at the end of the buffer, while size takes the
// full length. The longest used here is 40 bytes, 38 ones and two more.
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
  DialogueResult readError = resultOf(AnswerProblem::readError, Answer::closingWord);
  // The error number is a field of its own beside the problem; the message turns it into the
  // system's words and does not name the answer.
  readError.readError = EISDIR;
  // No problem gives an empty string, without even a line feed. In the cut case E2 82 begins a
  // three-byte UTF-8 character, so of 40 bytes the 38 ones are shown, and the dots after the
  // closing quote mark the cut.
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
      // Quoted as textconv/console/quotedBytes.hpp quotes it, the cut split character dropped.
      {resultOf(AnswerProblem::notANumber, Answer::lowEnd, "\x1B[2J"),
       "vorla: the low end is not a number: '\\x1B[2J'\n"},
      {resultOf(AnswerProblem::tooManyDigits, Answer::highEnd, std::string(38, '1') + "\xE2\x82",
                true),
       "vorla: the high end has too many digits to be read: '" + std::string(38, '1') + "'...\n"},
      {resultOf(AnswerProblem::tooManyDigits, Answer::lowEnd, "0." + std::string(38, '1'), true),
       "vorla: the low end has too many digits to be read: '0." + std::string(38, '1') + "'...\n"},
      {readError, "vorla: read error: Is a directory\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(problemMessage(c.result), c.message);
  }
  EXPECT_EQ(writeErrorMessage(ENOSPC), "vorla: write error: No space left on device\n");
}

}  // namespace
}  // namespace vorla
