// The order of two extended values, as IEEE comparisons see it.
#pragma once

#include "textconv/numberText/extended/encoding.hpp"
#include "textconv/numberText/extended/type.hpp"

namespace vorla {

constexpr Extended::Order Extended::compare(Extended a, Extended b) {
  using detail::extendedExponentField;
  using detail::extendedSignBit;
  // Magnitudes order as their (exponent field, significand) pairs, subnormals included; found
  // without a branch, since how two values compare is as unpredictable as the values.
  const auto magnitudeOrder = [](Extended x, Extended y) {
    const bool sameExponent = x.biasedExponent() == y.biasedExponent();
    const bool above = (x.biasedExponent() > y.biasedExponent()) |
                       (sameExponent & (x.significand_ > y.significand_));
    const bool below = (x.biasedExponent() < y.biasedExponent()) |
                       (sameExponent & (x.significand_ < y.significand_));
    return static_cast<Order>(static_cast<int>(above) - static_cast<int>(below));
  };
  // The common case first: two finite values without a sign.
  if (((a.signAndExponent_ | b.signAndExponent_) & extendedSignBit) == 0 &&
      a.biasedExponent() != extendedExponentField && b.biasedExponent() != extendedExponentField) {
    return magnitudeOrder(a, b);
  }
  if (a.isNaN() || b.isNaN()) return Order::unordered;
  if (a.isZero() && b.isZero()) return Order::equal;
  if (a.isNegative() != b.isNegative()) return a.isNegative() ? Order::less : Order::greater;
  return a.isNegative() ? magnitudeOrder(b, a) : magnitudeOrder(a, b);
}

}  // namespace vorla
