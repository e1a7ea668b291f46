// The chart's number format: up to six decimals, fixed notation from 0.0001 to just below
// 2^24 and exponent notation elsewhere, rounded by adding half a unit of the last shown place
// in extended arithmetic, trailing zeros removed. Its digits come from the double's exact value
// wherever that decides them (exact/exactDigits.hpp), and from the scaling algorithm
// (scaling/scalingDigits.hpp) elsewhere.
#pragma once

#include <string>

#include "textconv/numberText/text/digitsText.hpp"

namespace vorla {

// Writes the text of value at first, which must have room for realTextRoom bytes; returns one
// past its last character. Infinities are "inf" and "-inf", a NaN is "nan".
char* formatReal(double value, char* first);

std::string formatReal(double value);

}  // namespace vorla
