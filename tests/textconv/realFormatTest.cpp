/*
 * Checks the text that formatReal gives for doubles, from tables of value and expected text run
 * through one parameterized test. The tables cover the chart values, the limits between fixed and
 * exponent notation, exact ties and values that aren't finite. Two further tests look at the
 * buffer form: how far it writes, and whether whole numbers below 2^24 get the same text as from
 * formatRealByScaling.
 */
#include "textconv/realFormat.hpp"

#include "textconv/numberText/scaling/formatRealByScaling.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "support/caseNames.hpp"

namespace vorla {
namespace {

// Values are written as products with this factor because the multiplication's own rounding is
// part of the input: the double that results may differ from the nearest one to the decimal
// product.
constexpr double Vorla = 5555.55;

struct FormatCase {
  double value;
  const char* text;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FormatCase. Without it a failing parameter would be shown as raw bytes.
void PrintTo(const FormatCase& c, std::ostream* os) {
  *os << c.text;
}

class FormatRealTest : public ::testing::TestWithParam<FormatCase> {};

// The string form of formatReal is used here; the buffer form is called directly further down.
TEST_P(FormatRealTest, WritesTheChartsText) {
  EXPECT_EQ(formatReal(GetParam().value), GetParam().text);
}

// The chart's own values, and the boundaries of the two notations.
INSTANTIATE_TEST_SUITE_P(
    ChartValues, FormatRealTest,
    ::testing::Values(
        FormatCase{Vorla, "5555.55"}, FormatCase{2 * Vorla, "11111.1"},
        FormatCase{3 * Vorla, "16666.65"}, FormatCase{0.5 * Vorla, "2777.775"},
        FormatCase{0.25 * Vorla, "1388.8875"}, FormatCase{123.456789 * Vorla, "685870.364129"},
        FormatCase{1000 * Vorla, "5555550"}, FormatCase{1800 * Vorla, "9999990"},
        FormatCase{1801 * Vorla, "10005545.55"}, FormatCase{3019 * Vorla, "16772205.45"},
        FormatCase{3020 * Vorla, "1.677776e+07"}, FormatCase{10000 * Vorla, "5.55555e+07"},
        FormatCase{99999.99999 * Vorla, "5.55555e+08"}, FormatCase{1e300 * Vorla, "5.55555e+303"},
        FormatCase{0.00001 * Vorla, "0.055556"}, FormatCase{-2 * Vorla, "-11111.1"}),
    testSupport::CaseName());

// Fixed notation ends below 2^24: 16777215 is written in full and 16777216 with an exponent. At
// the low end 0.0001 is still fixed, while 0.00009999 becomes 9.999e-05. Trailing zeros are
// dropped in both notations, and -0.0 loses its sign.
INSTANTIATE_TEST_SUITE_P(
    Boundaries, FormatRealTest,
    ::testing::Values(FormatCase{16777215, "16777215"}, FormatCase{16777216, "1.677722e+07"},
                      FormatCase{15000000, "15000000"}, FormatCase{12345678.9, "12345678.9"},
                      // The estimate falls one short, so the sixth decimal is cut, not rounded.
                      FormatCase{123456789, "1.234567e+08"},
                      // The rounding carry adds an integer digit.
                      FormatCase{9999999.9999999, "10000000"},
                      // The mantissa and its rounding term sum to exactly 10.
                      FormatCase{99999995, "1e+08"}, FormatCase{0.0001, "0.0001"},
                      FormatCase{0.0002, "0.0002"}, FormatCase{0.00009999, "9.999e-05"},
                      FormatCase{0.00001, "1e-05"}, FormatCase{0.001234567, "0.001235"},
                      FormatCase{0.12345678, "0.123457"}, FormatCase{3.14159265358979, "3.141593"},
                      FormatCase{0.5, "0.5"}, FormatCase{-0.5, "-0.5"}, FormatCase{1e20, "1e+20"},
                      FormatCase{1e-150, "1e-150"}, FormatCase{1e100, "1e+100"},
                      FormatCase{-1.5e-300, "-1.5e-300"},
                      FormatCase{std::numeric_limits<double>::max(), "1.797693e+308"},
                      FormatCase{-std::numeric_limits<double>::max(), "-1.797693e+308"},
                      FormatCase{std::numeric_limits<double>::denorm_min(), "4.940656e-324"},
                      FormatCase{0.0, "0"}, FormatCase{-0.0, "0"}),
    testSupport::CaseName());

// Values exactly half-way at the sixth decimal go up or down by the extended sum with a
// rounding term that is not exactly a power of ten, not by a tie rule.
INSTANTIATE_TEST_SUITE_P(
    BinaryExactTies, FormatRealTest,
    ::testing::Values(FormatCase{0.0390625, "0.039062"}, FormatCase{0.0078125, "0.007813"},
                      FormatCase{0.2890625, "0.289062"}, FormatCase{1.0078125, "1.007812"},
                      FormatCase{3.9921875, "3.992188"}, FormatCase{65535.9921875, "65535.992187"},
                      FormatCase{16777225, "1.677722e+07"}, FormatCase{16777235, "1.677723e+07"}),
    testSupport::CaseName());

// The last product is about 5.6e308, above the largest double, so it is already infinite when
// formatReal receives it.
INSTANTIATE_TEST_SUITE_P(
    NotFinite, FormatRealTest,
    ::testing::Values(FormatCase{std::numeric_limits<double>::infinity(), "inf"},
                      FormatCase{-std::numeric_limits<double>::infinity(), "-inf"},
                      FormatCase{std::numeric_limits<double>::quiet_NaN(), "nan"},
                      FormatCase{1e305 * Vorla, "inf"}),
    testSupport::CaseName());

// The first value needs the longest text here: a sign, eight integer digits, the point and six
// decimals make 16 characters. The last one carries into 10000000 as it is rounded.
TEST(FormatRealBufferTest, WritesNoMoreThanItsCapacity) {
  for (double value : {-16777215.999999, -0.000123456, -1.234567e-308, -9999999.9999999}) {
    char text[realTextRoom + 1];
    // The array has one char more than realTextRoom, and the mark in it shows a write past the
    // room.
    text[realTextRoom] = '#';
    const char* last = formatReal(value, text);
    // Two limits are kept apart: the finished text stays within realTextCapacity, while the writer
    // may touch bytes up to realTextRoom.
    EXPECT_LE(last - text, static_cast<long>(realTextCapacity));
    EXPECT_EQ(text[realTextRoom], '#');
  }
  // The longest text fills the capacity exactly, so the constant can't be lowered.
  EXPECT_EQ(formatReal(-16777215.999999).size(), realTextCapacity);
}

// Every whole number of fixed notation, of either sign: formatReal's exact digits against the
// scaling algorithm.
TEST(FormatRealWholeNumberTest, AgreesWithScalingOnEveryWholeNumberBelow2To24) {
  // Each writer has its own buffer, because both views must still be valid when they are compared.
  char shortcut[realTextRoom];
  char byScaling[realTextRoom];
  for (std::int32_t whole = 0; whole < (1 << 24); ++whole) {
    // The conversion comes before the minus sign, so that 0 also gives -0.0; negating the integer
    // would give plain 0 twice.
    for (const double value : {static_cast<double>(whole), -static_cast<double>(whole)}) {
      // formatReal returns the end of what it wrote, and no terminating zero is relied on: the two
      // pointers bound the view.
      const std::string_view text(shortcut, formatReal(value, shortcut));
      ASSERT_EQ(text, std::string_view(byScaling, formatRealByScaling(value, byScaling))) << value;
    }
  }
  // 2^24 is the first whole number past the loop, and it already takes exponent notation.
  EXPECT_EQ(formatReal(16777216.0), "1.677722e+07");
}

}  // namespace
}  // namespace vorla
