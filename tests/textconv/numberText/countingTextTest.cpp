#include "textconv/numberText/countingText.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "support/numberWriters.hpp"
#include "textconv/numberText/formatReal.hpp"

namespace vorla {
namespace {

// Counts up from low for count values, each written by one CountingText, held to the
// definition's texts.
::testing::AssertionResult countsAsDefined(double low, int count) {
  std::vector<double> values;
  for (int i = 0; i < count; ++i, low += 1) values.push_back(low);
  testSupport::NumberWriter counting = testSupport::numberWriter("CountingText");
  return testSupport::writesAsDefined(counting, values);
}

// Runs across new integer digits (9 to 10, 99999 to 100000), new tens (1009 to 1010), new
// hundreds (1099.5 to 1100.5), new binades (2^k - 1 to 2^k, in the midst of a ten at 63 and
// 4095.5), the end of fixed notation at 2^24, from below 1 and from negative values; fractions
// that are rounded up or down, or cut short where the sixth decimal is 0, and ties, whose
// texts the scaling algorithm decides; in exponent notation, where the carry cuts the sixth
// decimal (1e8), across new exponents and binades, and up to 2^53, where adding one stops.
TEST(CountingTextTest, WritesTheDefinitionsTextsAcrossItsSteps) {
  for (double low : {1.0,
                     1009.0,
                     1099.5,
                     63.0,
                     4095.5,
                     0.123456789,
                     1.123456789,
                     0.5,
                     2.9999996,
                     5.0000004,
                     7.25,
                     1.0078125,
                     0.0078125,
                     -3.5,
                     -20.0,
                     1e-5,
                     99990.0,
                     65500.9921875,
                     16777200.25,
                     8388600.0000001,
                     1048570.999999,
                     99999950.0,
                     100000000.0,
                     134217700.5,
                     1e15 + 0.5,
                     4503599627370400.0,
                     9007199254740900.0}) {
    EXPECT_TRUE(countsAsDefined(low, 300)) << low;
  }
  EXPECT_TRUE(countsAsDefined(0.123456789, 1 << 17));
}

// In exponent notation the rounded value is stepped for 2^23 values, then computed afresh: the
// texts are those of formatReal on either side of that, and all along.
TEST(CountingTextTest, StepsAcrossTheRenewalOfItsRoundedValue) {
  CountingText counting;
  const double low = 100'000'000;
  const int count = (1 << 23) + 2000;
  for (int i = 0; i < count; ++i) {
    const double value = low + i;
    char text[realTextRoom];
    const std::string_view counted(text,
                                   static_cast<std::size_t>(counting.write(value, text) - text));
    if (i % 1009 == 0 || i > count - 4000) {
      ASSERT_EQ(counted, formatReal(value)) << value;
    }
  }
}

// A value that is not one more than the one before is written afresh.
TEST(CountingTextTest, WritesAnyValueAfresh) {
  CountingText counting;
  for (double value :
       {5.5, 6.5, 9.25, 10.25, 10.25, 3.0, 4.0, 16777215.0, 16777216.0, 2.0, -1.0, 0.0}) {
    char text[realTextRoom];
    const std::string_view counted(text,
                                   static_cast<std::size_t>(counting.write(value, text) - text));
    EXPECT_EQ(counted, formatReal(value)) << value;
  }
}

}  // namespace
}  // namespace vorla
