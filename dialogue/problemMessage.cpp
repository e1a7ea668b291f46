/*
 * Turns a dialogue's recorded problem, or the errno value of a failed write, into the finished
 * line for standard error, leaving the writing to the caller.
 */
#include "dialogue/problemMessage.hpp"

#include <cstring>
#include <string_view>

#include "textconv/console/quotedBytes.hpp"

namespace vorla {
namespace {

std::string_view nameOf(Answer answer) {
  switch (answer) {
    case Answer::unit:
      return "the unit";
    case Answer::lowEnd:
      return "the low end";
    case Answer::highEnd:
      return "the high end";
    case Answer::closingWord:
      break;
  }
  // Outside the switch, which has no default, so that a compiler can warn of an answer without a
  // case while every path still returns.
  return "the closing word";
}

// The answer as read, quoted as every text from a person is quoted in a message.
std::string quoted(const AnswerStart& answer) {
  // The view takes its length from size, so a zero byte in the answer does not end it early.
  return quotedBytes({answer.bytes.data(), answer.size}, answer.cut);
}

}  // namespace

std::string problemMessage(const DialogueResult& result) {
  const std::string answer(nameOf(result.answer));
  switch (result.problem) {
    case AnswerProblem::none:
      return "";
    case AnswerProblem::inputEnded:
      return "vorla: the input ended before " + answer + " was given\n";
    case AnswerProblem::notANumber:
      return "vorla: " + answer + " is not a number: " + quoted(result.text) + "\n";
    case AnswerProblem::tooManyDigits:
      return "vorla: " + answer + " has too many digits to be read: " + quoted(result.text) + "\n";
    case AnswerProblem::readError:
      break;
  }
  // The text is copied at once because a later strerror call may overwrite it.
  return "vorla: read error: " + std::string(std::strerror(result.readError)) + "\n";
}

std::string writeErrorMessage(int error) {
  return "vorla: write error: " + std::string(std::strerror(error)) + "\n";
}

}  // namespace vorla
