#include "dialogue/chartDialogue.hpp"

#include "dialogue/chartLines.hpp"
#include "dialogue/wordBuffer.hpp"

namespace vorla {
namespace {

// Why the last read gave no answer, or no number.
AnswerProblem problemOf(const ConsoleInput& in, const AnswerStart& answer) {
  if (in.readError() != 0) return AnswerProblem::readError;
  // No answer began: the input had ended, or an earlier problem or the output made the read do
  // nothing.
  if (answer.size == 0) return in.atEnd() ? AnswerProblem::inputEnded : AnswerProblem::none;
  return in.failed() ? AnswerProblem::notANumber : AnswerProblem::tooManyDigits;
}

// Called where a read gave nothing usable.
void noteProblem(DialogueResult& result, const ConsoleInput& in, Answer answer) {
  const AnswerStart text = in.answerStart();
  const AnswerProblem problem = problemOf(in, text);
  const bool first = result.problem == AnswerProblem::none;
  const bool trouble =
      problem == AnswerProblem::readError && result.problem != AnswerProblem::readError;
  if (problem == AnswerProblem::none || !(first || trouble)) return;
  result.problem = problem;
  result.answer = answer;
  result.text = text;
  result.readError = in.readError();
}

}  // namespace

DialogueResult runChartDialogue(ConsoleInput& in, ConsoleOutput& out) {
  const double Vorla = 5555.55;
  char unit[wordBufferSize] = {};
  char ok[wordBufferSize];
  double inputLow = 0;
  double inputHigh = 0;
  DialogueResult result;

  out.write(
      "This program will create an easy to read conversion chart \n"
      "from any type of unit to Vorla-units.\n");
  out.write("What kind of unit would you like to convert?\n");
  readWord(in, unit);
  // A word read is a word, whatever its bytes; only a read that found none fails.
  if (in.failed()) noteProblem(result, in, Answer::unit);
  out.write("What is the low range of ");
  out.write(unit);
  out.write(" that you would like to convert?\n");
  const bool lowTyped = readNumber(in, inputLow);
  if (!lowTyped) noteProblem(result, in, Answer::lowEnd);
  out.write("What is the high range?\n");
  const bool highTyped = readNumber(in, inputHigh);
  if (!highTyped) noteProblem(result, in, Answer::highEnd);

  // A range with an end that was never typed gives no chart and no verdict on its order.
  if (lowTyped && highTyped) {
    if (inputLow > inputHigh) {
      out.write("The high end has to be higher than the low end, stupid!\n");
    } else {
      writeChartLines(out, unit, inputLow, inputHigh, Vorla);
      out.write("I hope this makes the transition to Vorlas a little easier for you.\n");
      result.outcome = DialogueOutcome::chartWritten;
    }
  }

  // Before the prompt shows: whether the closing word was typed ahead of it.
  in.noteInputWaiting();
  out.write("Press any key followed by [Enter] to exit");
  const std::size_t readsBefore = in.sourceReads();
  const std::size_t waitingBefore = in.waitingReads();
  readWord(in, ok);
  result.closingLineRead = in.sourceReads() != readsBefore && in.lastReadEndedLine();
  result.closingReadWaited = in.waitingReads() != waitingBefore;
  // The input may end here, the chart being written; it may not fail.
  if (in.readError() != 0) noteProblem(result, in, Answer::closingWord);
  return result;
}

}  // namespace vorla
