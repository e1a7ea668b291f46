#include "textconv/numberText/extended/powerOfTen.hpp"

#include <gtest/gtest.h>

#include <cstdint>

#include "support/extendedBits.hpp"

namespace vorla {
namespace {

using testSupport::sameBits;

TEST(PowerOfTenTest, ExactWhileTheDigitsFitAndRoundedBeyond) {
  Extended exact = Extended::fromInteger(1);
  for (std::uint32_t count = 0; count <= 27; ++count) {
    EXPECT_TRUE(sameBits(powerOfTen(count).value(), exact)) << count;
    exact = exact * Extended::fromInteger(10);
  }
  // Binary powering rounds along its own path: 10^28 = 10^16 x 10^8 x 10^4, 10^30 = 10^16 x
  // 10^8 x 10^4 x 10^2, each product rounded.
  EXPECT_TRUE(sameBits(powerOfTen(30).value(), powerOfTenByPowering(30)));
  EXPECT_FALSE(powerOfTen(4932).value().isInfinite());
  EXPECT_TRUE(powerOfTen(4933).value().isInfinite());
}

// The table holds, ready to divide by, just what powering gives.
TEST(PowerOfTenTest, TableIsPowering) {
  for (std::uint32_t count = 0; count < tabulatedPowersOfTen + 10; ++count) {
    ASSERT_TRUE(sameBits(powerOfTen(count).value(), powerOfTenByPowering(count))) << count;
  }
  const Extended some = Extended::fromDouble(1234.5678e200);
  EXPECT_TRUE(sameBits(some / powerOfTen(203), some / powerOfTen(203).value()));
}

}  // namespace
}  // namespace vorla
