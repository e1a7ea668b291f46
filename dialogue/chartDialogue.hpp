// The conversion chart dialogue: three questions, the chart, a closing word.
#pragma once

#include "textconv/consoleInput.hpp"
#include "textconv/consoleOutput.hpp"

namespace vorla {

void runChartDialogue(ConsoleInput& consoleInput, ConsoleOutput& consoleOutput);

}  // namespace vorla
