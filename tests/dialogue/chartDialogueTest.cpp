#include "dialogue/chartDialogue.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "support/caseNames.hpp"
#include "support/consoleDoubles.hpp"
#include "support/workedExample.hpp"

namespace vorla {
namespace {

using testSupport::CapturedOutput;

using testSupport::ScriptedInput;

const std::string introduction =
    "This program will create an easy to read conversion chart \n"
    "from any type of unit to Vorla-units.\n"
    "What kind of unit would you like to convert?\n";
const std::string highQuestion = "What is the high range?\n";
const std::string closingRemark =
    "I hope this makes the transition to Vorlas a little easier for you.\n";
const std::string complaint = "The high end has to be higher than the low end, stupid!\n";
const std::string exitPrompt = "Press any key followed by [Enter] to exit";

std::string questions(const std::string& unit) {
  return introduction + "What is the low range of " + unit + " that you would like to convert?\n" +
         highQuestion;
}

struct DialogueRun {
  std::string output;
  std::size_t reads;
  std::vector<std::string> shownAtRead;
  DialogueOutcome outcome;
  DialogueResult result;
};

// Each chunk arrives as one read, as the lines a person types do; after the last, the input
// ends, or fails with readError where that is not 0.
DialogueRun runDialogue(std::vector<std::string> chunks, int readError = 0) {
  CapturedOutput shown;
  ConsoleOutput out(shown, Showing::inBlocks);
  ScriptedInput source(std::move(chunks), &shown, readError);
  ConsoleInput in(source, out);
  const DialogueResult result = runChartDialogue(in, out);
  out.flush();
  return {shown.text, source.reads(), source.shownAtRead, result.outcome, result};
}

std::string textOf(const AnswerStart& answer) {
  return std::string(answer.bytes.data(), answer.size);
}

TEST(ChartDialogueTest, WritesTheWorkedExample) {
  std::vector<std::string> answers;
  std::string output;
  for (const testSupport::workedExample::Step& step : testSupport::workedExample::steps) {
    answers.emplace_back(step.typed);
    output += step.shown;
  }
  const DialogueRun run = runDialogue(answers);
  EXPECT_EQ(run.output, output);
  EXPECT_EQ(run.outcome, DialogueOutcome::chartWritten);
  // Every question is on the screen before the program waits for its answer.
  ASSERT_EQ(run.reads, answers.size());
  std::string shown;
  for (std::size_t read = 0; read < answers.size(); ++read) {
    shown += testSupport::workedExample::steps[read].shown;
    EXPECT_EQ(run.shownAtRead[read], shown) << read;
  }
}

struct RangeCase {
  const char* low;
  const char* high;
  std::string written;  // what follows the questions
};

void PrintTo(const RangeCase& c, std::ostream* os) {
  *os << c.low << " to " << c.high;
}

class ChartRangeTest : public ::testing::TestWithParam<RangeCase> {};

TEST_P(ChartRangeTest, WritesTheChartOfTheRange) {
  const RangeCase& c = GetParam();
  const DialogueRun run =
      runDialogue({"feet\n", std::string(c.low) + "\n", std::string(c.high) + "\n", "ok\n"});
  EXPECT_EQ(run.output, questions("feet") + c.written + exitPrompt);
  EXPECT_EQ(run.outcome,
            c.written == complaint ? DialogueOutcome::noChart : DialogueOutcome::chartWritten);
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, ChartRangeTest,
    ::testing::Values(
        RangeCase{"3", "3", "3feet = 16666.65Vorla-feet!\n" + closingRemark},
        RangeCase{"5", "2", complaint},
        RangeCase{"0.5", "3",
                  "0.5feet = 2777.775Vorla-feet!\n1.5feet = 8333.325Vorla-feet!\n"
                  "2.5feet = 13888.875Vorla-feet!\n" +
                      closingRemark},
        RangeCase{"-2", "0",
                  "-2feet = -11111.1Vorla-feet!\n-1feet = -5555.55Vorla-feet!\n"
                  "0feet = 0Vorla-feet!\n" +
                      closingRemark},
        RangeCase{"1", "2.9",
                  "1feet = 5555.55Vorla-feet!\n2feet = 11111.1Vorla-feet!\n" + closingRemark},
        RangeCase{"1801", "1801", "1801feet = 10005545.55Vorla-feet!\n" + closingRemark},
        RangeCase{"3020", "3020", "3020feet = 1.677776e+07Vorla-feet!\n" + closingRemark},
        RangeCase{"10000", "10000", "10000feet = 5.55555e+07Vorla-feet!\n" + closingRemark},
        // Beyond the largest double the product is an infinity.
        RangeCase{"1e305", "1e305", "1e+305feet = infVorla-feet!\n" + closingRemark},
        RangeCase{"-1e400", "0", "-inffeet = -infVorla-feet!\n" + closingRemark},
        // Where adding one no longer moves the running value, its line is written once.
        RangeCase{"9007199254740992", "9007199254741000",
                  "9.007199e+15feet = 5.003995e+19Vorla-feet!\n" + closingRemark},
        // The stop is taken on the sum as stored: 2^53 - 2, 2^53 - 1 and 2^53, and no more.
        RangeCase{"9007199254740990", "9007199254741000",
                  "9.007199e+15feet = 5.003995e+19Vorla-feet!\n"
                  "9.007199e+15feet = 5.003995e+19Vorla-feet!\n"
                  "9.007199e+15feet = 5.003995e+19Vorla-feet!\n" +
                      closingRemark},
        // Products near a half-way point of their last digit, which rounding them twice (to the
        // x87 unit's 64 bits, then to a double) moves across it, one up and one down.
        RangeCase{"37339.768339768336", "37339.768339768336",
                  "37339.76834feet = 2.074429e+08Vorla-feet!\n" + closingRemark},
        RangeCase{"159195.9841959842", "159195.9841959842",
                  "159195.984196feet = 8.844213e+08Vorla-feet!\n" + closingRemark},
        RangeCase{"1e300", "1e301", "1e+300feet = 5.55555e+303Vorla-feet!\n" + closingRemark}),
    testSupport::CaseName());

TEST(ChartDialogueTest, WritesAThousandLines) {
  const DialogueRun run = runDialogue({"feet\n", "1\n", "1000\n", "ok\n"});
  const std::string lastLine = "1000feet = 5555550Vorla-feet!\n";
  ASSERT_TRUE(run.output.ends_with(lastLine + closingRemark + exitPrompt));
  std::size_t lines = 0;
  for (std::size_t at = run.output.find("Vorla-feet!\n"); at != std::string::npos;
       at = run.output.find("Vorla-feet!\n", at + 1)) {
    ++lines;
  }
  EXPECT_EQ(lines, 1000u);
}

TEST(ChartDialogueTest, TwoWordUnitLeavesTheSecondWordToFailAsANumber) {
  const DialogueRun run = runDialogue({"cubic feet\n", "1\n", "3\n", "ok\n"});
  EXPECT_EQ(run.output, questions("cubic") + exitPrompt);
  EXPECT_EQ(run.outcome, DialogueOutcome::noChart);
  EXPECT_EQ(run.result.problem, AnswerProblem::notANumber);
  EXPECT_EQ(run.result.answer, Answer::lowEnd);
  EXPECT_EQ(textOf(run.result.text), "feet");
  // After the failed number, no read waits for anything.
  EXPECT_EQ(run.reads, 1u);
}

TEST(ChartDialogueTest, TextAfterTheHighEndIsTheClosingWord) {
  const DialogueRun run = runDialogue({"feet\n", "1\n", "5 apples\n"});
  EXPECT_TRUE(run.output.ends_with("5feet = 27777.75Vorla-feet!\n" + closingRemark + exitPrompt));
  EXPECT_EQ(run.reads, 3u);
}

TEST(ChartDialogueTest, BlankLinesAtTheClosingPromptKeepItWaiting) {
  const DialogueRun run = runDialogue({"feet\n", "1\n", "1\n", "\n", "  \n", "ok\n"});
  EXPECT_EQ(run.reads, 6u);
}

TEST(ChartDialogueTest, LongUnitNameIsCutToNineteenBytes) {
  const DialogueRun run = runDialogue({"kilometresperhourpersecond\n", "1\n", "1\n", "ok\n"});
  EXPECT_EQ(run.output, questions("kilometresperhourpe") +
                            "1kilometresperhourpe = 5555.55Vorla-kilometresperhourpe!\n" +
                            closingRemark + exitPrompt);
}

// An end missing at the end of input leaves the range unusable: no complaint, no chart and no
// closing remark, and the program ends without waiting. A missing closing word changes
// nothing: the chart is there.
struct EndCase {
  std::vector<std::string> answers;
  std::string output;
};

void PrintTo(const EndCase& c, std::ostream* os) {
  *os << ::testing::PrintToString(c.answers);
}

class InputEndsTest : public ::testing::TestWithParam<EndCase> {};

TEST_P(InputEndsTest, EndsWithoutWaiting) {
  const std::size_t answers = GetParam().answers.size();
  const DialogueRun run = runDialogue(GetParam().answers);
  EXPECT_EQ(run.output, GetParam().output);
  EXPECT_EQ(run.reads, answers + 1);
  EXPECT_EQ(run.outcome, answers < 3 ? DialogueOutcome::noChart : DialogueOutcome::chartWritten);
  // The end is told for the answer it came before, but not for the closing word.
  EXPECT_EQ(run.result.problem, answers < 3 ? AnswerProblem::inputEnded : AnswerProblem::none);
  if (answers < 3) {
    EXPECT_EQ(run.result.answer, static_cast<Answer>(answers));
  }
}

INSTANTIATE_TEST_SUITE_P(
    AtEachPrompt, InputEndsTest,
    ::testing::Values(EndCase{{}, questions("") + exitPrompt},
                      EndCase{{"feet\n"}, questions("feet") + exitPrompt},
                      EndCase{{"feet\n", "1\n"}, questions("feet") + exitPrompt},
                      EndCase{{"feet\n", "1\n", "3"},
                              questions("feet") +
                                  "1feet = 5555.55Vorla-feet!\n2feet = 11111.1Vorla-feet!\n"
                                  "3feet = 16666.65Vorla-feet!\n" +
                                  closingRemark + exitPrompt},
                      EndCase{{"feet\n", "1\n", "3\n"},
                              questions("feet") +
                                  "1feet = 5555.55Vorla-feet!\n2feet = 11111.1Vorla-feet!\n"
                                  "3feet = 16666.65Vorla-feet!\n" +
                                  closingRemark + exitPrompt}),
    testSupport::CaseName());

TEST(ChartDialogueTest, NumberThatIsNoNumberLeavesTheRangeUnusable) {
  const DialogueRun run =
      runDialogue({"feet\n", "0." + std::string(6000, '1') + "\n", "3\n", "ok\n"});
  EXPECT_EQ(run.output, questions("feet") + exitPrompt);
  EXPECT_EQ(run.reads, 4u);
  EXPECT_EQ(run.outcome, DialogueOutcome::noChart);
  EXPECT_EQ(run.result.problem, AnswerProblem::tooManyDigits);
  EXPECT_EQ(run.result.answer, Answer::lowEnd);
  EXPECT_EQ(textOf(run.result.text), "0." + std::string(38, '1'));
  EXPECT_TRUE(run.result.text.cut);
}

// What kept the dialogue from an answer: the first problem, with the answer it came with and
// that answer as read; a read error in its place where one follows, being trouble.
struct ProblemCase {
  std::vector<std::string> chunks;
  int readError;
  AnswerProblem problem;
  Answer answer;
  std::string text;
};

void PrintTo(const ProblemCase& c, std::ostream* os) {
  *os << ::testing::PrintToString(c.chunks);
}

class AnswerProblemTest : public ::testing::TestWithParam<ProblemCase> {};

TEST_P(AnswerProblemTest, TellsTheFirstProblemAndItsAnswer) {
  const ProblemCase& c = GetParam();
  const DialogueRun run = runDialogue(c.chunks, c.readError);
  EXPECT_EQ(run.result.problem, c.problem);
  EXPECT_EQ(run.result.answer, c.answer);
  EXPECT_EQ(textOf(run.result.text), c.text);
  EXPECT_EQ(run.result.readError, c.problem == AnswerProblem::readError ? c.readError : 0);
  EXPECT_TRUE(run.output.ends_with(exitPrompt));
}

const std::string manyOnes = "0." + std::string(6000, '1') + "\n";

INSTANTIATE_TEST_SUITE_P(
    Answers, AnswerProblemTest,
    ::testing::Values(
        ProblemCase{{"feet\n", "1\n", "3\n", "ok\n"}, 0, AnswerProblem::none, Answer::unit, ""},
        ProblemCase{{"feet\n", "5\n", "2\n", "ok\n"}, 0, AnswerProblem::none, Answer::unit, ""},
        // A unit whose first byte is NUL is a word like any other, if one that shows empty.
        ProblemCase{{std::string("\0ft\n", 4), "1\n", "1\n", "ok\n"},
                    0,
                    AnswerProblem::none,
                    Answer::unit,
                    ""},
        ProblemCase{{"feet\nabc\n3\n"}, 0, AnswerProblem::notANumber, Answer::lowEnd, "abc"},
        ProblemCase{{"feet\n1,5\n3\n"}, 0, AnswerProblem::notANumber, Answer::highEnd, ",5"},
        ProblemCase{{"feet\n0x10\n3\n"}, 0, AnswerProblem::notANumber, Answer::highEnd, "x10"},
        ProblemCase{{"feet\n1e\n3\n"}, 0, AnswerProblem::notANumber, Answer::lowEnd, "1e"},
        ProblemCase{{"feet\n", "1\n", "-"}, 0, AnswerProblem::notANumber, Answer::highEnd, "-"},
        // The first problem is told, not the one after it.
        ProblemCase{{"feet\n", manyOnes, "x\n"},
                    0,
                    AnswerProblem::tooManyDigits,
                    Answer::lowEnd,
                    "0." + std::string(38, '1')},
        // A read error, whatever answer it comes before, the closing word's too.
        ProblemCase{{}, EISDIR, AnswerProblem::readError, Answer::unit, ""},
        ProblemCase{{"feet\n", "1"}, EIO, AnswerProblem::readError, Answer::highEnd, ""},
        ProblemCase{{"feet\n", "1\n", "-"}, EIO, AnswerProblem::readError, Answer::highEnd, "-"},
        ProblemCase{
            {"feet\n", "1\n", "3\n"}, EIO, AnswerProblem::readError, Answer::closingWord, ""},
        ProblemCase{
            {"feet\n", manyOnes, "3\n"}, EIO, AnswerProblem::readError, Answer::closingWord, ""}),
    testSupport::CaseName());

// Whether the closing word's read took in a line of its own, ended by a line feed: where the
// person typed it after the closing prompt was shown.
TEST(ChartDialogueTest, TellsWhetherTheClosingWordCameOnALineOfItsOwn) {
  struct Case {
    std::vector<std::string> chunks;
    bool closingLineRead;
  };
  for (const Case& c :
       {Case{{"feet\n", "1\n", "3\n", "ok\n"}, true},
        Case{{"feet\n", "1\n", "3\n", "\n", "ok more\n"}, true},
        Case{{"feet\n", "1\n", "3\n", "ok"}, false}, Case{{"feet\n", "1\n", "3\n"}, false},
        Case{{"feet\n", "1\n", "5 apples\n"}, false}, Case{{"feet\n1\n3\nok\n"}, false},
        Case{{"feet\n", "abc\n", "ok\n"}, false}}) {
    SCOPED_TRACE(::testing::PrintToString(c.chunks));
    EXPECT_EQ(runDialogue(c.chunks).result.closingLineRead, c.closingLineRead);
  }
}

// The error of the output's failed write, and how many reads the input was asked for.
struct FailedRun {
  int error;
  std::size_t reads;
};

FailedRun runIntoFullOutput(std::size_t room, int error, std::vector<std::string> chunks) {
  CapturedOutput sink(room, error);
  ConsoleOutput out(sink, Showing::inBlocks);
  ScriptedInput source(std::move(chunks));
  ConsoleInput in(source, out);
  runChartDialogue(in, out);
  EXPECT_FALSE(out.flush());
  return {out.error(), source.reads()};
}

TEST(ChartDialogueTest, StopsAtOnceWhenOutputFails) {
  // A billion lines would take minutes; the chart must stop at the failed write.
  const FailedRun run = runIntoFullOutput(100000, EPIPE, {"feet\n", "1\n", "1e9\n", "ok\n"});
  EXPECT_EQ(run.error, EPIPE);
  EXPECT_EQ(run.reads, 3u);
}

TEST(ChartDialogueTest, WaitsForNoAnswerWhenOutputIsGone) {
  const FailedRun run = runIntoFullOutput(0, ENOSPC, {"feet\n", "1\n", "3\n", "ok\n"});
  EXPECT_EQ(run.error, ENOSPC);
  EXPECT_EQ(run.reads, 0u);
}

}  // namespace
}  // namespace vorla
