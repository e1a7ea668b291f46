// An answer taken as one number: its sign, digits, point and exponent, read a character at a
// time as far as they go; their value is the decimal conversion's (decimalToDouble.hpp).
#pragma once

#include "textconv/console/lookAheadInput.hpp"

namespace vorla {

// Reads one number: [+|-] digits [. digits] [(e|E) [+|-] digits], with at least one digit
// before the exponent. Stores it in target and returns true; or returns false with target
// unchanged, when the read failed or its value is not a number.
bool readNumber(ConsoleInput& input, double& target);

}  // namespace vorla
