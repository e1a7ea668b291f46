// The conversion chart dialogue: three questions, the chart, a closing word.
#pragma once

#include <cstddef>

#include "textconv/console/consoleOutput.hpp"
#include "textconv/consoleInput.hpp"

namespace vorla {

// What the dialogue came to: a chart (of one line or more), or none, because an end was not a
// number, the input ended before both ends were typed, or the low end was above the high end.
enum class DialogueOutcome { chartWritten, noChart };

// The answers, in the order the dialogue asks for them.
enum class Answer { unit, lowEnd, highEnd, closingWord };

// What kept the dialogue from an answer it asked for: the input ended before it; it was not a
// number; its digits were too many for their value to be worked out; the input could not be
// read. The output failing is not among them: nobody saw the question.
enum class AnswerProblem { none, inputEnded, notANumber, tooManyDigits, readError };

struct DialogueResult {
  DialogueOutcome outcome = DialogueOutcome::noChart;
  // The first problem with an answer; a read error, which is trouble, takes the place of one
  // before it.
  AnswerProblem problem = AnswerProblem::none;
  Answer answer = Answer::unit;  // the answer the problem came with
  AnswerStart text;              // that answer as read, for notANumber and tooManyDigits
  int readError = 0;             // the errno value, for readError
  // The closing word's read took in a line that ended in a line feed: on a terminal, a line
  // whose Enter left the cursor at the start of a line.
  bool closingLineRead = false;
  // The closing word's read waited for input: on a terminal, what it took was typed after the
  // closing prompt showed, not typed ahead (pasted with the other answers, or typed while the
  // chart ran), whose Enter showed before the prompt and so left the prompt's line open.
  bool closingReadWaited = false;
};

DialogueResult runChartDialogue(ConsoleInput& consoleInput, ConsoleOutput& consoleOutput);

}  // namespace vorla
