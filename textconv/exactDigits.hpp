// The digits that the number format writes for a positive finite double, computed from the
// double's exact value in 64-bit integer arithmetic instead of by the extended algorithm's
// steps. Where the value lies so near a rounding boundary that those steps' rounding errors
// could decide which side they come out on (exact ties among them), the digits are left
// undecided, for the extended algorithm to write.
#pragma once

#include <cstdint>

namespace vorla {

// In fixed notation, digits / 10^6 is the integer part, of exponent + 1 digits (a "0" where
// that is 0 or less), and digits % 10^6 the six decimals. In exponent notation, digits has
// seven digits, the first before the point, and exponent is the power of ten.
struct FormatDigits {
  std::uint64_t digits = 0;
  int exponent = 0;
  bool fixed = false;
  bool decided = false;  // false: near a boundary, or zero, infinite or NaN
};

FormatDigits exactDigits(double magnitude);

}  // namespace vorla
