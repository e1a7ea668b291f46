// The scaling algorithm: the digits of a number as the format defines them, by scaling and
// rounding in extended arithmetic. Its steps, as every mention of a step in the number text
// counts them:
//   1. Classify: a NaN and the infinities, whose texts are words (formatRealByScaling.hpp); the
//      sign; and zero, whose digits are a fixed "0".
//   2. Estimate the decimal exponent q from the binary one (rules/decimalExponent.hpp).
//   3. Scale: mantissa = value / 10^q, or value x 10^-q; below 1, x 10 and q - 1.
//   4. Choose the notation from q (rules/notation.hpp).
//   5. Round: add the half of the rounding index's place (rules/roundingHalves.hpp); at 10 or
//      more, divide by 10 and q + 1.
//   6. Take the digits from the mantissa (mantissaDigits.hpp).
//   7. Strip trailing zeros, and a point left last (text/digitsText.hpp, as for 8).
//   8. In exponent notation, the exponent part.
//   9. The sign (text/signText.hpp).
// This header does step 1 for zero and steps 2 to 6, and stops at the digits.
#pragma once

#include "textconv/numberText/extended/extended.hpp"
#include "textconv/numberText/text/formatDigits.hpp"

namespace vorla {

// A positive value as mantissa x 10^exponent, the mantissa meant to lie in [1, 10).
struct ScaledDecimal {
  Extended mantissa;
  int exponent = 0;
};

// Steps 2 and 3 for a positive finite magnitude. The exponent comes from an estimate that can
// fall one short, so the mantissa may come out as high as 20; only a mantissa below 1 is
// corrected here.
ScaledDecimal scaleToMantissa(Extended magnitude);

// The digits of a finite magnitude (zero included), always decided.
FormatDigits scalingDigits(double magnitude);

}  // namespace vorla
