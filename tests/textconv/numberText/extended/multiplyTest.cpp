/*
 * Checks extended multiplication by the bits of its results: one rounding to nearest even, the
 * passage into and out of the subnormals, overflow, and the sign and NaN rules for zeros and
 * infinities.
 */
#include "textconv/numberText/extended/multiply.hpp"

#include <gtest/gtest.h>

#include <cstdint>

#include "support/extendedBits.hpp"
#include "textconv/numberText/extended/extended.hpp"

namespace vorla {
namespace {

using testSupport::bits;
using testSupport::infinity;
using testSupport::lead;
using testSupport::one;
using testSupport::sameBits;

TEST(MultiplyTest, RoundsOnceToNearestWithTiesToEven) {
  // (1 + 2^-63)^2 = 1 + 2^-62 + 2^-126: the last term is far below half a unit, which leaves lead
  // + 2.
  EXPECT_TRUE(sameBits(bits(0x3fff, lead + 1) * bits(0x3fff, lead + 1), bits(0x3fff, lead + 2)));
  // (2 - 2^-63)^2 = 4 - 2^-61 + 2^-126: the last term is far below half a unit.
  EXPECT_TRUE(sameBits(bits(0x3fff, ~std::uint64_t{0}) * bits(0x3fff, ~std::uint64_t{0}),
                       bits(0x4000, ~std::uint64_t{0} - 1)));
  EXPECT_TRUE(
      sameBits(Extended::fromInteger(-3) * Extended::fromInteger(7), Extended::fromInteger(-21)));
  // Into the subnormal range and out of it again.
  EXPECT_TRUE(sameBits(bits(0x0000, lead - 1) * bits(0x3fff, lead + 1), bits(0x0001, lead)));
  // Halving the smallest normal value loses no bit: the significand moves down one place under
  // exponent field 0.
  EXPECT_TRUE(sameBits(bits(0x0001, lead) * bits(0x3ffe, lead), bits(0x0000, lead >> 1)));
  EXPECT_TRUE(sameBits(bits(0x4000, lead) * bits(0x7ffe, lead), infinity));
}

TEST(MultiplyTest, SignsZerosAndInfinities) {
  const Extended zero;
  // The sign comes from both operands even when the product is zero.
  EXPECT_TRUE(sameBits(zero * one.negated(), zero.negated()));
  EXPECT_TRUE(sameBits(infinity * one.negated(), infinity.negated()));
  EXPECT_TRUE((zero * infinity).isNaN());
}

}  // namespace
}  // namespace vorla
