// Steps 6 to 8 of the scaling algorithm (scaling/scalingDigits.hpp) as text: a positive number's
// digits, however they were found, written in their notation, stripped of trailing zeros, with the
// exponent part in exponent notation.
#pragma once

#include <cstddef>

#include "textconv/numberText/text/formatDigits.hpp"

namespace vorla {

// No text is longer: a sign, eight integer digits, the point and six decimals.
inline constexpr std::size_t realTextCapacity = 16;
// The room that writing a text takes: digits are written eight bytes at a time, so the bytes
// just after the text may be written too.
inline constexpr std::size_t realTextRoom = 24;

// Writes the text of the digits at out, which must have room for realTextRoom bytes (less one
// for the sign that may come before it); returns one past its last character.
char* writeDigitsText(FormatDigits digits, char* out);

}  // namespace vorla
