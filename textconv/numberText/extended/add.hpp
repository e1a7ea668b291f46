// The sum of two extended values (and so their difference), rounded once.
#pragma once

#include <cstdint>
#include <utility>

#include "textconv/numberText/binary/wideInteger.hpp"
#include "textconv/numberText/extended/packing.hpp"
#include "textconv/numberText/extended/rounding.hpp"
#include "textconv/numberText/extended/type.hpp"

namespace vorla {
namespace detail {

// The sum of two finite non-zero values.
constexpr Extended addFinite(Unpacked x, Unpacked y) {
  if (y.exponent > x.exponent || (y.exponent == x.exponent && y.significand > x.significand)) {
    std::swap(x, y);
  }
  // One bit of headroom for a carry; the smaller operand keeps a sticky bit of what it loses.
  const UInt128 larger{x.significand >> 1, x.significand << 63};
  const UInt128 smaller = wide::shiftRightSticky({y.significand, 0}, x.exponent - y.exponent + 1);
  if (x.negative == y.negative) {
    std::int32_t exponent = x.exponent + 1;
    const UInt128 sum = normaliseTopTwo(wide::add(larger, smaller), exponent);
    return roundToExtended(x.negative, exponent, sum);
  }
  const UInt128 difference = wide::subtract(larger, smaller);
  if (difference == UInt128{}) return Extended();  // an exact cancellation is +0
  return roundToExtended(x.negative, x.exponent + 1, difference);
}

// NaNs, infinities, zeros, and subnormal operands.
constexpr Extended addSpecial(Extended a, Extended b) {
  if (a.isNaN()) return quieted(a);
  if (b.isNaN()) return quieted(b);
  if (a.isInfinite()) return b.isInfinite() && a.isNegative() != b.isNegative() ? indefinite() : a;
  if (b.isInfinite()) return b;
  if (a.isZero()) return b.isZero() ? signedZero(a.isNegative() && b.isNegative()) : b;
  if (b.isZero()) return a;
  return addFinite(unpack(a), unpack(b));
}

}  // namespace detail

constexpr Extended operator+(Extended a, Extended b) {
  using namespace detail;
  if (bothNormal(a, b)) [[likely]]
    return addFinite(unpackNormal(a), unpackNormal(b));
  return addSpecial(a, b);
}

}  // namespace vorla
