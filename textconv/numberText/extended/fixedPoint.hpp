// The product that the number formatter's digit steps take of a fraction held in fixed point:
// ten times it, rounded as the format rounds it.
#pragma once

#include <bit>
#include <cstdint>

#include "textconv/numberText/binary/wideInteger.hpp"
#include "textconv/numberText/extended/rounding.hpp"
#include "textconv/numberText/extended/type.hpp"

namespace vorla {

// Ten times a fraction in units of 2^-64, rounded to 64 significant bits, the lowest 63 places
// below the leading one, as an extended product is. The result is below 10, so it is a
// FixedPoint again; where no bit of the fraction lies below 2^-61 it is exact.
constexpr FixedPoint timesTenRounded(std::uint64_t fraction) {
  using namespace detail;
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

}  // namespace vorla
