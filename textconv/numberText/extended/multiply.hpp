// The product of two extended values, rounded once.
#pragma once

#include <cstdint>

#include "textconv/numberText/binary/wideInteger.hpp"
#include "textconv/numberText/extended/packing.hpp"
#include "textconv/numberText/extended/rounding.hpp"
#include "textconv/numberText/extended/type.hpp"

namespace vorla {
namespace detail {

// The product of two finite non-zero values.
constexpr Extended multiplyFinite(Unpacked x, Unpacked y) {
  // A product of significands in units of 2^-63 is in units of 2^-126, while roundToExtended reads
  // units of 2^-127, hence the 1. For 1 x 1 the product is 2^126, so normaliseTopTwo shifts it up
  // once and the exponent returns to 0; for 1.5 x 1.5 it stays 1.
  std::int32_t exponent = x.exponent + y.exponent + 1;
  const UInt128 product = normaliseTopTwo(wide::multiply(x.significand, y.significand), exponent);
  return roundToExtended(x.negative != y.negative, exponent, product);
}

// NaNs, infinities, zeros, and subnormal operands.
constexpr Extended multiplySpecial(Extended a, Extended b) {
  const bool negative = a.isNegative() != b.isNegative();
  if (a.isNaN()) return quieted(a);
  if (b.isNaN()) return quieted(b);
  // Tested before the zeros, so that infinity times zero is indefinite rather than zero.
  if (a.isInfinite() || b.isInfinite()) {
    return a.isZero() || b.isZero() ? indefinite() : signedInfinity(negative);
  }
  if (a.isZero() || b.isZero()) return signedZero(negative);
  // unpack shifts a subnormal's leading bit to the top, which normaliseTopTwo relies on; a zero
  // has no such bit and must have returned by now.
  return multiplyFinite(unpack(a), unpack(b));
}

}  // namespace detail

constexpr Extended operator*(Extended a, Extended b) {
  using namespace detail;
  if (bothNormal(a, b)) [[likely]]
    return multiplyFinite(unpackNormal(a), unpackNormal(b));
  return multiplySpecial(a, b);
}

}  // namespace vorla
