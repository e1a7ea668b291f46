// Rounding, to nearest with ties to even. roundToNearestEven is the rule itself, and every
// rounding in the arithmetic goes through it: roundToExtended for the exact result of an
// operation, with the exponent's range (subnormals and overflow); shiftRightRounded for the
// fewer bits of a double; and the digit steps' fixed-point product (fixedPoint.hpp).
#pragma once

#include <cstdint>

#include "textconv/numberText/binary/wideInteger.hpp"
#include "textconv/numberText/extended/encoding.hpp"
#include "textconv/numberText/extended/packing.hpp"
#include "textconv/numberText/extended/type.hpp"

namespace vorla::detail {

using wide::UInt128;

// The 64 bits kept of a significand whose leading bit is at the top of its upper half, rounded
// to nearest with ties to even on the lower half; carry is set where that overflowed them.
struct Rounded {
  std::uint64_t kept = 0;
  bool carry = false;
};

// Which way a result rounds depends on its data, so the decision is made without a branch,
// which would be mispredicted half of the time.
constexpr Rounded roundToNearestEven(UInt128 significand) {
  const std::uint64_t half = std::uint64_t{1} << 63;
  const std::uint64_t up = static_cast<std::uint64_t>(significand.low > half) |
                           (static_cast<std::uint64_t>(significand.low == half) & significand.high);
  const std::uint64_t kept = significand.high + (up & 1);
  return {kept, (up & 1) != 0 && kept == 0};
}

// x >> count, rounded; count >= 1.
constexpr std::uint64_t shiftRightRounded(std::uint64_t x, int count) {
  if (count > 64) return 0;  // below half of the lowest unit
  const UInt128 placed = count == 64 ? UInt128{0, x} : UInt128{x >> count, x << (64 - count)};
  return roundToNearestEven(placed).kept;
}

// A product of two significands, or a sum of two halved ones, has its leading bit at one of
// the top two places: moved to the top without a branch, for the same reason.
constexpr UInt128 normaliseTopTwo(UInt128 significand, std::int32_t& exponent) {
  const auto shift = static_cast<int>(1 - (significand.high >> 63));
  exponent -= shift;
  return {significand.high << shift | (significand.low >> 63 & static_cast<std::uint64_t>(shift)),
          significand.low << shift};
}

// Below the smallest normal exponent the significand is first shifted down to it: what the
// shift loses survives as the sticky bit, so the result is rounded once, at its own place.
constexpr Extended roundToSubnormal(bool negative, int biased, UInt128 significand) {
  const Rounded rounded = roundToNearestEven(wide::shiftRightSticky(significand, 1 - biased));
  // A subnormal that rounded up to the smallest normal value takes the normal exponent.
  return pack(negative, rounded.kept >= integerBit ? 1 : 0, rounded.kept);
}

// Where an operation's result is rounded to the format. The exact result is
// significand x 2^(exponent - 127), with significand non-zero, or stands for a value whose
// lowest bit records that further bits, all lost, were set. It is normalised, shifted down
// into the subnormal range where it is that small, rounded to 64 bits, and becomes infinity
// where it is too large.
constexpr Extended roundToExtended(bool negative, std::int32_t exponent, UInt128 significand) {
  int biased = exponent + extendedExponentBias;
  if ((significand.high & integerBit) == 0) {
    const int leadingZeros = wide::countLeadingZeros(significand);
    significand = wide::shiftLeft(significand, leadingZeros);
    biased -= leadingZeros;
  }
  if (biased <= 0) [[unlikely]]
    return roundToSubnormal(negative, biased, significand);
  Rounded rounded = roundToNearestEven(significand);
  if (rounded.carry) {  // carried into a new binade
    rounded.kept = integerBit;
    ++biased;
  }
  if (biased >= extendedExponentField) return signedInfinity(negative);
  return pack(negative, biased, rounded.kept);
}

}  // namespace vorla::detail
