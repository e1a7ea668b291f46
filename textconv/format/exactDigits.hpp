// The digits that the number format writes for a positive finite double, computed from the
// double's exact value in 64-bit integer arithmetic instead of by the extended algorithm's
// steps. Where the value lies so near a rounding boundary that those steps' rounding errors
// could decide which side they come out on (exact ties among them), the digits are left
// undecided, for the extended algorithm to write.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

#include "textconv/extended/wideInteger.hpp"
#include "textconv/format/decimalExponent.hpp"
#include "textconv/format/formatDigits.hpp"
#include "textconv/format/integerPowersOfTen.hpp"
#include "textconv/format/roundingHalves.hpp"
#include "textconv/format/settledDecimalExponent.hpp"
#include "textconv/format/truncatedPowersOfTen.hpp"

// Why the exact digits are the extended algorithm's digits.
//
// Let v be the double, q its settled decimal exponent, mu = v / 10^q, k the rounding index
// (q + 6 in fixed notation, 6 in exponent notation), T the double roundingHalves[k], and
//     Y = (mu + T) x 10^k = v x 10^(k - q) + T x 10^k,
// the rounded value in units of its last place, with every step exact. The algorithm writes
// floor(Y) in fixed notation, and in exponent notation floor(Y) or, where its rounding add
// carried to 10 (Y >= 10^(k+1)), floor(Y / 10). With u = 2^-64, each extended operation is
// exact times (1 + d), |d| <= u, or off by at most half a unit of its result's last place:
//  1. The exponent q is the algorithm's own (settledDecimalExponent.hpp): no error.
//  2. Scaling: 10^n is exact for n <= 27 (the binary powering's every value is a power of ten
//     of at most 64 significant bits). Beyond, it is 10^n (1 + t), |t| <= g(n - 1), where
//     g(j) = ju / (1 - ju): 10^(i+j) is made from 10^i and 10^j with one rounding, so at most
//     n - 1 roundings lie under 10^n. The division or product by it, and the x10 correction,
//     add two more: the mantissa M = mu (1 + t'), |t'| <= g(n + 1) <= g(324) < 324.01u for
//     n <= 323, and |t'| <= g(2) for n <= 27. As mu < 20.16 (decimalExponent.hpp),
//     |M - mu| < 6532u, or 41u.
//  3. The rounding add S = M + T, below 32, errs by at most 2^-60 = 16u: |S x 10^k - Y| is at
//     most 6548u x 10^k, or 57u x 10^k. T is used at its exact value in Y, so how far it lies
//     from the exact half needs no bound.
//  4. The carry: 10^(k+1) is one of the boundaries below, so S >= 10 exactly where
//     Y >= 10^(k+1).
//  5. The /10 after a carry: S' below 4 errs by at most 2^-63 = 2u, which is 20u x 10^k in
//     units of Y (in fixed notation one more digit is taken; in exponent notation Y / 10).
//  6. The digit steps: S' in [1, 10) has no bit below 2^-63. The first product (m - d) x 10
//     then has none below 2^-62 and is rounded by at most 2^-61; the second none below 2^-61,
//     rounded by at most 2^-61 (only from 8 on); every later one is exact. The digits taken
//     are floor(S' x 10^(c-1) + e0 x 10^(c-2) + e1 x 10^(c-3)) for c digits and the two
//     errors e0, e1: at most 8.8u x 10^k away, in units of Y.
//  7. In all, the algorithm's digits are floor(Y') for a Y' (Y' / 10 in the exponent
//     notation's carry) within E_k of Y: E_k = (6548 + 20 + 8.8)u x 10^k < 6577u x 10^k, or
//     86u x 10^k for n <= 27. Where Y is farther than E_k from every integer (every multiple
//     of 10 in that carry), floor(Y') = floor(Y): the exact digits are the algorithm's. Ties
//     (Y an integer) and everything within E_k are left undecided.
// Y itself is computed in 64.64 fixed point with a 64-bit power of ten truncated from the exact
// one (truncatedPowersOfTen.hpp: short by less than 2^-62 of it, so by less than 81u x 10^k in
// Y < 20.2 x 10^k), the exact half truncated to 64 bits, and the product truncated once as it
// is shifted: Y - 81u x 10^k - 2u < computed Y <= Y. So the margin checked from the computed Y
// is 192u x 10^k + 3u, or 8192u x 10^k + 3u where the algorithm's power is rounded. The first
// digit must not be 0 (Y >= 10^k): that makes S' >= 1 for step 6, and the integer part of
// exactly exponent + 1 digits.

namespace vorla {

// Y of the proof as computed, and the settled exponent, whose row of the table says what
// decides the digits.
struct RoundedValue {
  wide::UInt128 y;
  int exponent = 0;
};

namespace exactDigitsSteps {

using wide::UInt128;

inline constexpr std::size_t lastRoundingIndex = 12;  // fixed notation's q = 6

// T x 10^k for each k, a fraction near one half, truncated to units of 2^-64. The double T is
// t x 2^f, so that T x 10^k = t x 5^k x 2^(f + k): t x 5^k fits 128 bits for k <= 12.
inline constexpr std::array<std::uint64_t, lastRoundingIndex + 1> halvesInLastPlace = [] {
  std::array<std::uint64_t, lastRoundingIndex + 1> halves{};
  std::uint64_t fives = 1;
  for (std::size_t k = 0; k < halves.size(); ++k, fives *= 5) {
    const auto bits = std::bit_cast<std::uint64_t>(roundingHalves[k]);
    const std::uint64_t t = (bits & ((std::uint64_t{1} << 52) - 1)) | std::uint64_t{1} << 52;
    const int shift = static_cast<int>(bits >> 52) - 1075 + static_cast<int>(k) + 64;
    const UInt128 product = wide::multiply(t, fives);
    halves[k] =
        shift >= 0 ? wide::shiftLeft(product, shift).low : wide::shiftRight(product, -shift).low;
  }
  return halves;
}();

inline constexpr int largestExactPower = 27;

// What the digits of the values of one settled exponent q are computed with: 10^p for p = 6
// (fixed notation) or 6 - q, the shift that brings the product of a significand with it to
// units of 2^-64, T x 10^k, the margin (in units of 2^-64), and 10^k and 10^(k+1), below which
// the first digit would be 0 and from which the rounding add carried. The margin is the one of
// rounded powers unless the estimate, q or q + 1, is within 27 either way.
struct Scale {
  std::uint64_t power = 0;
  int shift = 0;  // less the binary exponent of the value
  bool fixed = false;
  std::uint64_t half = 0;
  std::uint64_t margin = 0;
  std::uint64_t firstDigitFrom = 0;
  std::uint64_t carryFrom = 0;
};

inline constexpr int lowestSettledExponent = settledExponent::lowestEstimate - 1;
inline constexpr int highestSettledExponent = settledExponent::highestEstimate;

inline constexpr std::array<Scale, highestSettledExponent - lowestSettledExponent + 1> scales = [] {
  std::array<Scale, highestSettledExponent - lowestSettledExponent + 1> table{};
  for (int q = lowestSettledExponent; q <= highestSettledExponent; ++q) {
    const bool fixed = q >= -4 && q <= 6;
    const auto k = static_cast<std::size_t>(fixed ? q + 6 : 6);
    const TruncatedPower& power = truncatedPowerOfTen(fixed ? 6 : 6 - q);
    const bool exactPower = q >= -largestExactPower && q <= largestExactPower;
    table[static_cast<std::size_t>(q - lowestSettledExponent)] = {
        power.significand,
        -(power.exponent + 1),
        fixed,
        halvesInLastPlace[k],
        (exactPower ? 192 : 8192) * integerPowersOfTen[k] + 3,
        integerPowersOfTen[k],
        integerPowersOfTen[k + 1]};
  }
  return table;
}();

// Y of v = significand x 2^(binaryExponent - 63), the significand's top bit set, of the double
// with the given bits, and its settled exponent.
inline RoundedValue roundedValueOf(std::uint64_t significand, int binaryExponent, int exponent) {
  const Scale& scale = scales[static_cast<std::size_t>(exponent - lowestSettledExponent)];
  // Y = v x 10^p + T x 10^k in 64.64 fixed point: the significand's product with the power,
  // shifted down to units of 2^-64 (by 19 to 58 places).
  const UInt128 product = wide::multiply(significand, scale.power);
  const int shift = scale.shift - binaryExponent;
  const UInt128 y =
      wide::add({product.high >> shift, product.high << (64 - shift) | product.low >> shift},
                {0, scale.half});
  return {y, exponent};
}

}  // namespace exactDigitsSteps

// The digits of a value from its rounded value, decided where it lies farther than the margin
// from every boundary.
inline FormatDigits digitsOf(RoundedValue value) {
  using namespace exactDigitsSteps;
  const Scale& scale = scales[static_cast<std::size_t>(value.exponent - lowestSettledExponent)];
  const std::uint64_t integer = value.y.high;
  const std::uint64_t fraction = value.y.low;
  const bool carry = integer >= scale.carryFrom;
  const bool justAbove = fraction <= scale.margin;
  const bool justBelow = fraction >= 0 - scale.margin;
  FormatDigits result{integer, value.exponent + static_cast<int>(carry), scale.fixed, false};
  if (carry && !scale.fixed) {
    // The carry's division by 10: the boundaries are the multiples of 10.
    const std::uint64_t units = integer % 10;
    result.digits = integer / 10;
    result.decided = !((units == 0 && justAbove) || (units == 9 && justBelow));
  } else {
    result.decided = !(justAbove || justBelow);
  }
  result.decided &= integer >= scale.firstDigitFrom;
  return result;
}

// The margin within which digitsOf leaves the value undecided, in units of 2^-64.
inline std::uint64_t marginOf(RoundedValue value) {
  using namespace exactDigitsSteps;
  return scales[static_cast<std::size_t>(value.exponent - lowestSettledExponent)].margin;
}

// For a normal positive double.
inline RoundedValue roundedValueOf(double magnitude) {
  const auto bits = std::bit_cast<std::uint64_t>(magnitude);
  return exactDigitsSteps::roundedValueOf(bits << 11 | std::uint64_t{1} << 63,
                                          static_cast<int>(bits >> 52) - 1023,
                                          settledDecimalExponentOfNormal(bits));
}

inline FormatDigits exactDigits(double magnitude) {
  const auto bits = std::bit_cast<std::uint64_t>(magnitude);
  const auto field = static_cast<int>(bits >> 52);
  if (static_cast<unsigned>(field - 1) < 0x7fe) [[likely]] {
    return digitsOf(roundedValueOf(magnitude));
  }
  // Zero, infinities, NaNs, and a sign bit where none belongs.
  if (bits == 0 || field >= 0x7ff) return {};
  // A subnormal value, normalised.
  const int leadingZeros = std::countl_zero(bits);
  const int binaryExponent = -1074 + 63 - leadingZeros;
  return digitsOf(exactDigitsSteps::roundedValueOf(
      bits << leadingZeros, binaryExponent,
      settledDecimalExponent(bits, estimateDecimalExponent(binaryExponent))));
}

}  // namespace vorla
