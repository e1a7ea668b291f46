/*
 * Holds the help text to the messages the program can give, and pins the wording that refuses an
 * argument. Messages about an answer are made by problemMessage and then looked up in helpText, so
 * rewording one without the other fails here.
 */
#include "dialogue/optionTexts.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <string_view>

#include "commandLine/commandLine.hpp"
#include "dialogue/problemMessage.hpp"

namespace vorla {
namespace {

// Each message the program can give is in the help, as the program writes it, beside the exit
// status it comes with.
TEST(OptionTextsTest, HelpShowsEveryMessage) {
  const std::string_view help = helpText();
  DialogueResult result;
  result.answer = Answer::lowEnd;
  // The help has to show the message with this same placeholder as the answer. copy writes four
  // bytes and no terminator, so size is set beside it.
  std::string("TEXT").copy(result.text.bytes.data(), 4);
  result.text.size = 4;
  for (const AnswerProblem problem : {AnswerProblem::notANumber, AnswerProblem::tooManyDigits}) {
    result.problem = problem;
    const std::string message = problemMessage(result);
    // The last character, the message's line feed, is left out of the search, so the help need not
    // break the line right there.
    EXPECT_NE(help.find(message.substr(0, message.size() - 1)), std::string_view::npos) << message;
  }
  result.problem = AnswerProblem::inputEnded;
  result.answer = Answer::unit;
  const std::string ended = problemMessage(result);
  EXPECT_NE(help.find(ended.substr(0, ended.size() - 1)), std::string_view::npos) << ended;
  // These messages go on with text that varies, so only their fixed start is looked up.
  for (const std::string_view start :
       {"vorla: read error: ", "vorla: write error: ", "vorla: unexpected argument '"}) {
    EXPECT_NE(help.find(start), std::string_view::npos) << start;
  }
  // Ties the starts sought above to the functions that write them.
  EXPECT_TRUE(writeErrorMessage(EIO).starts_with("vorla: write error: "));
  EXPECT_TRUE(refusalText("vorla", "x").starts_with("vorla: unexpected argument '"));
}

TEST(OptionTextsTest, SaysWhatTheProgramIsAndWhatWasRefused) {
  EXPECT_TRUE(helpText().starts_with("Usage: vorla [--help | --version]\n"));
  EXPECT_NE(helpText().find("standard input"), std::string_view::npos);
  EXPECT_NE(helpText().find("Exit status:"), std::string_view::npos);
  EXPECT_EQ(refusalText("vorla", "feet"),
            "vorla: unexpected argument 'feet'\nTry 'vorla --help'.\n");
}

}  // namespace
}  // namespace vorla
