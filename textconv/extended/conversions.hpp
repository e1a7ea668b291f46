// Conversions between the extended format and doubles and integers.
#pragma once

#include <bit>
#include <cstdint>
#include <limits>

#include "textconv/extended/encoding.hpp"
#include "textconv/extended/packing.hpp"
#include "textconv/extended/rounding.hpp"
#include "textconv/extended/type.hpp"

namespace vorla {

constexpr Extended Extended::fromDouble(double value) {
  using namespace extendedArithmetic;
  const auto bits = std::bit_cast<std::uint64_t>(value);
  const bool negative = (bits >> 63) != 0;
  const int biased = static_cast<int>((bits >> 52) & 0x7ff);
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  if (biased == 0x7ff) {
    return fraction == 0 ? signedInfinity(negative)
                         : pack(negative, exponentField, integerBit | quietBit | fraction << 11);
  }
  if (biased == 0) {
    if (fraction == 0) return signedZero(negative);
    // A subnormal double, fraction x 2^-1074, is a normal extended value.
    const int shift = std::countl_zero(fraction);
    return pack(negative, -1074 + 63 - shift + exponentBias, fraction << shift);
  }
  return pack(negative, biased - 1023 + exponentBias, (integerBit >> 11 | fraction) << 11);
}

constexpr Extended Extended::fromInteger(std::int32_t value) {
  using namespace extendedArithmetic;
  if (value == 0) return Extended();
  const std::uint64_t magnitude =
      value < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(value) : std::uint64_t(value);
  const int shift = std::countl_zero(magnitude);
  return pack(value < 0, 63 - shift + exponentBias, magnitude << shift);
}

constexpr Extended Extended::fromUnsigned(std::uint64_t value) {
  using namespace extendedArithmetic;
  if (value == 0) return Extended();
  const int shift = std::countl_zero(value);
  return pack(false, 63 - shift + exponentBias, value << shift);
}

constexpr double Extended::toDouble() const {
  using namespace extendedArithmetic;
  const std::uint64_t sign = isNegative() ? std::uint64_t{1} << 63 : 0;
  // The common case first: a normal value within the normal doubles.
  const int exponent = biasedExponent() - exponentBias;
  if (exponent >= -1022 && exponent <= 1023 && significand_ >= integerBit) [[likely]] {
    const std::uint64_t rounded = shiftRightRounded(significand_, 11);
    return std::bit_cast<double>(sign | ((std::uint64_t(exponent + 1022) << 52) + rounded));
  }
  if (isNaN()) return std::numeric_limits<double>::quiet_NaN();
  if (isInfinite()) return std::bit_cast<double>(sign | std::uint64_t{0x7ff} << 52);
  if (isZero()) return std::bit_cast<double>(sign);
  const Unpacked x = unpack(*this);
  if (x.exponent > 1023) return std::bit_cast<double>(sign | std::uint64_t{0x7ff} << 52);
  // The rounded significand is added onto the exponent field one below its own, so that the
  // leading bit, or a carry of the rounding into a new binade, or from the subnormal range into
  // the normal one, or from the largest double into infinity, lands in the exponent by itself.
  if (x.exponent >= -1022) {
    const std::uint64_t rounded = shiftRightRounded(x.significand, 11);
    return std::bit_cast<double>(sign | ((std::uint64_t(x.exponent + 1022) << 52) + rounded));
  }
  return std::bit_cast<double>(sign | shiftRightRounded(x.significand, 11 - 1022 - x.exponent));
}

constexpr std::int64_t Extended::truncateToInteger() const {
  using namespace extendedArithmetic;
  constexpr std::int64_t indefinite = std::numeric_limits<std::int64_t>::min();
  if (isNaN() || isInfinite()) return indefinite;
  if (isZero()) return 0;
  const Unpacked x = unpack(*this);
  if (x.exponent < 0) return 0;
  if (x.exponent >= 63) return indefinite;  // -2^63 itself is the same bits
  const auto magnitude = static_cast<std::int64_t>(x.significand >> (63 - x.exponent));
  return x.negative ? -magnitude : magnitude;
}

constexpr int Extended::binaryExponent() const {
  using namespace extendedArithmetic;
  if (biasedExponent() != 0 && biasedExponent() != exponentField && significand_ >= integerBit) {
    return biasedExponent() - exponentBias;
  }
  if (isZero()) return std::numeric_limits<int>::min();
  if (isNaN() || isInfinite()) return std::numeric_limits<int>::max();
  return unpack(*this).exponent;
}

}  // namespace vorla
