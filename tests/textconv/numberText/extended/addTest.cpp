/*
 * Checks extended addition and subtraction by the bits of their results. Operands are built from
 * raw exponent and significand bits, so that each sum falls on a chosen edge: a tie, a carry into
 * the next binade, full cancellation, overflow or the step from subnormal to normal.
 */
#include "textconv/numberText/extended/add.hpp"

#include <gtest/gtest.h>

#include <cstdint>

#include "support/extendedBits.hpp"
#include "textconv/numberText/extended/extended.hpp"

namespace vorla {
namespace {

using testSupport::bits;
using testSupport::halfUnitOfOne;
using testSupport::infinity;
using testSupport::lead;
using testSupport::one;
using testSupport::sameBits;

TEST(AddTest, RoundsOnceToNearestWithTiesToEven) {
  EXPECT_TRUE(sameBits(one + halfUnitOfOne, one));
  // lead + 1 is odd, so this tie goes up, while the tie above stays at the even lead.
  EXPECT_TRUE(sameBits(bits(0x3fff, lead + 1) + halfUnitOfOne, bits(0x3fff, lead + 2)));
  // The tie carries out of all 64 bits: the significand starts again at lead and the exponent goes
  // up by one.
  EXPECT_TRUE(sameBits(bits(0x3fff, ~std::uint64_t{0}) + halfUnitOfOne, bits(0x4000, lead)));
  // This one is exact, since units just below 1 are half as large.
  EXPECT_TRUE(sameBits(one - halfUnitOfOne, bits(0x3ffe, ~std::uint64_t{0})));
  // The bits shifted out of the smaller operand count as a sticky bit: just above a tie.
  EXPECT_TRUE(sameBits(one + bits(0x3fff - 64, lead + 1), bits(0x3fff, lead + 1)));
  EXPECT_TRUE(sameBits(one + bits(0x3fff - 200, lead), one));
}

TEST(AddTest, CancelsZerosAndInfinitiesAsIEEESays) {
  const Extended zero;
  EXPECT_TRUE(sameBits(one - one, zero));
  EXPECT_TRUE(sameBits(zero.negated() + zero.negated(), zero.negated()));
  EXPECT_TRUE(sameBits(zero.negated() + zero, zero));
  EXPECT_TRUE(sameBits(one + zero.negated(), one));
  EXPECT_TRUE(sameBits(infinity + one, infinity));
  EXPECT_TRUE((infinity - infinity).isNaN());
  // Overflow.
  EXPECT_TRUE(sameBits(bits(0x7ffe, ~std::uint64_t{0}) + bits(0x7ffe - 64, lead), infinity));
  // Subnormals add as integers below the smallest normal exponent.
  EXPECT_TRUE(sameBits(bits(0, 3) + bits(0, 5), bits(0, 8)));
  // The sum reaches the integer bit, so the exponent field must become 1.
  EXPECT_TRUE(sameBits(bits(0, lead - 1) + bits(0, 1), bits(1, lead)));
}

}  // namespace
}  // namespace vorla
