// Every writer of the number text over the same generated cases, each held to the definition,
// the scaling algorithm's text (support/numberWriters.hpp).
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "support/differential.hpp"
#include "support/numberWriters.hpp"

namespace vorla {
namespace {

constexpr double Vorla = 5555.55;

// Where a run of counted values or of products meets what the writers keep from one value to
// the next: new integer digits, binades, the ends of fixed notation, the carry that cuts the
// sixth decimal, the last doubles that adding one moves, zero crossed from below.
double hardLow(testSupport::CaseSource& source) {
  const double edges[] = {1,        9,           99999,         1099.5,
                          63,       4095.5,      0.123456789,   -3.5,
                          -200,     1e-5,        65500.9921875, 16777000.25,
                          99999950, 134217700.5, 1e15 + 0.5,    9007199254740700.0};
  const double edge = edges[source.below(std::size(edges))];
  return edge - static_cast<double>(source.below(200));
}

// The cases: stretches of values in the orders the writers meet them. Values counted up by one
// from a low end, as the chart's left number; the products of such values, as its right one;
// neighbouring doubles, up or down; doubles scattered over every binade; and the values with no
// digits or at the ends of the doubles.
std::vector<double> writerCases(std::uint64_t seed, int stretches) {
  testSupport::CaseSource source(seed);
  std::vector<double> values;
  for (int s = 0; s < stretches; ++s) {
    const auto length = static_cast<int>(1 + source.below(400));
    switch (source.below(5)) {
      case 0:
      case 1: {
        const bool products = source.oneIn(2);
        double low = source.oneIn(2) ? hardLow(source) : testSupport::spreadDouble(source);
        if (source.oneIn(3)) low = std::trunc(low);
        for (int i = 0; i < length; ++i, low += 1) values.push_back(products ? low * Vorla : low);
        break;
      }
      case 2: {
        const std::uint64_t step = source.oneIn(2) ? 1 : ~std::uint64_t{0};
        auto bits = std::bit_cast<std::uint64_t>(testSupport::spreadDouble(source));
        for (int i = 0; i < length; ++i, bits += step)
          values.push_back(std::bit_cast<double>(bits));
        break;
      }
      case 3:
        for (int i = 0; i < length; ++i) values.push_back(testSupport::spreadDouble(source));
        break;
      default: {
        constexpr double none[] = {0.0,
                                   -0.0,
                                   std::numeric_limits<double>::infinity(),
                                   -std::numeric_limits<double>::infinity(),
                                   std::numeric_limits<double>::quiet_NaN(),
                                   std::numeric_limits<double>::denorm_min(),
                                   -1e-310,
                                   std::numeric_limits<double>::min(),
                                   std::numeric_limits<double>::max(),
                                   -std::numeric_limits<double>::max()};
        values.push_back(none[source.below(std::size(none))]);
        break;
      }
    }
  }
  return values;
}

TEST(WritersTest, EveryWriterWritesTheDefinitionsText) {
  const std::vector<double> values = writerCases(33, 3'000);
  EXPECT_TRUE(testSupport::allWriteAsDefined(values));
}

}  // namespace
}  // namespace vorla
