/*
 * Checks the ways into and out of the extended format: doubles and integers go in exactly, and
 * doubles come out rounded once to nearest with ties to even. It also checks the truncation helper
 * of the tests and the binary exponent. Expected values are mostly raw bits, with the exponent
 * written as the bias 0x3fff plus the power of two.
 */
#include "textconv/numberText/extended/conversions.hpp"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>

#include "support/extendedBits.hpp"
#include "support/extendedTruncation.hpp"
#include "textconv/numberText/extended/extended.hpp"

namespace vorla {
namespace {

using testSupport::bits;
using testSupport::lead;
using testSupport::sameBits;
using testSupport::truncateToInteger;

TEST(ConversionsTest, DoublesBecomeExtendedExactly) {
  // The smallest subnormal double is a normal extended value, so its single bit has to be moved up
  // to the integer bit.
  EXPECT_TRUE(sameBits(Extended::fromDouble(0x1p-1074), bits(0x3fff - 1074, lead)));
  EXPECT_TRUE(sameBits(Extended::fromDouble(-0x1.8p-1073),
                       bits(0x8000 | (0x3fff - 1073), lead >> 1 | lead)));
  // The 53 bits of a double fill the top of the 64-bit significand, which leaves the low 11 bits
  // zero.
  EXPECT_TRUE(
      sameBits(Extended::fromDouble(DBL_MAX), bits(0x3fff + 1023, ~std::uint64_t{0} << 11)));
  EXPECT_TRUE(sameBits(Extended::fromDouble(-0.0), Extended().negated()));
  EXPECT_TRUE(sameBits(Extended::fromDouble(-std::numeric_limits<double>::infinity()),
                       testSupport::infinity.negated()));
  // NaN and infinity share the highest exponent and differ only in the significand, so both
  // predicates are asked.
  const Extended nan = Extended::fromDouble(std::numeric_limits<double>::quiet_NaN());
  EXPECT_TRUE(nan.isNaN());
  EXPECT_FALSE(nan.isInfinite());
}

TEST(ConversionsTest, IntegersBecomeExtendedExactly) {
  EXPECT_TRUE(sameBits(Extended::fromInteger(0), Extended()));
  EXPECT_TRUE(sameBits(Extended::fromInteger(-1), bits(0xbfff, lead)));
  // The magnitude 2^31 doesn't fit in a signed 32-bit integer, so the value can't simply be
  // negated in that type first.
  EXPECT_TRUE(sameBits(Extended::fromInteger(std::numeric_limits<std::int32_t>::min()),
                       bits(0xbfff + 31, lead)));
  EXPECT_TRUE(
      sameBits(Extended::fromUnsigned(~std::uint64_t{0}), bits(0x3fff + 63, ~std::uint64_t{0})));
  // 10 is 1.25 x 2^3, hence the integer bit and the bit two places below it.
  EXPECT_TRUE(sameBits(Extended::fromUnsigned(10), bits(0x3fff + 3, lead | lead >> 2)));
}

// The nearest double, ties to even, where the rounding meets a tie, the subnormals, the normal
// range from below and infinity.
TEST(ConversionsTest, RoundsToTheNearestDouble) {
  constexpr double denormMin = 0x1p-1074;
  constexpr double infinity = std::numeric_limits<double>::infinity();
  struct Case {
    std::uint16_t signAndExponent;
    std::uint64_t significand;
    double nearest;
  };
  // In the normal range the low 11 bits are rounded away, so 1 << 10 is exactly half a unit. With
  // 3 << 10 the last kept bit is odd and the tie goes up by one unit to 2 x 2^-52 = 2^-51. At the
  // top, DBL_MAX plus half a unit is a tie with an odd last bit and becomes infinity, while a
  // quarter of a unit more falls back to DBL_MAX.
  for (const Case& c : {
           Case{0x3fff, lead | 1 << 10, 1.0},                  // tie, even
           Case{0x3fff, lead | 3 << 10, 1.0 + 0x1p-51},        // tie, odd
           Case{0x3fff, (lead | 1 << 10) + 1, 1.0 + 0x1p-52},  // above half
           Case{0x3fff - 1075, lead, 0.0},                     // half of denormMin
           Case{0x3fff - 1075, lead + 1, denormMin},
           Case{0x3fff - 1074, lead | lead >> 1, 2 * denormMin},  // tie, odd
           Case{0x3fff - 1023, ~std::uint64_t{0}, 0x1p-1022},     // into the normals
           Case{0x3fff + 1023, ~std::uint64_t{0} << 10, infinity},
           Case{0x3fff + 1023, ~std::uint64_t{0} << 11 | 1 << 9, DBL_MAX},
           Case{0x3fff + 1024, lead, infinity},
           Case{0x8000 | (0x3fff - 2000), lead, -0.0},
           Case{0x0000, 1, 0.0},
       }) {
    const double actual = bits(c.signAndExponent, c.significand).toDouble();
    EXPECT_EQ(actual, c.nearest) << std::hex << c.signAndExponent << ":" << c.significand;
    // EXPECT_EQ takes -0.0 and 0.0 as equal, so the sign needs a check of its own.
    EXPECT_EQ(std::signbit(actual), std::signbit(c.nearest));
  }
}

// The tests' own truncation (support/extendedTruncation.hpp), from which their step-by-step
// digits are taken.
TEST(ConversionsTest, TruncatesTowardZero) {
  EXPECT_EQ(truncateToInteger(Extended::fromDouble(19.75)), 19);
  EXPECT_EQ(truncateToInteger(Extended::fromDouble(-2.5)), -2);
  EXPECT_EQ(truncateToInteger(Extended::fromDouble(0.999)), 0);
  EXPECT_EQ(truncateToInteger(Extended::fromDouble(0x1p62)), std::int64_t{1} << 62);
  // From 2^63 on, and for infinity, the helper gives the lowest 64-bit integer instead of a
  // truncated value; 2^62 above still fits.
  EXPECT_EQ(truncateToInteger(Extended::fromDouble(0x1p63)),
            std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(truncateToInteger(Extended::fromDouble(0x1.8p63)),
            std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(truncateToInteger(testSupport::infinity), std::numeric_limits<std::int64_t>::min());
}

TEST(ConversionsTest, BinaryExponent) {
  EXPECT_EQ(Extended::fromDouble(0x1.8p-1).binaryExponent(), -1);
  EXPECT_EQ(Extended::fromDouble(-16777215.0).binaryExponent(), 23);
  // Exponent field 0 has the scale of -16382, and the lowest significand bit lies 63 places below
  // the integer bit. The result follows the highest set bit, not the field.
  EXPECT_EQ(bits(0x0000, 1).binaryExponent(), -16382 - 63);
}

}  // namespace
}  // namespace vorla
