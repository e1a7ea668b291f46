// The digits that the number format writes for a positive finite double, computed from the
// double's exact value in 64-bit integer arithmetic instead of by the scaling algorithm's
// steps. Where the value lies so near a rounding boundary that those steps' rounding errors
// could decide which side they come out on (exact ties among them), the digits are left
// undecided, for the scaling algorithm to write. Why the digits decided are that algorithm's,
// and with what margins: exactDigitsProof.hpp.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

#include "textconv/contract/precondition.hpp"
#include "textconv/numberText/binary/binary64.hpp"
#include "textconv/numberText/binary/integerPowersOfTen.hpp"
#include "textconv/numberText/binary/wideInteger.hpp"
#include "textconv/numberText/exact/exactDigitsProof.hpp"
#include "textconv/numberText/exact/settledDecimalExponent.hpp"
#include "textconv/numberText/exact/truncatedPowersOfTen.hpp"
#include "textconv/numberText/rules/decimalExponent.hpp"
#include "textconv/numberText/rules/notation.hpp"
#include "textconv/numberText/rules/roundingHalves.hpp"
#include "textconv/numberText/text/formatDigits.hpp"

namespace vorla {

// Y of the proof as computed, and the settled exponent, whose row of the table says what
// decides the digits.
struct RoundedValue {
  wide::UInt128 y;
  int exponent = 0;
};

// The fractions of rounded values that lie farther than a margin from both ends, 0 and 1:
// where a rounded value's fraction is one of them, so is every integer. Told by one subtraction
// and one comparison.
class ClearFractions {
 public:
  ClearFractions() = default;
  constexpr explicit ClearFractions(std::uint64_t margin)
      : from_(margin + 1), count_(0 - 2 * margin - 1) {}
  [[nodiscard]] constexpr bool contain(std::uint64_t fraction) const {
    return fraction - from_ < count_;
  }
  // The greatest of them.
  [[nodiscard]] constexpr std::uint64_t last() const { return from_ + count_ - 1; }

 private:
  std::uint64_t from_ = 0;   // the least
  std::uint64_t count_ = 0;  // of them, from there up
};

namespace detail {

using wide::UInt128;

// T x 10^k for each k of fixed notation (and so of exponent notation too), a fraction near one
// half, truncated to units of 2^-64. The double T is t x 2^f, so that
// T x 10^k = t x 5^k x 2^(f + k): t x 5^k fits 128 bits for these k.
inline constexpr std::array<std::uint64_t, notation::highestFixedRoundingIndex + 1>
    halvesInLastPlace = [] {
      std::array<std::uint64_t, notation::highestFixedRoundingIndex + 1> halves{};
      std::uint64_t fives = 1;
      for (std::size_t k = 0; k < halves.size(); ++k, fives *= 5) {
        const auto bits = std::bit_cast<std::uint64_t>(roundingHalves[k]);
        const std::uint64_t t = (bits & binary64::fractionMask) | binary64::leadingBit;
        const int f =
            binary64::exponentFieldOf(bits) - binary64::exponentBias - binary64::fractionBits;
        const int shift = f + static_cast<int>(k) + 64;
        const UInt128 product = wide::multiply(t, fives);
        halves[k] = shift >= 0 ? wide::shiftLeft(product, shift).low
                               : wide::shiftRight(product, -shift).low;
      }
      return halves;
    }();
static_assert(notation::precision <= notation::highestFixedRoundingIndex);

// What the digits of the values of one settled exponent q are computed with: 10^p for
// p = precision (fixed notation) or precision - q, the shift that brings the product of a
// significand with it to units of 2^-64, T x 10^k, the margin (in units of 2^-64), and 10^k and
// 10^(k+1), below which the first digit would be 0 and from which the rounding add carried.
// The margin is the one of exact powers where |q| is within largestExactPower: then the
// estimate, q or q + 1, is too.
struct Scale {
  std::uint64_t power = 0;
  int shift = 0;  // less the binary exponent of the value
  bool fixed = false;
  std::uint64_t half = 0;
  std::uint64_t margin = 0;
  std::uint64_t firstDigitFrom = 0;
  std::uint64_t carryFrom = 0;
};

inline constexpr int lowestSettledExponent = lowestEstimate - 1;
inline constexpr int highestSettledExponent = highestEstimate;

inline constexpr std::array<Scale, highestSettledExponent - lowestSettledExponent + 1> scales = [] {
  using namespace exactDigitsProof;
  std::array<Scale, highestSettledExponent - lowestSettledExponent + 1> table{};
  for (int q = lowestSettledExponent; q <= highestSettledExponent; ++q) {
    const bool fixed = notation::isFixed(q);
    const auto k = static_cast<std::size_t>(notation::roundingIndex(q));
    const TruncatedPower& power =
        truncatedPowerOfTen(fixed ? notation::precision : notation::precision - q);
    const bool exactPower = q >= -largestExactPower && q <= largestExactPower;
    table[static_cast<std::size_t>(q - lowestSettledExponent)] = {
        power.significand,
        -(power.exponent + 1),
        fixed,
        halvesInLastPlace[k],
        (exactPower ? marginWithExactPowers : marginWithRoundedPowers) * integerPowersOfTen[k] +
            marginUnscaled,
        integerPowersOfTen[k],
        integerPowersOfTen[k + 1]};
  }
  return table;
}();

inline const Scale& scaleOf(int exponent) {
  VORLA_PRECONDITION(exponent >= lowestSettledExponent && exponent <= highestSettledExponent);
  return scales[static_cast<std::size_t>(exponent - lowestSettledExponent)];
}

// Y = v x 10^p + T x 10^k in 64.64 fixed point, for v = significand x 2^(binaryExponent - 63),
// the significand's top bit set: its product with the scale's power, shifted down to units of
// 2^-64 by shift = scale.shift - binaryExponent places (19 to 58).
inline UInt128 roundedValueWith(const Scale& scale, int shift, std::uint64_t significand) {
  return wide::add(wide::shiftRightBelow64(wide::multiply(significand, scale.power), shift),
                   {0, scale.half});
}

// Y of v = significand x 2^(binaryExponent - 63), the significand's top bit set, and its
// settled exponent.
inline RoundedValue roundedValueOfSignificand(std::uint64_t significand, int binaryExponent,
                                              int exponent) {
  const Scale& scale = scaleOf(exponent);
  return {roundedValueWith(scale, scale.shift - binaryExponent, significand), exponent};
}

// The digits of a rounded value y where they are its integer part, decided where its fraction
// is clear of the margin: y has a first digit, and no carry or one in fixed notation, where one
// more digit is taken.
constexpr FormatDigits integerPartDigits(UInt128 y, int shownExponent, bool fixed,
                                         ClearFractions clear) {
  return {y.high, shownExponent, fixed, clear.contain(y.low)};
}

// After a carry in exponent notation, the digits are the integer part divided by 10, and the
// boundaries are the multiples of 10.
constexpr FormatDigits tenthDigits(UInt128 y, int shownExponent, std::uint64_t margin) {
  const std::uint64_t units = y.high % 10;
  const bool justAbove = y.low <= margin;
  const bool justBelow = y.low >= 0 - margin;
  return {y.high / 10, shownExponent, false,
          !((units == 0 && justAbove) || (units == 9 && justBelow))};
}

// The significand of a normal double's bits, sign included or not, with its top bit set.
constexpr std::uint64_t significandOfNormal(std::uint64_t bits) {
  constexpr int widening = 63 - binary64::fractionBits;
  return bits << widening | std::uint64_t{1} << 63;
}

}  // namespace detail

// The digits of a value from its rounded value, decided where it lies farther than the margin
// from every boundary.
inline FormatDigits decideDigits(RoundedValue value) {
  using namespace detail;
  const Scale& scale = scaleOf(value.exponent);
  const std::uint64_t integer = value.y.high;
  const bool carry = integer >= scale.carryFrom;
  const int shownExponent = value.exponent + static_cast<int>(carry);
  FormatDigits result =
      carry && !scale.fixed
          ? tenthDigits(value.y, shownExponent, scale.margin)
          : integerPartDigits(value.y, shownExponent, scale.fixed, ClearFractions(scale.margin));
  result.decided &= integer >= scale.firstDigitFrom;
  return result;
}

// The margin within which decideDigits leaves the value undecided, in units of 2^-64.
inline std::uint64_t marginOf(RoundedValue value) {
  return detail::scaleOf(value.exponent).margin;
}

// For a normal positive double.
inline RoundedValue roundedValueOf(double magnitude) {
  const auto bits = std::bit_cast<std::uint64_t>(magnitude);
  return detail::roundedValueOfSignificand(detail::significandOfNormal(bits),
                                           binary64::exponentFieldOf(bits) - binary64::exponentBias,
                                           settledDecimalExponentOfNormal(bits));
}

inline FormatDigits exactDigits(double magnitude) {
  const auto bits = std::bit_cast<std::uint64_t>(magnitude);
  // The exponent field with the sign bit above it: a normal positive double has it from 1 to
  // one below all ones.
  const auto field = static_cast<int>(bits >> binary64::fractionBits);
  if (static_cast<unsigned>(field - 1) < binary64::exponentField - 1) [[likely]] {
    return decideDigits(roundedValueOf(magnitude));
  }
  // Zero, infinities, NaNs, and a sign bit where none belongs.
  if (bits == 0 || field >= binary64::exponentField) return {};
  // A subnormal value, normalised.
  const int leadingZeros = std::countl_zero(bits);
  const int binaryExponent = binary64::lowestExponent + 63 - leadingZeros;
  return decideDigits(detail::roundedValueOfSignificand(
      bits << leadingZeros, binaryExponent,
      settledDecimalExponent(bits, estimateDecimalExponent(binaryExponent))));
}

}  // namespace vorla
