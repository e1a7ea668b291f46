#include "textconv/numberText/exact/exactDigitsRun.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include "textconv/numberText/exact/exactDigits.hpp"
#include "textconv/numberText/exact/settledDecimalExponent.hpp"

namespace vorla {
namespace {

// Where the runs change: binades, the thresholds of the settled exponent, the first digit and
// the carry of fixed and of exponent notation (one more integer digit, the exponent one up),
// the ends of fixed notation, chart products, and the least and greatest doubles.
std::vector<double> runEdges() {
  std::vector<double> edges = {1.0,
                               0x1p24,
                               16777216.0 * 5555.55,
                               0.0001,
                               1e-5,
                               3020 * 5555.55,
                               5e-324,
                               2.2250738585072014e-308,
                               1.7976931348623157e308};
  for (int k = -40; k <= 40; ++k) {
    edges.push_back(std::ldexp(1.0, k * 7));
    edges.push_back(std::pow(10.0, k));
    edges.push_back(std::pow(10.0, k) * 9.9999995);
    edges.push_back(std::pow(10.0, k) * (1 - 5e-7));
  }
  for (std::uint64_t bits : detail::thresholds) {
    if (bits != 0) edges.push_back(std::bit_cast<double>(bits));
  }
  return edges;
}

// A run made for any double holds it, where it has a first digit, and gives exactly the digits
// of exactDigits for every double around it that it holds, the negative ones too.
TEST(ExactDigitsRunTest, GivesTheExactDigitsOfEveryDoubleItHolds) {
  for (const double edge : runEdges()) {
    for (const double start : {edge, -edge}) {
      const auto center = std::bit_cast<std::uint64_t>(start);
      for (std::uint64_t from = center - 40; from != center + 40; from += 8) {
        if (!std::isnormal(std::bit_cast<double>(from))) continue;
        const ExactDigitsRun run(from);
        const FormatDigits own = exactDigits(std::fabs(std::bit_cast<double>(from)));
        ASSERT_TRUE(run.holds(from) || !own.decided) << start;
        EXPECT_EQ(run.negative(), start < 0);
        for (std::uint64_t bits = center - 64; bits != center + 64; ++bits) {
          if (!run.holds(bits)) continue;
          const FormatDigits expected = exactDigits(std::fabs(std::bit_cast<double>(bits)));
          const FormatDigits digits = run.digitsOf(bits);
          ASSERT_EQ(digits.decided, expected.decided) << std::bit_cast<double>(bits);
          if (!expected.decided) continue;
          ASSERT_EQ(digits.digits, expected.digits) << std::bit_cast<double>(bits);
          ASSERT_EQ(digits.exponent, expected.exponent) << std::bit_cast<double>(bits);
          ASSERT_EQ(digits.fixed, expected.fixed) << std::bit_cast<double>(bits);
          if (run.plain()) {
            ASSERT_EQ(run.plainDigitsOf(bits).digits, expected.digits);
          }
        }
      }
    }
  }
}

// The one double whose mantissa stays below 1 after its correction has no first digit: its run
// holds nothing, as no run made before any other does.
TEST(ExactDigitsRunTest, HoldsNoDoubleWithoutAFirstDigit) {
  const auto noFirstDigit = std::bit_cast<std::uint64_t>(0x1.00cd9d1e4e239p-681);
  EXPECT_FALSE(ExactDigitsRun(noFirstDigit).holds(noFirstDigit));
  EXPECT_FALSE(ExactDigitsRun().holds(std::bit_cast<std::uint64_t>(1.0)));
  EXPECT_FALSE(ExactDigitsRun().holds(0));
}

}  // namespace
}  // namespace vorla
