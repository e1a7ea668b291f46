#include "textconv/countingText.hpp"

#include <cstdint>
#include <cstring>
#include <limits>

#include "textconv/exactDigits.hpp"
#include "textconv/integerPowersOfTen.hpp"
#include "textconv/realFormat.hpp"

namespace vorla {
namespace {

constexpr double steppedFrom = 1;
constexpr double steppedBelow = 16777216;  // 2^24: fixed notation below it

}  // namespace

// v + 1 in the binade of v, for v >= 1, is exact, and has the same estimate of the decimal
// exponent, so the same settled exponent, rounding place and half: its rounded value in units
// of the last place is that of v plus 10^6, as far from every integer as that of v. Where the
// exact digits of v were decided, so are those of v + 1, and they are those of v plus 10^6: its
// text is the text of v with one added to the integer part. Those digits hold whatever the
// extended algorithm's rounding did to v, so this holds for fractional values too.
char* CountingText::writeAfresh(double value, char* out) {
  last_ = std::numeric_limits<double>::quiet_NaN();
  if (!(value >= steppedFrom && value < steppedBelow)) return formatReal(value, out);
  const FormatDigits digits = exactDigits(value);
  if (!digits.decided) return formatRealByScaling(value, out);
  char text[realTextRoom];
  const char* const end = writeDigitsText(digits, text);
  last_ = value;
  integer_ = static_cast<std::uint32_t>(digits.digits / integerPowersOfTen[6]);
  integerDigits_ = digits.exponent + 1;
  makeIntegerText();
  std::memcpy(&decimals_, text + integerDigits_, sizeof decimals_);
  decimalsLength_ = static_cast<int>(end - text) - integerDigits_;
  return writeText(out);
}

}  // namespace vorla
