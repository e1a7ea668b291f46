// The texts of a value that counts up by one, as formatReal writes them, each made from the one
// before where that is exact: the chart's left number.
#pragma once

#include <cstdint>
#include <limits>

#include "textconv/numberText/exact/exactDigits.hpp"
#include "textconv/numberText/text/digitWords.hpp"
#include "textconv/numberText/text/digitsText.hpp"

namespace vorla {

class CountingText {
 public:
  // Writes the text of value at out, which must have room for realTextRoom bytes; returns one
  // past its last character. One more than the last value, in the same binade, is stepped
  // (countingText.cpp says when that is exact); any other is written afresh.
  char* write(double value, char* out) {
    // Most steps only add one to the last digit of the integer part, or in exponent notation
    // leave the text as it was; the others are taken out of line.
    if (value == next_ && plainSteps_ != 0) [[likely]] {
      next_ = value + 1;
      --plainSteps_;
      text_[0] += plainStep_;
      return writeText(out);
    }
    return writeStep(value, out);
  }

 private:
  // A value that takes more than a plain step, or that is written afresh.
  char* writeStep(double value, char* out);
  char* writeAfresh(double value, char* out);
  // Steps from value on.
  void startFrom(double value);
  char* startInExponentNotation(double value, char* out);
  char* stepInExponentNotation(double value, char* out);
  // The digits of rounded_ as text_, made again only where they are not those shown last.
  char* showDigits(double value, char* out);
  // In fixed notation, the text of value with the integer part integer, of integerDigits_
  // digits.
  void makeText(double value, std::uint32_t integer);
  // How many of the values after value that lie in its binade, up to limit.
  [[nodiscard]] std::uint32_t stepsInBinade(double value, std::uint32_t limit) const;

  // The text of length characters at text (16 bytes are read), as text_ keeps it.
  void keepText(const char* text, int length);
  // The text, in two words, the first character in the lowest byte of the first.
  char* writeText(char* out) const {
    digitWords::store(text_[0], out);
    digitWords::store(text_[1], out + 8);
    return out + length_;
  }

  // Between writes, for the last value written, v, where next_ is not a NaN:
  //  - text_ (length_ characters) is the text of v, next_ is v + 1, binadeEnd_ the power of two
  //    that ends the binade of v, and the plainSteps_ values after v lie in it;
  //  - the i-th of those values, for i up to plainSteps_, has the text text_ with i x plainStep_
  //    added to its first word;
  //  - in fixed notation (stepsLeft_ == 0), the integer part of v is madeInteger_ +
  //    (v - madeFor_), of integerDigits_ digits, and the text is those digits, then the
  //    decimalsLength_ characters of decimals_; plainStep_ is one in the place of the last
  //    integer digit, which those steps take up to 9 and no further;
  //  - in exponent notation (stepsLeft_ != 0), plainStep_ is 0; rounded_ is the rounded value
  //    of u, the last value that took more than a plain step, and v is u plus the plain steps
  //    taken since (plainStepsGiven_ - plainSteps_ of them), each of which adds step_ to the
  //    rounded value; plainStepsGiven_ is below stepsLeft_, and every value they reach keeps
  //    the integer part of rounded_ and a fraction within clear_, so its digits are shown_'s.
  // Where next_ is a NaN, nothing is stepped: the next value is written afresh.
  //
  // One more than the value whose text text_ holds, where the next one's can be stepped from it
  // (a NaN, which nothing equals, where it cannot), and the power of two that ends its binade.
  double next_ = std::numeric_limits<double>::quiet_NaN();
  double binadeEnd_ = 0;
  // The plain steps left: the values after the last one whose texts are its text with
  // plainStep_ added to the first word for each, one in the place of the last digit of the
  // integer part in fixed notation and nothing in exponent notation.
  std::uint32_t plainSteps_ = 0;
  std::uint64_t plainStep_ = 0;
  std::uint64_t text_[2] = {};
  int length_ = 0;

  // In fixed notation: the value that the text was made afresh for and its integer part, and
  // the characters after the integer part (the point and the decimals, or nothing), kept as
  // they lie in memory.
  double madeFor_ = 0;
  std::uint32_t madeInteger_ = 0;
  int integerDigits_ = 0;
  std::uint64_t decimals_ = 0;
  int decimalsLength_ = 0;

  // In exponent notation: the rounded value of the last value that took more than a plain step
  // and what one adds to it, the plain steps that followed it, the steps left before the
  // rounded value is computed afresh (none in fixed notation), the fractions that its
  // exponent's margin leaves clear, and the digits shown last.
  RoundedValue rounded_;
  std::uint64_t step_ = 0;
  std::uint32_t plainStepsGiven_ = 0;
  std::uint32_t stepsLeft_ = 0;
  ClearFractions clear_;
  FormatDigits shown_;
};

}  // namespace vorla
