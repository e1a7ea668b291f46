// The chart's number format: up to six decimals, fixed notation from 0.0001 to just below
// 2^24 and exponent notation elsewhere, rounded by adding half a unit of the last shown place
// in extended arithmetic, trailing zeros removed.
#pragma once

#include <cstddef>
#include <string>

#include "textconv/format/formatDigits.hpp"

namespace vorla {

// No text is longer: a sign, eight integer digits, the point and six decimals.
inline constexpr std::size_t realTextCapacity = 16;
// The room that writing a text takes: digits are written eight bytes at a time, so the bytes
// just after the text may be written too.
inline constexpr std::size_t realTextRoom = 24;

// Writes the text of value at first, which must have room for realTextRoom bytes; returns one
// past its last character. Infinities are "inf" and "-inf", a NaN is "nan".
char* formatReal(double value, char* first);

std::string formatReal(double value);

// The same text of value from its exact digits, exactDigits(|value|), worked out beforehand: a
// caller that writes a run of numbers can have the next one's worked out while it writes this
// one, and the processor then works on both at once.
char* formatReal(double value, FormatDigits digits, char* first);

// The sign of a negative value, and where the rest of its text goes. It is written in any case
// and kept or not, as the value's sign is unpredictable.
inline char* writeSign(double value, char* first) {
  *first = '-';
  return first + static_cast<int>(value < 0);
}

// The text of a positive value from its digits, as exactDigits decides them.
char* writeDigitsText(FormatDigits digits, char* first);

// The same text, always by scaling and rounding in extended arithmetic, without formatReal's
// exact digits: the faithful algorithm, which formatReal falls back to near rounding
// boundaries, kept apart for the tests that show the exact digits agree with it.
char* formatRealByScaling(double value, char* first);

}  // namespace vorla
