// The chart's number format: up to six decimals, fixed notation from 0.0001 to just below
// 2^24 and exponent notation elsewhere, rounded by adding half a unit of the last shown place
// in extended arithmetic, trailing zeros removed.
#pragma once

#include <cstddef>
#include <string>

namespace vorla {

// No text is longer: a sign, eight integer digits, the point and six decimals.
inline constexpr std::size_t realTextCapacity = 16;

// Writes the text of value at first, which must have room for realTextCapacity characters;
// returns one past its last character. Infinities are "inf" and "-inf", a NaN is "nan".
char* formatReal(double value, char* first);

std::string formatReal(double value);

// The same text, always by scaling and rounding in extended arithmetic, without formatReal's
// shortcut for whole numbers; kept apart for the tests that show the shortcut agrees with it.
char* formatRealByScaling(double value, char* first);

}  // namespace vorla
