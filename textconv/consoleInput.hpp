// The console's standard input, taken as words and numbers: the input with its look-ahead and
// its two flags, and the two readers of answers.
#pragma once

#include "textconv/console/lookAheadInput.hpp"
#include "textconv/console/numberScanner.hpp"
#include "textconv/console/wordScanner.hpp"
