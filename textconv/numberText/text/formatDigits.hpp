// The digits of a number's text and where its point goes, as the number format's last steps
// write them.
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

}  // namespace vorla
