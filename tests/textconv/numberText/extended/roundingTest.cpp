#include "textconv/numberText/extended/rounding.hpp"

#include <gtest/gtest.h>

#include <cstdint>

#include "support/extendedBits.hpp"

namespace vorla {
namespace {

using detail::roundToExtended;
using detail::roundToNearestEven;
using detail::shiftRightRounded;
using testSupport::bits;
using testSupport::infinity;
using testSupport::lead;
using testSupport::sameBits;
using wide::UInt128;

TEST(RoundingTest, RoundsToNearestWithTiesToEven) {
  struct Case {
    UInt128 significand;
    std::uint64_t kept;
    bool carry;
  };
  const std::uint64_t half = lead;
  for (const Case& c :
       {Case{{lead, half - 1}, lead, false}, Case{{lead, half}, lead, false},
        Case{{lead, half + 1}, lead + 1, false}, Case{{lead + 1, half}, lead + 2, false},
        Case{{lead + 1, half - 1}, lead + 1, false}, Case{{~std::uint64_t{0}, half}, 0, true},
        Case{{~std::uint64_t{0}, half - 1}, ~std::uint64_t{0}, false}}) {
    const detail::Rounded rounded = roundToNearestEven(c.significand);
    EXPECT_EQ(rounded.kept, c.kept) << c.significand.high << ":" << c.significand.low;
    EXPECT_EQ(rounded.carry, c.carry) << c.significand.high << ":" << c.significand.low;
  }
}

TEST(RoundingTest, ShiftsRightRounded) {
  EXPECT_EQ(shiftRightRounded(0b1011, 1), 0b110u);  // tie, odd: up
  EXPECT_EQ(shiftRightRounded(0b1001, 1), 0b100u);  // tie, even: down
  EXPECT_EQ(shiftRightRounded(0b1101, 2), 0b11u);   // below half
  EXPECT_EQ(shiftRightRounded(0b1111, 2), 0b100u);  // above half
  EXPECT_EQ(shiftRightRounded(lead, 64), 0u);       // a tie at the lowest unit
  EXPECT_EQ(shiftRightRounded(lead + 1, 64), 1u);
  EXPECT_EQ(shiftRightRounded(~std::uint64_t{0}, 65), 0u);
}

// An exact result at the places where rounding shows: a carry into a new binade, the
// subnormal range with its sticky bit, and overflow.
TEST(RoundingTest, RoundsAnExactResultOnceIntoTheFormat) {
  // significand x 2^(exponent - 127): the exponent is that of the significand's top bit.
  EXPECT_TRUE(sameBits(roundToExtended(false, 0, {lead, 0}), testSupport::one));
  EXPECT_TRUE(sameBits(roundToExtended(true, 0, {0, 1}), bits(0xbfff - 127, lead)));
  EXPECT_TRUE(sameBits(roundToExtended(false, 0, {~std::uint64_t{0}, lead}), testSupport::two));
  // The smallest normal exponent is 1 - 16383; below it the value is shifted into a subnormal
  // and rounded there once, the bits lost in the shift kept as a sticky bit.
  const int smallest = -16382;
  EXPECT_TRUE(sameBits(roundToExtended(false, smallest - 1, {lead, 0}), bits(0, lead >> 1)));
  EXPECT_TRUE(sameBits(roundToExtended(false, smallest - 63, {lead, 0}), bits(0, 1)));
  EXPECT_TRUE(sameBits(roundToExtended(false, smallest - 64, {lead, 0}), bits(0, 0)));  // a tie
  EXPECT_TRUE(sameBits(roundToExtended(false, smallest - 64, {lead, 1}), bits(0, 1)));
  EXPECT_TRUE(sameBits(roundToExtended(false, smallest - 1, {~std::uint64_t{0}, lead}),
                       bits(1, lead)));  // up into the normal range
  EXPECT_TRUE(sameBits(roundToExtended(false, 16384, {lead, 0}), infinity));
  EXPECT_TRUE(sameBits(roundToExtended(false, 16383, {~std::uint64_t{0}, lead}), infinity));
}

}  // namespace
}  // namespace vorla
