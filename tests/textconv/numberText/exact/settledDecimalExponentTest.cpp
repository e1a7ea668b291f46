#include "textconv/numberText/exact/settledDecimalExponent.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

#include "support/x87Oracle.hpp"
#include "textconv/realFormat.hpp"

namespace vorla {
namespace {

using detail::highestEstimate;
using detail::lowestEstimate;
using detail::thresholds;

std::uint64_t thresholdOf(int estimate) {
  return thresholds[static_cast<std::size_t>(estimate - lowestEstimate)];
}

// The doubles just below 1 and 0.0001 are scaled by the estimate to below 1, and so get the
// exponent one less: 0.0001 is still in fixed notation, the double below it no longer.
TEST(SettledDecimalExponentTest, CorrectsBelowTheThresholdOnly) {
  EXPECT_EQ(thresholdOf(0), std::bit_cast<std::uint64_t>(1.0));
  EXPECT_EQ(thresholdOf(-4), std::bit_cast<std::uint64_t>(0.0001));
  EXPECT_EQ(settledDecimalExponent(std::bit_cast<std::uint64_t>(0.0001), -4), -4);
  EXPECT_EQ(settledDecimalExponent(std::bit_cast<std::uint64_t>(0.0001) - 1, -4), -5);
  EXPECT_EQ(formatReal(0.0001), "0.0001");
  EXPECT_EQ(formatReal(std::bit_cast<double>(std::bit_cast<std::uint64_t>(0.0001) - 1)), "1e-04");
  EXPECT_EQ(settledDecimalExponent(std::bit_cast<std::uint64_t>(0.75), 0), -1);
}

// Values of a positive estimate are never below 1 once scaled: the least of them lies above
// the threshold.
TEST(SettledDecimalExponentTest, PositiveEstimatesAreNeverCorrected) {
  for (int binaryExponent = 4; binaryExponent <= 1023; ++binaryExponent) {
    const int estimate = estimateDecimalExponent(binaryExponent);
    const std::uint64_t least = std::uint64_t(binaryExponent + 1023) << 52;
    ASSERT_EQ(settledDecimalExponent(least, estimate), estimate) << binaryExponent;
  }
}

// The table by exponent field gives what the estimate and its threshold give, on both sides of
// the threshold and across every field.
TEST(SettledDecimalExponentTest, ByFieldAgreesWithTheEstimate) {
  for (std::uint64_t field = 1; field < 2047; ++field) {
    const int estimate = estimateDecimalExponent(static_cast<int>(field) - 1023);
    const std::uint64_t threshold = thresholdOf(estimate);
    for (const std::uint64_t bits :
         {field << 52, field << 52 | 0x8000000000000, field << 52 | 0xfffffffffffff, threshold - 1,
          threshold, threshold + 1}) {
      if (bits >> 52 != field) continue;
      ASSERT_EQ(settledDecimalExponentOfNormal(bits), settledDecimalExponent(bits, estimate))
          << field;
    }
  }
}

#ifdef VORLA_HAVE_X87_ORACLE
// At every threshold and the doubles next to it, the decision is the one that the x87 unit's
// own scaling comes to.
TEST(SettledDecimalExponentTest, AgreesWithTheX87UnitAtEveryThreshold) {
  for (int estimate = lowestEstimate; estimate <= highestEstimate; ++estimate) {
    for (int step = -2; step <= 2; ++step) {
      const std::uint64_t bits = thresholdOf(estimate) + static_cast<std::uint64_t>(step);
      long double scaled = std::bit_cast<double>(bits);
      if (estimate > 0) scaled /= oracle::power10(static_cast<unsigned>(estimate));
      if (estimate < 0) scaled *= oracle::power10(static_cast<unsigned>(-estimate));
      ASSERT_EQ(settledDecimalExponent(bits, estimate), estimate - (scaled < 1 ? 1 : 0))
          << estimate << " " << step;
    }
  }
}
#endif

}  // namespace
}  // namespace vorla
