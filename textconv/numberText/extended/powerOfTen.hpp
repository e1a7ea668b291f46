// 10^count in extended arithmetic by binary powering. The formatter and the parser both take
// their powers from here, built step by step in the same order, so that the same count always
// gives the same bits. The powers the formatter needs, and the small ones of the parser, are
// built once, while compiling, each ready to divide by.
#pragma once

#include <array>
#include <cstdint>

#include "textconv/numberText/extended/extended.hpp"

namespace vorla {

// Overflows to infinity from 10^4933 on.
constexpr Extended powerOfTenByPowering(std::uint32_t count) {
  Extended result = Extended::fromInteger(1);
  Extended base = Extended::fromInteger(10);
  while (count != 0) {
    if (count % 2 == 0) {
      base = base * base;
      count /= 2;
    } else {
      result = result * base;
      count -= 1;
    }
  }
  return result;
}

// Enough for every double: its decimal exponent lies between -324 and 308.
inline constexpr std::uint32_t tabulatedPowersOfTen = 400;

inline constexpr std::array<ExtendedDivisor, tabulatedPowersOfTen> powersOfTen = [] {
  std::array<ExtendedDivisor, tabulatedPowersOfTen> powers;
  for (std::uint32_t count = 0; count < tabulatedPowersOfTen; ++count) {
    powers[count] = ExtendedDivisor(powerOfTenByPowering(count));
  }
  return powers;
}();

inline ExtendedDivisor powerOfTen(std::uint32_t count) {
  return count < tabulatedPowersOfTen ? powersOfTen[count]
                                      : ExtendedDivisor(powerOfTenByPowering(count));
}

}  // namespace vorla
