// Step 6 of the scaling algorithm (scalingDigits.hpp): the decimal digits of a mantissa below
// 10, each taken as digit = the mantissa truncated; mantissa = (mantissa - digit) x 10, every
// product rounded to the format.
#pragma once

#include <bit>
#include <cstdint>

#include "textconv/contract/precondition.hpp"
#include "textconv/numberText/binary/integerPowersOfTen.hpp"
#include "textconv/numberText/binary/wideInteger.hpp"
#include "textconv/numberText/extended/extended.hpp"
#include "textconv/numberText/extended/fixedPoint.hpp"

namespace vorla {

// The count (1 to 19) digits of a non-negative mantissa below 10 that count such steps take,
// as one number, the first digit highest. A mantissa in [1, 10) has no bit below 2^-63, and
// ten times such a fraction none below 2^-63 either, so the steps are taken in fixed point.
constexpr std::uint64_t takeDigits(Extended mantissa, int count) {
  VORLA_PRECONDITION(count >= 1 && count <= 19);
  VORLA_PRECONDITION(!mantissa.isNegative() && mantissa < Extended::fromInteger(10));
  std::uint64_t digits = 0;
  // Below one half, the fraction would not fit the units; such a mantissa, which the estimate
  // of the decimal exponent can leave for the smallest values, takes ordinary steps to 0.5.
  for (; count > 0 && mantissa.binaryExponent() < -1; --count) {
    if (mantissa.isZero()) return digits * integerPowersOfTen[static_cast<std::size_t>(count)];
    digits *= 10;
    mantissa = mantissa * Extended::fromInteger(10);
  }
  if (count == 0) return digits;
  const FixedPoint m = mantissa.toFixedPoint();
  digits = digits * 10 + m.integer;
  std::uint64_t fraction = m.fraction;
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
  const std::uint64_t power = integerPowersOfTen[static_cast<std::size_t>(left)];
  return digits * power + wide::multiply(fraction, power).high;
}

}  // namespace vorla
