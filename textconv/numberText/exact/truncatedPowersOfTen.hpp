// 10^p as a 64-bit significand and a binary exponent, for every p with which the exact digits
// scale a double: the top 64 bits of the exact value, truncated. They are built while compiling
// from exact big integers (5^p, and 2^960 / 5^-p divided down one 5 at a time), so each entry
// is as close as 64 bits allow, whatever p, with no error carried from its neighbours.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

#include "textconv/contract/precondition.hpp"
#include "textconv/numberText/binary/wideInteger.hpp"

namespace vorla {

// 10^p = significand x 2^exponent x (1 + r), 0 <= r < 2^-62; the significand has its top bit
// set.
struct TruncatedPower {
  std::uint64_t significand = 0;
  int exponent = 0;
};

// p = 6 - q for the decimal exponents q of doubles, -324 to 307 (and 6 in fixed notation).
inline constexpr int lowestTruncatedPower = -301;
inline constexpr int highestTruncatedPower = 330;

namespace detail {

// A natural number below 2^1024, lowest limb first: enough for 5^330 (767 bits) and for 2^960.
struct Natural {
  std::array<std::uint64_t, 16> limbs{};

  constexpr void multiply(std::uint64_t factor) {
    std::uint64_t carry = 0;
    for (std::uint64_t& limb : limbs) {
      const wide::UInt128 product = wide::add(wide::multiply(limb, factor), {0, carry});
      limb = product.low;
      carry = product.high;
    }
  }
  // Exact floor division; the remainder is dropped.
  constexpr void divide(std::uint64_t divisor) {
    std::uint64_t remainder = 0;
    for (std::size_t i = limbs.size(); i-- > 0;) {
      const wide::Division step = wide::divide({remainder, limbs[i]}, divisor);
      limbs[i] = step.quotient;
      remainder = step.remainder;
    }
  }
  [[nodiscard]] constexpr int bitLength() const {
    for (std::size_t i = limbs.size(); i-- > 0;) {
      if (limbs[i] != 0) return static_cast<int>(64 * i + 64) - std::countl_zero(limbs[i]);
    }
    return 0;
  }
  // The 64 bits from bit position on up (bits below 0 read as zeros).
  [[nodiscard]] constexpr std::uint64_t bitsFrom(int position) const {
    auto limb = [this](int index) {
      return index >= 0 && index < static_cast<int>(limbs.size())
                 ? limbs[static_cast<std::size_t>(index)]
                 : 0;
    };
    const int index = position >= 0 ? position / 64 : -((63 - position) / 64);
    const int offset = position - 64 * index;
    if (offset == 0) return limb(index);
    return limb(index) >> offset | limb(index + 1) << (64 - offset);
  }
};

// The top 64 bits of n x 2^scale.
constexpr TruncatedPower topBits(const Natural& n, int scale) {
  const int bottom = n.bitLength() - 64;
  return {n.bitsFrom(bottom), bottom + scale};
}

}  // namespace detail

inline constexpr std::array<TruncatedPower, highestTruncatedPower - lowestTruncatedPower + 1>
    truncatedPowersOfTen = [] {
      using detail::Natural;
      std::array<TruncatedPower, highestTruncatedPower - lowestTruncatedPower + 1> powers;
      Natural fives;  // 5^p: 10^p = 5^p x 2^p, exact
      fives.limbs[0] = 1;
      for (int p = 0; p <= highestTruncatedPower; ++p) {
        powers[static_cast<std::size_t>(p - lowestTruncatedPower)] = detail::topBits(fives, p);
        fives.multiply(5);
      }
      // floor(2^960 / 5^n), n = -p, each from the one before (floor(floor(x / 5) / 5) is
      // floor(x / 25)): 10^p is that x 2^(-960 - n) within one unit, and it still has 262 bits at
      // n = 301, so the unit is far below the 128 bits kept.
      Natural reciprocal;
      reciprocal.limbs[15] = 1;
      for (int n = 1; n <= -lowestTruncatedPower; ++n) {
        reciprocal.divide(5);
        powers[static_cast<std::size_t>(-n - lowestTruncatedPower)] =
            detail::topBits(reciprocal, -960 - n);
      }
      return powers;
    }();

constexpr const TruncatedPower& truncatedPowerOfTen(int p) {
  VORLA_PRECONDITION(p >= lowestTruncatedPower && p <= highestTruncatedPower);
  return truncatedPowersOfTen[static_cast<std::size_t>(p - lowestTruncatedPower)];
}

}  // namespace vorla
