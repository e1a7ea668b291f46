#include "textconv/widePowersOfTen.hpp"

#include <gtest/gtest.h>

#include <cstdint>

namespace vorla {
namespace {

struct PowerCase {
  int p;
  std::uint64_t high;
  std::uint64_t low;
  int exponent;
};

// The top 128 bits of the exact values, truncated, computed apart from the program with exact
// rationals: exact powers, the first inexact ones either way, and the ends of the table.
TEST(WidePowersOfTenTest, AreTheTruncatedExactValues) {
  const PowerCase cases[] = {
      {-301, 0x892731ac9faf056e, 0xbe311c083a225cd2, -1127},
      {-200, 0xc3f490aa77bd60fc, 0xbedbfc4411068a9c, -792},
      {-28, 0xfd87b5f28300ca0d, 0x8bca9d6e188853fc, -221},
      {-27, 0x9e74d1b791e07e48, 0x775ea264cf55347d, -217},
      {-1, 0xcccccccccccccccc, 0xcccccccccccccccc, -131},
      {0, 0x8000000000000000, 0, -127},
      {1, 0xa000000000000000, 0, -124},
      {27, 0xcecb8f27f4200f3a, 0, -38},
      {28, 0x813f3978f8940984, 0x4000000000000000, -34},
      {100, 0x924d692ca61be758, 0x593c2626705f9c56, 205},
      {330, 0x96c6e0eab509e64d, 0x5eca783430dc19f5, 969},
  };
  for (const PowerCase& c : cases) {
    const WidePower& power = widePowerOfTen(c.p);
    EXPECT_EQ(power.high, c.high) << c.p;
    EXPECT_EQ(power.low, c.low) << c.p;
    EXPECT_EQ(power.exponent, c.exponent) << c.p;
  }
}

// Each entry is ten times the one before, to the truncation of either: a slip in building any
// one entry shows beside its neighbours.
TEST(WidePowersOfTenTest, EachIsTenTimesTheOneBefore) {
  for (int p = lowestWidePower; p < highestWidePower; ++p) {
    const WidePower& below = widePowerOfTen(p);
    const WidePower& above = widePowerOfTen(p + 1);
    ASSERT_NE(below.high >> 63, 0u) << p;
    // Ten times the lower entry's top 64 bits, at the upper entry's scale.
    const wide::UInt128 tenfold = wide::multiply(below.high, 10);
    const int shift = above.exponent - below.exponent;
    ASSERT_TRUE(shift == 3 || shift == 4) << p;
    const wide::UInt128 placed = wide::shiftRight(tenfold, shift);
    ASSERT_EQ(placed.high, 0u) << p;
    ASSERT_LE(above.high - placed.low, 1u) << p;
  }
}

}  // namespace
}  // namespace vorla
