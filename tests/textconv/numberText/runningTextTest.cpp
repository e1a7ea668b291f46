#include "textconv/numberText/runningText.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "support/differential.hpp"
#include "support/numberWriters.hpp"
#include "textconv/numberText/formatReal.hpp"

namespace vorla {
namespace {

// Writes each value with one RunningText, in the order given, held to the definition's texts.
::testing::AssertionResult runsAsDefined(const std::vector<double>& values) {
  testSupport::NumberWriter running = testSupport::numberWriter("RunningText");
  return testSupport::writesAsDefined(running, values);
}

// The products of charts: whole numbers, fractional and negative low ends and a low end of -0,
// through runs that end at binades, at thresholds of the settled exponent and at carries
// (after which exponent notation divides by 10), from fixed notation into exponent notation,
// with the products that the scaling algorithm decides.
TEST(RunningTextTest, WritesTheChartsProductsAsDefined) {
  constexpr double Vorla = 5555.55;
  for (const double low : {1.0, 0.123456789, -2000.5, -0.0, -0.5, 179990.0, 1799990.0}) {
    std::vector<double> products;
    for (double value = low; value < low + 30000; ++value) products.push_back(value * Vorla);
    EXPECT_TRUE(runsAsDefined(products)) << low;
  }
}

// Every double from a run's edge on, up and down, across the edge, and either sign; then values
// that jump from run to run and to the doubles that have no run: zeros, subnormals, infinities
// and NaN.
TEST(RunningTextTest, WritesTheDefinitionsTextsAcrossRunsAndBetweenThem) {
  for (const double edge : {1.0, 0x1p24, 0.0001, 1e7 * 0.99999995, 1e-5, 9.9999995e20, 1e300,
                            0x1p-1022, 16777216.0 * 5555.55}) {
    for (const std::int64_t step : {1, -1}) {
      for (const double start : {edge, -edge}) {
        std::vector<double> neighbours;
        auto bits = std::bit_cast<std::uint64_t>(start) - static_cast<std::uint64_t>(200 * step);
        for (int i = 0; i < 400; ++i, bits += static_cast<std::uint64_t>(step)) {
          neighbours.push_back(std::bit_cast<double>(bits));
        }
        EXPECT_TRUE(runsAsDefined(neighbours)) << start;
      }
    }
  }
  std::vector<double> scattered;
  testSupport::CaseSource source(26);
  for (int i = 0; i < 100'000; ++i) scattered.push_back(testSupport::spreadDouble(source));
  for (const double none : {0.0, -0.0, 5e-324, -1e-310, std::numeric_limits<double>::infinity(),
                            -std::numeric_limits<double>::infinity(),
                            std::numeric_limits<double>::quiet_NaN(), 1.0, 0.0}) {
    scattered.push_back(none);
  }
  EXPECT_TRUE(runsAsDefined(scattered));
}

// Ties that the scaling algorithm decides, in a run after a carry (values from 10^10 up in the
// binade from 2^33, whose estimate is 9), where the boundaries are the multiples of 10 of the
// rounded value, and in a plain run; each beside its neighbours, so that the run is the same.
TEST(RunningTextTest, LeavesTiesToTheScalingAlgorithm) {
  for (const double tie : {10000009500.0, 12345679500.0, 15555559500.0, 17000009500.0,
                           16999999500.0, 3100 * 5555.55, 1.7345675e10}) {
    for (const double sign : {1.0, -1.0}) {
      EXPECT_TRUE(runsAsDefined({sign * (tie - 1000), sign * (tie - 1), sign * tie,
                                 sign * (tie + 1), sign * (tie + 1000)}));
    }
  }
}

}  // namespace
}  // namespace vorla
