// Decimal digits of a mantissa below 10, as the number formatter takes them one step at a
// time in the format: digit = the mantissa truncated; mantissa = (mantissa - digit) x 10.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

#include "textconv/extended/extended.hpp"

namespace vorla {
namespace extendedArithmetic {

inline constexpr std::array<std::uint64_t, 20> powerOfTen64 = [] {
  std::array<std::uint64_t, 20> powers{1};
  for (std::size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 10;
  return powers;
}();

// A value below 10 as its integer part and its fraction in units of 2^-64. That holds every
// value the digit steps meet exactly: a mantissa in [1, 10) has no bit below 2^-63, and ten
// times such a fraction none below 2^-63 either.
struct FixedPoint {
  std::uint64_t integer = 0;
  std::uint64_t fraction = 0;
};

// Ten times a fraction, rounded as the format rounds it: to 64 significant bits, the lowest
// 63 places below the leading one.
constexpr FixedPoint timesTenRounded(std::uint64_t fraction) {
  const UInt128 product = wide::multiply(fraction, 10);
  // Where the integer part is 0, the product is even in these units, so rounding at their
  // second place, as for a leading 1, changes nothing: no branch is needed for it.
  const int lead = 63 - std::countl_zero(product.high | 1);
  const int shift = 63 - lead;
  const Rounded rounded = roundToNearestEven(
      {product.high << shift | product.low >> (64 - shift), product.low << shift});
  if (rounded.carry) return {std::uint64_t{2} << lead, 0};  // up to the next power of two
  return {rounded.kept >> shift, rounded.kept << (lead + 1)};
}

}  // namespace extendedArithmetic

// The count (1 to 19) digits of a non-negative mantissa below 10 that count such steps take,
// as one number, the first digit highest.
constexpr std::uint64_t takeDigits(Extended mantissa, int count) {
  using namespace extendedArithmetic;
  std::uint64_t digits = 0;
  // Below one half, the fraction would not fit the units; such a mantissa, which the estimate
  // of the decimal exponent can leave for the smallest values, takes ordinary steps to 0.5.
  for (; count > 0 && mantissa.binaryExponent() < -1; --count) {
    if (mantissa.isZero()) return digits * powerOfTen64[count];
    digits *= 10;
    mantissa = mantissa * Extended::fromInteger(10);
  }
  if (count == 0) return digits;
  const Unpacked m = unpack(mantissa);
  digits = digits * 10 + (m.exponent < 0 ? 0 : m.significand >> (63 - m.exponent));
  std::uint64_t fraction = m.exponent < 0 ? m.significand : m.significand << (m.exponent + 1);
  int left = count - 1;
  // Once no bit of the fraction lies below 2^-61, no product loses one: x 10 moves the lowest
  // bit up by one place, and a product below 10 keeps bits down to 2^-60. From there the steps
  // are exact, and all the remaining digits come from one product with a power of ten.
  while (left > 0 && fraction != 0 && std::countr_zero(fraction) < 3) {
    const FixedPoint product = timesTenRounded(fraction);
    digits = digits * 10 + product.integer;
    fraction = product.fraction;
    --left;
  }
  return digits * powerOfTen64[left] + wide::multiply(fraction, powerOfTen64[left]).high;
}

}  // namespace vorla
