#include "textconv/numberText/exact/truncatedPowersOfTen.hpp"

#include <gtest/gtest.h>

#include <cstdint>

namespace vorla {
namespace {

struct PowerCase {
  int p;
  std::uint64_t significand;
  int exponent;
};

// The top 64 bits of the exact values, truncated, computed apart from the program with exact
// rationals: exact powers, the first inexact ones either way, and the ends of the table.
TEST(TruncatedPowersOfTenTest, AreTheTruncatedExactValues) {
  const PowerCase cases[] = {
      {-301, 0x892731ac9faf056e, -1063}, {-200, 0xc3f490aa77bd60fc, -728},
      {-28, 0xfd87b5f28300ca0d, -157},   {-27, 0x9e74d1b791e07e48, -153},
      {-1, 0xcccccccccccccccc, -67},     {0, 0x8000000000000000, -63},
      {1, 0xa000000000000000, -60},      {27, 0xcecb8f27f4200f3a, 26},
      {28, 0x813f3978f8940984, 30},      {100, 0x924d692ca61be758, 269},
      {330, 0x96c6e0eab509e64d, 1033},
  };
  for (const PowerCase& c : cases) {
    const TruncatedPower& power = truncatedPowerOfTen(c.p);
    EXPECT_EQ(power.significand, c.significand) << c.p;
    EXPECT_EQ(power.exponent, c.exponent) << c.p;
  }
}

// Each entry is ten times the one before, to the truncation of either: a slip in building any
// one entry shows beside its neighbours.
TEST(TruncatedPowersOfTenTest, EachIsTenTimesTheOneBefore) {
  for (int p = lowestTruncatedPower; p < highestTruncatedPower; ++p) {
    const TruncatedPower& below = truncatedPowerOfTen(p);
    const TruncatedPower& above = truncatedPowerOfTen(p + 1);
    ASSERT_NE(below.significand >> 63, 0u) << p;
    // Ten times the lower entry, at the upper entry's scale.
    const wide::UInt128 tenfold = wide::multiply(below.significand, 10);
    const int shift = above.exponent - below.exponent;
    ASSERT_TRUE(shift == 3 || shift == 4) << p;
    const wide::UInt128 placed = wide::shiftRight(tenfold, shift);
    ASSERT_EQ(placed.high, 0u) << p;
    ASSERT_LE(above.significand - placed.low, 1u) << p;
  }
}

}  // namespace
}  // namespace vorla
