#include "textconv/numberText/countingText.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "textconv/numberText/binary/binary64.hpp"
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
static_assert(15 <= exactDigitsProof::largestExactPower,
              "below 2^53 every power of ten the scaling algorithm takes is exact");
// The drift of the stepped Y, below one unit of 2^-64 a step, must stay within what the margin
// of exact powers leaves spare (in thousandths of a unit per 10^k, k = the precision).
static_assert(std::int64_t{stepsBeforeAfresh} * exactDigitsProof::perMille <
                  exactDigitsProof::spareMargin(exactDigitsProof::marginWithExactPowers,
                                                exactDigitsProof::roundingsWithExactPowers) *
                      static_cast<std::int64_t>(integerPowersOfTen[notation::precision]),
              "the drift of the stepped rounded value stays within the spare margin");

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
char* CountingText::writeStep(double value, char* out) {
  if (!(value == next_ && value < binadeEnd_)) return writeAfresh(value, out);
  next_ = value + 1;
  if (stepsLeft_ != 0) return stepInExponentNotation(value, out);
  // In fixed notation the last digit was a 9: the tens digit goes up by one, where it is no 9,
  // or the integer part is made afresh, maybe with one more digit.
  if (integerDigits_ >= 2 && (text_[0] >> (8 * (integerDigits_ - 2)) & 0xff) != '9') {
    text_[0] += (plainStep_ >> 8) - 9 * plainStep_;
    plainSteps_ = stepsInBinade(value, 9);
    return writeText(out);
  }
  const auto integer = madeInteger_ + static_cast<std::uint32_t>(value - madeFor_);
  integerDigits_ +=
      static_cast<int>(integer == integerPowersOfTen[static_cast<std::size_t>(integerDigits_)]);
  makeText(value, integer);
  return writeText(out);
}

char* CountingText::writeAfresh(double value, char* out) {
  next_ = std::numeric_limits<double>::quiet_NaN();
  plainSteps_ = 0;
  stepsLeft_ = 0;
  if (value >= exponentNotationFrom && value < steppedBelow) {
    return startInExponentNotation(value, out);
  }
  if (!(value >= steppedFrom && value < exponentNotationFrom)) return formatReal(value, out);
  const FormatDigits digits = exactDigits(value);
  if (!digits.decided) return formatRealByScaling(value, out);
  char text[realTextRoom];
  const char* const end = writeDigitsText(digits, text);
  startFrom(value);
  madeFor_ = value;
  madeInteger_ =
      static_cast<std::uint32_t>(digits.digits / integerPowersOfTen[notation::precision]);
  integerDigits_ = digits.exponent + 1;
  std::memcpy(&decimals_, text + integerDigits_, sizeof decimals_);
  decimalsLength_ = static_cast<int>(end - text) - integerDigits_;
  makeText(value, madeInteger_);
  return writeText(out);
}

void CountingText::startFrom(double value) {
  next_ = value + 1;
  const auto bits = std::bit_cast<std::uint64_t>(value);
  binadeEnd_ = std::bit_cast<double>((bits & ~binary64::fractionMask) + binary64::leadingBit);
}

void CountingText::keepText(const char* text, int length) {
  text_[0] = digitWords::load(text);
  text_[1] = digitWords::load(text + sizeof(std::uint64_t));
  length_ = length;
}

std::uint32_t CountingText::stepsInBinade(double value, std::uint32_t limit) const {
  // Both in one binade: the difference is exact.
  const double left = binadeEnd_ - value;
  return left > limit ? limit : static_cast<std::uint32_t>(std::ceil(left) - 1);
}

void CountingText::makeText(double value, std::uint32_t integer) {
  char text[2 * sizeof(std::uint64_t)] = {};
  digitWords::store(
      digitWords::characters(digitWords::eightDigits(integer) >> (8 * (8 - integerDigits_))), text);
  std::memcpy(text + integerDigits_, &decimals_, sizeof decimals_);
  keepText(text, integerDigits_ + decimalsLength_);
  plainStep_ = std::uint64_t{1} << (8 * (integerDigits_ - 1));
  plainSteps_ = stepsInBinade(value, 9 - integer % 10);
}

char* CountingText::startInExponentNotation(double value, char* out) {
  rounded_ = roundedValueOf(value);
  const int places = rounded_.exponent - notation::precision;  // 1 or more
  step_ = places < 20
              ? wide::divide({1, 0}, integerPowersOfTen[static_cast<std::size_t>(places)]).quotient
              : 0;
  stepsLeft_ = stepsBeforeAfresh;
  clear_ = ClearFractions(marginOf(rounded_));
  startFrom(value);
  shown_ = {};
  plainStep_ = 0;
  return showDigits(value, out);
}

// The rounded value of this value is that of the last one that took this step, plus step_
// for every value since: the plain steps given and this one.
char* CountingText::stepInExponentNotation(double value, char* out) {
  const std::uint32_t steps = plainStepsGiven_ + 1;
  if (steps >= stepsLeft_) return writeAfresh(value, out);
  stepsLeft_ -= steps;
  rounded_.y = wide::add(rounded_.y, wide::multiply(step_, steps));
  return showDigits(value, out);
}

// Where the digits are decided, the values after this one have the same text as long as their
// rounded values keep its integer part and their fractions stay clear of its upper end (they
// only grow): then their digits are decided and the same, whatever the carry. So many plain
// steps are given, within the binade and short of the next renewal.
char* CountingText::showDigits(double value, char* out) {
  const FormatDigits digits = decideDigits(rounded_);
  plainStepsGiven_ = 0;
  if (!digits.decided) {
    shown_ = {};
    return formatRealByScaling(value, out);
  }
  if (!shown_.decided || digits.digits != shown_.digits || digits.exponent != shown_.exponent) {
    shown_ = digits;
    char text[realTextRoom] = {};
    keepText(text, static_cast<int>(writeDigitsText(digits, text) - text));
  }
  const std::uint64_t sameText =
      step_ == 0 ? stepsBeforeAfresh : (clear_.last() - rounded_.y.low) / step_;
  plainStepsGiven_ = stepsInBinade(
      value, static_cast<std::uint32_t>(std::min<std::uint64_t>(sameText, stepsLeft_ - 1)));
  plainSteps_ = plainStepsGiven_;
  return writeText(out);
}

}  // namespace vorla
