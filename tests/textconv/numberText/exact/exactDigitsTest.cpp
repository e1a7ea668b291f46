#include "textconv/numberText/exact/exactDigits.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>
#include <string_view>

#include "support/differential.hpp"
#include "support/x87Oracle.hpp"
#include "textconv/numberText/exact/settledDecimalExponent.hpp"
#include "textconv/numberText/formatReal.hpp"
#include "textconv/numberText/scaling/formatRealByScaling.hpp"
#include "textconv/numberText/text/digitsText.hpp"
#include "textconv/numberText/text/signText.hpp"

namespace vorla {
namespace {

constexpr double Vorla = 5555.55;

std::string scalingText(double value) {
  char text[realTextRoom];
  return {text, formatRealByScaling(value, text)};
}

// Where the exact digits decide, their text is the scaling algorithm's, and where the compiler
// has the x87 unit, the processor's too; formatReal agrees with it either way.
::testing::AssertionResult agrees(double value) {
  const std::string scaling = scalingText(value);
  const FormatDigits digits = exactDigits(std::fabs(value));
  char text[realTextRoom];
  const std::string exact(text,
                          digits.decided ? writeDigitsText(digits, writeSign(value, text)) : text);
  char shown[32];
  std::snprintf(shown, sizeof shown, "%a", value);
  if (digits.decided && exact != scaling) {
    return ::testing::AssertionFailure() << shown << ": exact " << exact << ", scaling " << scaling;
  }
  if (formatReal(value) != scaling) {
    return ::testing::AssertionFailure() << shown << ": formatReal " << formatReal(value);
  }
#ifdef VORLA_HAVE_X87_ORACLE
  if (oracle::formatReal(value) != scaling) {
    return ::testing::AssertionFailure()
           << shown << ": x87 " << oracle::formatReal(value) << ", scaling " << scaling;
  }
#endif
  return ::testing::AssertionSuccess();
}

double nextUp(double value, int steps) {
  return std::bit_cast<double>(std::bit_cast<std::uint64_t>(value) +
                               static_cast<std::uint64_t>(steps));
}

// The value, and the doubles up to three steps either side of it.
::testing::AssertionResult agreesAround(double value) {
  for (int step = -3; step <= 3; ++step) {
    if (auto result = agrees(nextUp(value, step)); !result) return result;
  }
  return ::testing::AssertionSuccess();
}

// Exhaustive over the whole chart's products up to a million lines, and over its fractional
// low ends and their products; and the exponent notation's chart.
TEST(ExactDigitsTest, AgreesOnTheChartsValues) {
  for (double value = 1; value <= 1'000'000; ++value) ASSERT_TRUE(agrees(value * Vorla));
  for (double low : {0.123456789, 0.5, 0.0001, 0.999999}) {
    for (double value = low; value < 100'000; value += 7) {
      ASSERT_TRUE(agrees(value));
      ASSERT_TRUE(agrees(value * Vorla));
    }
  }
  for (double value = 100'000'000; value < 100'100'000; ++value) {
    ASSERT_TRUE(agrees(value));
    ASSERT_TRUE(agrees(value * Vorla));
  }
}

TEST(ExactDigitsTest, AgreesOnDoublesOfEveryBinadeAndKind) {
  testSupport::CaseSource source(14);
  for (int i = 0; i < 300'000; ++i) ASSERT_TRUE(agrees(testSupport::spreadDouble(source)));
  for (std::uint64_t field = 0; field < 0x7ff; ++field) {
    for (int i = 0; i < 40; ++i) {
      const std::uint64_t fraction = source.bits() >> 12;
      ASSERT_TRUE(agrees(std::bit_cast<double>(field << 52 | fraction)));
    }
  }
}

// A decimal boundary of a text with the given exponent: half a unit of the sixth shown decimal,
// where the rounding add takes the digits up or not, or a whole unit of it, where they change
// without rounding. Where the estimate of the exponent falls one short, the carry to 10 moves
// the rounding place one decimal up, to a boundary of the carried digits.
double boundary(testSupport::CaseSource& source, int exponent, bool half) {
  const bool fixed = exponent >= -4 && exponent <= 6;
  const int count = fixed ? exponent + 7 : 7;
  const double first = std::pow(10.0, count - 1);
  const double digits =
      first + static_cast<double>(source.below(9 * static_cast<std::uint64_t>(first)));
  return (digits + (half ? 0.5 : 0)) * (fixed ? 1e-6 : std::pow(10.0, exponent - 6));
}

// The doubles on and next to every kind of boundary, in both notations and with powers of ten
// that the scaling algorithm holds exactly and those it rounds.
TEST(ExactDigitsTest, AgreesOnAndNextToBoundaries) {
  testSupport::CaseSource source(15);
  for (int exponent = -40; exponent <= 40; ++exponent) {
    for (int i = 0; i < 300; ++i) {
      ASSERT_TRUE(agreesAround(boundary(source, exponent, true)));
      ASSERT_TRUE(agreesAround(boundary(source, exponent, false)));
    }
  }
  for (int exponent : {-300, -200, -100, -29, 29, 100, 200, 300}) {
    for (int i = 0; i < 300; ++i) ASSERT_TRUE(agreesAround(boundary(source, exponent, true)));
  }
  // The rounding add's carry to 10, in fixed notation (one more integer digit) and in exponent
  // notation (the exponent one up).
  for (int exponent = -8; exponent <= 30; ++exponent) {
    const double power = std::pow(10.0, exponent);
    ASSERT_TRUE(agreesAround(power));
    ASSERT_TRUE(agreesAround(power * 9.9999995));
    ASSERT_TRUE(agreesAround(power * 9.99999995));
    ASSERT_TRUE(agreesAround(power * (1 - 5e-7)));
  }
  // The notations' boundaries, and every threshold of the settled exponent.
  for (double edge : {0.0001, 16777216.0, 1e-5, 1.0, 10.0}) ASSERT_TRUE(agreesAround(edge));
  for (std::uint64_t bits : detail::thresholds) {
    ASSERT_TRUE(agreesAround(std::bit_cast<double>(bits)));
  }
  ASSERT_TRUE(agreesAround(std::bit_cast<double>(std::uint64_t{1})));
  ASSERT_TRUE(agreesAround(1.7976931348623157e308));
}

// Exact ties, and values whose distance from a boundary is below the scaling algorithm's
// error, go to the scaling algorithm: its own rounding errors decide them. In fixed notation
// and in exponent notation, binary fractions and whole numbers exactly half-way, a chart
// product exactly half-way, and one whose half-way point the carry to 10 moves to a distance of
// the rounding term's inexactness (its digits are 1000000.95, rounded by adding 0.05).
TEST(ExactDigitsTest, LeavesTiesAndNearBoundariesToTheScalingAlgorithm) {
  for (double tie : {0.0390625, 0.0078125, 65535.9921875, 16777225.0, 1.7345675e10, 1.9345675e19,
                     3100 * Vorla, 100'000'095.0}) {
    EXPECT_FALSE(exactDigits(tie).decided) << tie;
    EXPECT_TRUE(agrees(tie));
  }
  // Zero and the values that have no digits.
  for (double none : {0.0, std::numeric_limits<double>::infinity(),
                      std::numeric_limits<double>::quiet_NaN(), -1.0}) {
    EXPECT_FALSE(exactDigits(none).decided);
  }
  // Where the scaled mantissa stays below 1 even after its correction, the algorithm writes a
  // first digit 0, which the exact digits leave to it.
  EXPECT_FALSE(exactDigits(0x1.00cd9d1e4e239p-681).decided);
  EXPECT_TRUE(agrees(0x1.00cd9d1e4e239p-681));
}

// Values that the scaling algorithm's own rounding errors carry across a boundary: its text is
// one unit in the last place away from the exactly rounded one, and it is the text written.
// Each is the farthest from its boundary found among millions of values placed near one (in
// units of 2^-64 x 10^k, the margin's): in both notations, either way, and with powers of ten
// that the algorithm holds exactly (up to 17.7 of the 192 allowed) and rounded ones (up to 42
// of 8192). A margin cut below these lets the exact digits decide them, wrongly.
TEST(ExactDigitsTest, LeavesToTheScalingAlgorithmWhatItsErrorsCarryAcross) {
  struct Case {
    double value;
    std::string_view written;
    std::string_view exactlyRounded;
  };
  for (const Case& c : {
           Case{0x1.157b24680fb27p+63, "9.997308e+18", "9.997307e+18"},    // 17.7, exact power
           Case{0x1.8179a183ae616p-34, "8.764689e-11", "8.76469e-11"},     // 16.2, exact power
           Case{0x1.93b00deaf5771p+19, "826752.434932", "826752.434931"},  // 9.6, fixed
           Case{0x1.ff539461309c8p+12, "8181.223725", "8181.223726"},      // 8.6, fixed
           Case{0x1.126a65cf67b1cp-7, "0.008375", "0.008374"},             // 8.0, fixed
           Case{0x1.9ee5175efc09p-931, "8.928369e-281", "8.92837e-281"},   // 41.9, rounded
           Case{0x1.8bad0f7836c2ep+946, "9.19339e+284", "9.193389e+284"},  // 35.6, rounded
       }) {
    const FormatDigits digits = exactDigits(c.value);
    char text[realTextRoom];
    EXPECT_EQ(std::string_view(text, writeDigitsText(digits, text)), c.exactlyRounded) << c.value;
    EXPECT_FALSE(digits.decided) << c.written;
    EXPECT_EQ(formatReal(c.value), c.written);
    EXPECT_TRUE(agrees(c.value));
  }
}

// The digits themselves, in each notation and with the carry that adds an integer digit or
// moves the exponent; the least doubles, whose exponent is one below their estimate's.
TEST(ExactDigitsTest, GivesTheDigitsAndExponent) {
  struct Case {
    double value;
    std::uint64_t digits;
    int exponent;
    bool fixed;
  };
  for (const Case& c :
       {Case{Vorla, 5555550000, 3, true}, Case{0.00012345, 123, -4, true},
        Case{9999999.9999999, 10000000000000, 7, true}, Case{3020 * Vorla, 1677776, 7, false},
        Case{123456789, 1234567, 8, false}, Case{1e-150, 1000000, -150, false},
        Case{0x1p-1074, 4940656, -324, false}, Case{0x1p-1073, 9881313, -324, false}}) {
    const FormatDigits digits = exactDigits(c.value);
    ASSERT_TRUE(digits.decided) << c.value;
    EXPECT_EQ(digits.digits, c.digits) << c.value;
    EXPECT_EQ(digits.exponent, c.exponent) << c.value;
    EXPECT_EQ(digits.fixed, c.fixed) << c.value;
  }
}

}  // namespace
}  // namespace vorla
