// The chart's number format, as the rest of the program uses it: the text of one number
// (formatReal), the texts of a value that counts up by one (CountingText), and those of a value
// that moves by little from one text to the next (RunningText).
#pragma once

#include "textconv/numberText/countingText.hpp"
#include "textconv/numberText/formatReal.hpp"
#include "textconv/numberText/runningText.hpp"
