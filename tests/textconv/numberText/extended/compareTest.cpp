/*
 * Checks the five comparison operators of extended values against an order known beforehand. One
 * test takes all pairs from a sorted list, where position alone gives the expected answer; the
 * other covers what a list can't express, equal zeros of opposite sign and unordered NaN.
 */
#include "textconv/numberText/extended/compare.hpp"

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

// Each pair in increasing order, the first and last of every kind of value among them.
TEST(CompareTest, OrdersValuesOfEveryKind) {
  // The order must be strict: -0 beside Extended() would compare equal to it and break the check
  // that only an element itself is equal.
  const Extended ordered[] = {infinity.negated(),
                              bits(0xfffe, ~std::uint64_t{0}),
                              one.negated(),
                              bits(0x8000, 1),
                              Extended(),
                              bits(0x0000, 1),
                              bits(0x0000, lead - 1),
                              bits(0x0001, lead),
                              one,
                              bits(0x3fff, lead + 1),
                              bits(0x4000, lead),
                              bits(0x7ffe, ~std::uint64_t{0}),
                              infinity};
  for (const Extended& a : ordered) {
    for (const Extended& b : ordered) {
      // Addresses within one array follow its indices, so they give the expected order. Both loops
      // must therefore take references, as copies would have unrelated addresses.
      const bool before = &a < &b, same = &a == &b;
      EXPECT_EQ(a < b, before) << (&a - ordered) << " " << (&b - ordered);
      EXPECT_EQ(a <= b, before || same) << (&a - ordered) << " " << (&b - ordered);
      EXPECT_EQ(a == b, same) << (&a - ordered) << " " << (&b - ordered);
      EXPECT_EQ(a >= b, !before) << (&a - ordered) << " " << (&b - ordered);
      EXPECT_EQ(a > b, !before && !same) << (&a - ordered) << " " << (&b - ordered);
    }
  }
}

TEST(CompareTest, ZerosAreEqualAndNaNIsUnordered) {
  const Extended zero;
  EXPECT_TRUE(zero == zero.negated());
  EXPECT_FALSE(zero < zero.negated() || zero.negated() < zero);
  EXPECT_TRUE(zero <= zero.negated() && zero >= zero.negated());
  // NaN is made by arithmetic here, so this test also relies on subtraction.
  const Extended nan = infinity - infinity;
  // NaN itself is among the partners, because it must not equal even itself.
  for (const Extended& x : {nan, one, zero, infinity}) {
    EXPECT_FALSE(nan == x || nan < x || nan > x || nan <= x || nan >= x);
    EXPECT_FALSE(x == nan || x < nan || x > nan || x <= nan || x >= nan);
  }
}

}  // namespace
}  // namespace vorla
