// Step 6 of the scaling algorithm as the long-double version of the number text takes it, in
// place of textconv/numberText/scaling/mantissaDigits.hpp: see extended/extended.hpp here.
#pragma once

#include <cstdint>

#include "textconv/numberText/extended/extended.hpp"

namespace vorla {

// The count (1 to 19) decimal digits of a non-negative mantissa below 10 as count steps of:
// digit = the mantissa truncated; mantissa = (mantissa - digit) x 10, each product rounded to
// the format, would take them. Returns them as one number, the first digit highest.
// The digit goes back to long double from the 64 bits the x87 stored: loading only 32 of them,
// as Extended::fromInteger would, defeats the store forwarding and takes about twice as long.
constexpr std::uint64_t takeDigits(Extended mantissa, int count) {
  std::uint64_t digits = 0;
  long double rest = mantissa.value_;
  for (; count > 0; --count) {
    const auto digit = static_cast<std::int64_t>(rest);
    rest = (rest - static_cast<long double>(digit)) * 10;
    digits = digits * 10 + static_cast<std::uint64_t>(digit);
  }
  return digits;
}

}  // namespace vorla
