// Conversions between the extended format and doubles and integers.
#pragma once

#include <bit>
#include <cstdint>
#include <limits>

#include "textconv/contract/precondition.hpp"
#include "textconv/numberText/binary/binary64.hpp"
#include "textconv/numberText/extended/encoding.hpp"
#include "textconv/numberText/extended/packing.hpp"
#include "textconv/numberText/extended/rounding.hpp"
#include "textconv/numberText/extended/type.hpp"

namespace vorla {

constexpr Extended Extended::fromDouble(double value) {
  using namespace detail;
  // The double's fraction lies below the extended significand's top bits by this many places.
  constexpr int widening = 63 - binary64::fractionBits;
  const auto bits = std::bit_cast<std::uint64_t>(value);
  const bool negative = (bits & binary64::signBit) != 0;
  const int biased = binary64::exponentFieldOf(bits);
  const std::uint64_t fraction = bits & binary64::fractionMask;
  if (biased == binary64::exponentField) {
    return fraction == 0 ? signedInfinity(negative)
                         : pack(negative, extendedExponentField,
                                integerBit | quietBit | fraction << widening);
  }
  if (biased == 0) {
    if (fraction == 0) return signedZero(negative);
    // A subnormal double, fraction x 2^-1074, is a normal extended value.
    const int shift = std::countl_zero(fraction);
    return pack(negative, binary64::lowestExponent + 63 - shift + extendedExponentBias,
                fraction << shift);
  }
  return pack(negative, biased - binary64::exponentBias + extendedExponentBias,
              (binary64::leadingBit | fraction) << widening);
}

constexpr Extended Extended::fromInteger(std::int32_t value) {
  using namespace detail;
  if (value == 0) return Extended();
  const std::uint64_t magnitude =
      value < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(value) : std::uint64_t(value);
  const int shift = std::countl_zero(magnitude);
  return pack(value < 0, 63 - shift + extendedExponentBias, magnitude << shift);
}

constexpr Extended Extended::fromUnsigned(std::uint64_t value) {
  using namespace detail;
  if (value == 0) return Extended();
  const int shift = std::countl_zero(value);
  return pack(false, 63 - shift + extendedExponentBias, value << shift);
}

constexpr double Extended::toDouble() const {
  using namespace detail;
  constexpr int narrowing = 63 - binary64::fractionBits;
  constexpr std::uint64_t infinityBits = std::uint64_t{binary64::exponentField}
                                         << binary64::fractionBits;
  const std::uint64_t sign = isNegative() ? binary64::signBit : 0;
  // The rounded significand is added onto the exponent field one below its own, so that the
  // leading bit, or a carry of the rounding into a new binade, or from the subnormal range into
  // the normal one, or from the largest double into infinity, lands in the exponent by itself.
  const auto placed = [sign](int exponent, std::uint64_t rounded) {
    return std::bit_cast<double>(
        sign | ((std::uint64_t(exponent + binary64::exponentBias - 1) << binary64::fractionBits) +
                rounded));
  };
  // The common case first: a normal value within the normal doubles.
  const int exponent = biasedExponent() - extendedExponentBias;
  if (exponent >= binary64::lowestNormalExponent && exponent <= binary64::highestExponent &&
      significand_ >= integerBit) [[likely]] {
    return placed(exponent, shiftRightRounded(significand_, narrowing));
  }
  if (isNaN()) return std::numeric_limits<double>::quiet_NaN();
  if (isInfinite()) return std::bit_cast<double>(sign | infinityBits);
  if (isZero()) return std::bit_cast<double>(sign);
  const Unpacked x = unpack(*this);
  if (x.exponent > binary64::highestExponent) return std::bit_cast<double>(sign | infinityBits);
  if (x.exponent >= binary64::lowestNormalExponent) {
    return placed(x.exponent, shiftRightRounded(x.significand, narrowing));
  }
  return std::bit_cast<double>(
      sign |
      shiftRightRounded(x.significand, narrowing + binary64::lowestNormalExponent - x.exponent));
}

constexpr int Extended::binaryExponent() const {
  using namespace detail;
  if (biasedExponent() != 0 && biasedExponent() != extendedExponentField &&
      significand_ >= integerBit) {
    return biasedExponent() - extendedExponentBias;
  }
  if (isZero()) return std::numeric_limits<int>::min();
  if (isNaN() || isInfinite()) return std::numeric_limits<int>::max();
  return unpack(*this).exponent;
}

constexpr FixedPoint Extended::toFixedPoint() const {
  using namespace detail;
  VORLA_PRECONDITION(!isNegative() && binaryExponent() >= -1 && binaryExponent() <= 3);
  const Unpacked x = unpack(*this);
  if (x.exponent < 0) return {0, x.significand};
  return {x.significand >> (63 - x.exponent), x.significand << (x.exponent + 1)};
}

}  // namespace vorla
