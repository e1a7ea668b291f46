// The chart's number format: up to six decimals, fixed notation from 0.0001 to just below
// 2^24 and exponent notation elsewhere, rounded by adding half a unit of the last shown place
// in extended arithmetic, trailing zeros removed. Its digits come from the double's exact value
// wherever that decides them (exact/exactDigits.hpp), and from the scaling algorithm
// (scaling/scalingDigits.hpp) elsewhere.
#pragma once

#include <cmath>
#include <string>

#include "textconv/numberText/exact/exactDigits.hpp"
#include "textconv/numberText/scaling/formatRealByScaling.hpp"
#include "textconv/numberText/text/digitsText.hpp"
#include "textconv/numberText/text/formatDigits.hpp"
#include "textconv/numberText/text/signText.hpp"

namespace vorla {

// Writes the text of value at first, which must have room for realTextRoom bytes; returns one
// past its last character. Infinities are "inf" and "-inf", a NaN is "nan".
char* formatReal(double value, char* first);

std::string formatReal(double value);

// A value with its exact digits worked out, ahead of its text: a caller that writes a run of
// numbers can have the next one's worked out while it writes this one, and the processor then
// works on both at once.
struct RealDigits {
  double value = 0;
  FormatDigits digits;
};

inline RealDigits realDigitsOf(double value) {
  return {value, exactDigits(std::fabs(value))};
}

// The same text as formatReal(real.value, first): from the value's exact digits, unless they are
// too near a rounding boundary to tell the scaling algorithm's digits, or the value is zero or
// not finite. Inline, so that a run of numbers makes one call a number.
inline char* formatRealDigits(const RealDigits& real, char* first) {
  if (real.digits.decided) [[likely]]
    return writeDigitsText(real.digits, writeSign(real.value, first));
  return formatRealByScaling(real.value, first);
}

}  // namespace vorla
