// The conversion chart dialogue: three questions, the chart, a closing word.
#pragma once

#include "textconv/console/consoleOutput.hpp"
#include "textconv/consoleInput.hpp"

namespace vorla {

// What the dialogue came to: a chart (of one line or more), or none, because an end was not a
// number, the input ended before both ends were typed, or the low end was above the high end.
enum class DialogueOutcome { chartWritten, noChart };

DialogueOutcome runChartDialogue(ConsoleInput& consoleInput, ConsoleOutput& consoleOutput);

}  // namespace vorla
