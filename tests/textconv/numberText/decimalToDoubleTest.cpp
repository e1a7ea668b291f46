#include "textconv/numberText/decimalToDouble.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "support/caseNames.hpp"

namespace vorla {
namespace {

constexpr double inf = std::numeric_limits<double>::infinity();

// A decimal as its parts: the digits before and after the point, and the exponent.
struct DecimalCase {
  std::string integer;
  std::string fraction;
  std::int32_t exponent;
  bool negative;
  std::optional<double> value;  // nullopt: no number
};

void PrintTo(const DecimalCase& c, std::ostream* os) {
  const auto shown = [](const std::string& digits) {
    return digits.size() <= 24 ? digits
                               : digits.substr(0, 8) + "...(" + std::to_string(digits.size()) +
                                     " digits)..." + digits.substr(digits.size() - 8);
  };
  *os << (c.negative ? "-" : "") << shown(c.integer) << "." << shown(c.fraction) << "e"
      << c.exponent;
}

std::optional<double> valueOf(const DecimalCase& c) {
  DecimalDigits digits;
  for (const char digit : c.integer) digits.append(digit - '0', false);
  for (const char digit : c.fraction) digits.append(digit - '0', true);
  return decimalToDouble(digits, c.negative, c.exponent);
}

class DecimalToDoubleTest : public ::testing::TestWithParam<DecimalCase> {};

TEST_P(DecimalToDoubleTest, IsTheExtendedFormatsValue) {
  const DecimalCase& c = GetParam();
  const std::optional<double> value = valueOf(c);
  ASSERT_EQ(value.has_value(), c.value.has_value());
  if (!value) return;
  EXPECT_EQ(*value, *c.value);
  EXPECT_EQ(std::signbit(*value), std::signbit(*c.value));
}

// Results of the extended arithmetic, not of a correctly rounded conversion, and the values
// beyond what a double or the extended format can hold.
INSTANTIATE_TEST_SUITE_P(
    Values, DecimalToDoubleTest,
    ::testing::Values(
        DecimalCase{"38", "836570619367766", 0, false, 38.83657061936776},
        DecimalCase{"123456789012345678901234567890", "", 0, false, 1.2345678901234568e+29},
        DecimalCase{"9007199254740993", "", 0, false, 9007199254740992.0},
        // Where the digits stop fitting in 64 bits: up to 2^64 - 1 they are an exact integer,
        // from the next digit on an extended value.
        DecimalCase{"18446744073709551615", "", 0, false, 0x1p64},
        DecimalCase{"18446744073709551616", "", 0, false, 0x1p64},
        DecimalCase{"18446744073709551619", "", 0, false, 0x1p64},
        DecimalCase{"1844674407370955161", "9", 0, false, 0x1.999999999999ap+60},
        DecimalCase{"5555", "55", -300, false, 5.55555e-297},
        DecimalCase{"1", "7976931348623157", 308, false, std::numeric_limits<double>::max()},
        // Exactly the largest double in the format: not beyond it.
        DecimalCase{"17976931348623157083", "", 289, false, std::numeric_limits<double>::max()},
        DecimalCase{"1", "7976931348623158", 308, false, inf},
        DecimalCase{"1", "", 400, false, inf}, DecimalCase{"1", "", 400, true, -inf},
        DecimalCase{"1", "", exponentDigitLimit, false, inf},
        DecimalCase{"4", "", -324, false, std::numeric_limits<double>::denorm_min()},
        DecimalCase{"1", "", -320, false, 1e-320}, DecimalCase{"2", "", -324, false, 0.0},
        DecimalCase{"1", "", -5000, true, -0.0}, DecimalCase{"0", "", 5000, false, 0.0},
        DecimalCase{"0", "000", 99999, true, -0.0}, DecimalCase{"0", "", 0, true, -0.0},
        DecimalCase{std::string(6000, '9'), "", 0, false, inf},
        DecimalCase{"0", std::string(100000, '0') + "1", 0, false, 0.0},
        // An exponent of 60000 over 6001 fraction digits; the reader stops an exponent at
        // 49320, which as many fraction digits bring back to 1.
        DecimalCase{"0", std::string(6000, '0') + "1", 60000, false, inf},
        DecimalCase{"0", std::string(49319, '0') + "1", exponentDigitLimit, false, 1.0},
        // Digits that overflow over a power that overflows: no number.
        DecimalCase{"0", std::string(6000, '1'), 0, false, std::nullopt},
        DecimalCase{"1", std::string(60000, '1'), 55000, false, std::nullopt}),
    testSupport::CaseName());

}  // namespace
}  // namespace vorla
