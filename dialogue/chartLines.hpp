// The chart itself: one line for every value from the low end up to the high end in steps of
// one, each the value in the named unit and its worth in Vorla-units.
#pragma once

#include "dialogue/wordBuffer.hpp"
#include "textconv/console/consoleOutput.hpp"

namespace vorla {

// Writes the chart lines from inputLow while the running value does not exceed inputHigh,
// adding one after each line. Stops early where the output can no longer be written, and where
// adding one no longer moves the running value (from 2^53 on), which would otherwise repeat for
// ever.
void writeChartLines(ConsoleOutput& out, const char (&unit)[wordBufferSize], double inputLow,
                     double inputHigh, double Vorla);

}  // namespace vorla
