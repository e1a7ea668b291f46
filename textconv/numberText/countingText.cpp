#include "textconv/numberText/countingText.hpp"

#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>

#include "textconv/numberText/binary/doubleEncoding.hpp"
#include "textconv/numberText/binary/integerPowersOfTen.hpp"
#include "textconv/numberText/binary/wideInteger.hpp"
#include "textconv/numberText/exact/exactDigits.hpp"
#include "textconv/numberText/exact/exactDigitsProof.hpp"
#include "textconv/numberText/formatReal.hpp"
#include "textconv/numberText/rules/notation.hpp"
#include "textconv/numberText/scaling/formatRealByScaling.hpp"
#include "textconv/numberText/text/digitsText.hpp"

namespace vorla {
namespace {

constexpr double steppedFrom = 1;
constexpr double exponentNotationFrom = 16777216;  // 2^24
constexpr double steppedBelow = 9007199254740992;  // 2^53, from where adding one may round
constexpr std::uint32_t stepsBeforeAfresh = 1 << 23;

// Below 2^53 the decimal exponent is at most 15, so the scaling algorithm's powers are exact,
// and in exponent notation the rounding index is the precision.
static_assert(15 <= exactDigitsProof::largestExactPower);
// The drift of the stepped Y, below one unit of 2^-64 a step, must stay within what the margin
// of exact powers leaves spare (in thousandths of a unit per 10^k, k = the precision).
static_assert(std::int64_t{stepsBeforeAfresh} * exactDigitsProof::perMille <
              exactDigitsProof::spareMargin(exactDigitsProof::marginWithExactPowers,
                                            exactDigitsProof::roundingsWithExactPowers) *
                  static_cast<std::int64_t>(integerPowersOfTen[notation::precision]));

}  // namespace

// v + 1 in the binade of v, for v >= 1, is exact, and has the same estimate of the decimal
// exponent, so the same settled exponent, rounding place and half (exact/exactDigits.hpp): its
// Y is that of v plus 10^(k - q) (q the settled exponent, k the rounding index), exactly.
//  - In fixed notation (v below 2^24) that is 10^precision: Y is as far from every integer as
//    that of v. Where the exact digits of v were decided, so are those of v + 1, and they are
//    those of v plus 10^precision: its text is the text of v with one added to the integer
//    part. Those digits hold whatever the scaling algorithm's rounding did to v, so this holds
//    for fractional values too.
//  - In exponent notation (from 2^24 on) 10^(k - q) is below 1: the computed Y is stepped by
//    it truncated to units of 2^-64, short of it by less than one unit a step. After n steps
//    the computed Y is short of Y by n units more than the exact digits' proof allows for, so
//    n must stay within the spare part of the margin (exactDigitsProof::spareMargin, about
//    26 x 10^6 units here): every stepsBeforeAfresh steps the rounded value is computed afresh.
//    The digits are then decided from it as the exact digits decide them; the text is made
//    again only where they changed.
void CountingText::startFrom(double value) {
  next_ = value + 1;
  const auto bits = std::bit_cast<std::uint64_t>(value);
  binadeEnd_ =
      std::bit_cast<double>((bits & ~doubleEncoding::fractionMask) + doubleEncoding::leadingBit);
}

char* CountingText::writeAfresh(double value, char* out) {
  next_ = std::numeric_limits<double>::quiet_NaN();
  stepsLeft_ = 0;
  if (value >= exponentNotationFrom && value < steppedBelow)
    return startInExponentNotation(value, out);
  if (!(value >= steppedFrom && value < exponentNotationFrom)) return formatReal(value, out);
  const FormatDigits digits = exactDigits(value);
  if (!digits.decided) return formatRealByScaling(value, out);
  char text[realTextRoom];
  const char* const end = writeDigitsText(digits, text);
  startFrom(value);
  integer_ = static_cast<std::uint32_t>(digits.digits / integerPowersOfTen[notation::precision]);
  integerDigits_ = digits.exponent + 1;
  makeIntegerText();
  std::memcpy(&decimals_, text + integerDigits_, sizeof decimals_);
  decimalsLength_ = static_cast<int>(end - text) - integerDigits_;
  return writeText(out);
}

char* CountingText::startInExponentNotation(double value, char* out) {
  rounded_ = roundedValueOf(value);
  const int places = rounded_.exponent - notation::precision;  // 1 or more
  step_ = places < 20
              ? wide::divide({1, 0}, integerPowersOfTen[static_cast<std::size_t>(places)]).quotient
              : 0;
  stepsLeft_ = stepsBeforeAfresh;
  margin_ = marginOf(rounded_);
  startFrom(value);
  shown_ = {};
  return showDigits(value, out);
}

// Most steps leave the integer part of the rounded value as it was, and its fraction farther
// than the margin from either end: then the digits are decided and the same, whatever the
// carry, and so is the text.
char* CountingText::stepInExponentNotation(double value, char* out) {
  if (--stepsLeft_ == 0) return writeAfresh(value, out);
  rounded_.y = wide::add(rounded_.y, {0, step_});
  const std::uint64_t fraction = rounded_.y.low;
  if (rounded_.y.high == shownInteger_ && shown_.decided && fraction > margin_ &&
      fraction < 0 - margin_) [[likely]] {
    std::memcpy(out, shownText_, realTextCapacity);
    return out + shownLength_;
  }
  return showDigits(value, out);
}

char* CountingText::showDigits(double value, char* out) {
  const FormatDigits digits = decideDigits(rounded_);
  shownInteger_ = rounded_.y.high;
  if (!digits.decided) {
    shown_ = {};
    return formatRealByScaling(value, out);
  }
  if (!shown_.decided || digits.digits != shown_.digits || digits.exponent != shown_.exponent) {
    shown_ = digits;
    shownLength_ = static_cast<int>(writeDigitsText(digits, shownText_) - shownText_);
  }
  std::memcpy(out, shownText_, realTextCapacity);
  return out + shownLength_;
}

}  // namespace vorla
