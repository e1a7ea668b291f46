// The quotient of two extended values, rounded once, and a divisor made ready for many
// divisions.
#pragma once

#include <bit>
#include <cstdint>

#include "textconv/numberText/binary/wideInteger.hpp"
#include "textconv/numberText/extended/packing.hpp"
#include "textconv/numberText/extended/rounding.hpp"
#include "textconv/numberText/extended/type.hpp"

namespace vorla {

// Dividing by it gives the same bits as dividing by its value, with a multiplication by the
// reciprocal of its significand in place of the slower 128-bit division.
class ExtendedDivisor {
 public:
  constexpr ExtendedDivisor() = default;
  constexpr explicit ExtendedDivisor(Extended divisor)
      : divisor_(divisor),
        reciprocal_(divisor.isZero() || divisor.isNaN() || divisor.isInfinite()
                        ? 0
                        : wide::reciprocal(divisor.significandBits()
                                           << std::countl_zero(divisor.significandBits()))) {}
  [[nodiscard]] constexpr Extended value() const { return divisor_; }
  friend constexpr Extended operator/(Extended a, const ExtendedDivisor& b);

 private:
  Extended divisor_;
  std::uint64_t reciprocal_ = 0;
};

namespace detail {

// The result where an operand is a NaN, an infinity or a zero; false where both are finite
// and non-zero.
constexpr bool divideSpecial(Extended a, Extended b, Extended& result) {
  const bool negative = a.isNegative() != b.isNegative();
  if (a.isNaN()) return result = quieted(a), true;
  if (b.isNaN()) return result = quieted(b), true;
  if (a.isInfinite())
    return result = b.isInfinite() ? indefinite() : signedInfinity(negative), true;
  if (b.isInfinite()) return result = signedZero(negative), true;
  if (b.isZero()) return result = a.isZero() ? indefinite() : signedInfinity(negative), true;
  if (a.isZero()) return result = signedZero(negative), true;
  return false;
}

// The quotient of two finite non-zero values, from the significands' 64-bit quotient and the
// remainder. Rounding needs only whether the remainder is none, below, at or above half the
// divisor.
template <typename Divide>
constexpr Extended divideFinite(Unpacked x, Unpacked y, Divide divide) {
  // The dividend is placed so that the quotient has exactly 64 bits. Which way depends on the
  // data, so it is done without a branch, as is what the remainder says about rounding.
  const auto larger = static_cast<std::uint64_t>(x.significand >= y.significand);
  const UInt128 dividend{x.significand >> larger, x.significand << 63 & (0 - larger)};
  const wide::Division division = divide(dividend, y.significand);
  // The remainder as none, below, at or above half the divisor: 0, 1, 2^63 or 2^63 + 1.
  const std::uint64_t remainder = division.remainder;
  const std::uint64_t toNext = y.significand - remainder;
  const auto some = static_cast<std::uint64_t>(remainder != 0);
  const std::uint64_t rest = (some & static_cast<std::uint64_t>(remainder != toNext)) |
                             (some & static_cast<std::uint64_t>(remainder >= toNext)) << 63;
  return roundToExtended(x.negative != y.negative,
                         x.exponent - y.exponent - 1 + static_cast<std::int32_t>(larger),
                         {division.quotient, rest});
}

}  // namespace detail

constexpr Extended operator/(Extended a, Extended b) {
  using namespace detail;
  if (bothNormal(a, b)) [[likely]]
    return divideFinite(unpackNormal(a), unpackNormal(b), wide::divide);
  Extended special;
  if (divideSpecial(a, b, special)) return special;
  return divideFinite(unpack(a), unpack(b), wide::divide);  // subnormals
}

constexpr Extended operator/(Extended a, const ExtendedDivisor& b) {
  using namespace detail;
  const auto byReciprocal = [&b](UInt128 n, std::uint64_t d) {
    return wide::divideByReciprocal(n, d, b.reciprocal_);
  };
  if (bothNormal(a, b.divisor_)) [[likely]] {
    return divideFinite(unpackNormal(a), unpackNormal(b.divisor_), byReciprocal);
  }
  Extended special;
  if (divideSpecial(a, b.divisor_, special)) return special;
  return divideFinite(unpack(a), unpack(b.divisor_), byReciprocal);
}

}  // namespace vorla
