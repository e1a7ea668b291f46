// The texts of a value that counts up by one, as formatReal writes them, each made from the one
// before where that is exact: the chart's left number.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>

#include "textconv/numberText/binary/integerPowersOfTen.hpp"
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
    if (value == next_ && value < binadeEnd_) [[likely]] {
      next_ = value + 1;
      if (stepsLeft_ != 0) return stepInExponentNotation(value, out);
      ++integer_;
      // Nine times in ten the last digit goes up by one; otherwise the integer part is made
      // afresh, maybe with one more digit.
      const int lastDigit = 8 * (integerDigits_ - 1);
      if ((integerText_ >> lastDigit & 0xff) != '9') [[likely]] {
        integerText_ += std::uint64_t{1} << lastDigit;
      } else {
        integerDigits_ += static_cast<int>(
            integer_ == integerPowersOfTen[static_cast<std::size_t>(integerDigits_)]);
        makeIntegerText();
      }
      return writeText(out);
    }
    return writeAfresh(value, out);
  }

 private:
  char* writeAfresh(double value, char* out);
  // Steps from value on.
  void startFrom(double value);
  char* startInExponentNotation(double value, char* out);
  char* stepInExponentNotation(double value, char* out);
  // The digits of rounded_, in shownText_ unless they are those shown last.
  char* showDigits(double value, char* out);

  void makeIntegerText() {
    integerText_ =
        digitWords::characters(digitWords::eightDigits(integer_) >> (8 * (8 - integerDigits_)));
  }

  // The integer part in one store, then the bytes after it.
  char* writeText(char* out) const {
    digitWords::store(integerText_, out);
    std::memcpy(out + integerDigits_, &decimals_, sizeof decimals_);
    return out + integerDigits_ + decimalsLength_;
  }

  // In exponent notation: the rounded value of the last value and what one adds to it, the
  // steps left before it is computed afresh (none in fixed notation), the margin of its
  // exponent, and the digits and text last shown.
  RoundedValue rounded_;
  std::uint64_t step_ = 0;
  std::uint32_t stepsLeft_ = 0;
  std::uint64_t margin_ = 0;
  FormatDigits shown_;
  std::uint64_t shownInteger_ = 0;  // the integer part of the rounded value shown last
  int shownLength_ = 0;
  char shownText_[realTextRoom] = {};

  // One more than the value whose text the members below hold, where the next one's can be
  // stepped from it (a NaN, which nothing equals, where it cannot), and the power of two that
  // ends its binade.
  double next_ = std::numeric_limits<double>::quiet_NaN();
  double binadeEnd_ = 0;
  // The text as its integer part, held as a number and as characters, and the characters after
  // it (the point and the decimals, or nothing), kept as they lie in memory.
  std::uint32_t integer_ = 0;
  int integerDigits_ = 0;
  std::uint64_t integerText_ = 0;  // its characters, the first in the lowest byte
  std::uint64_t decimals_ = 0;
  int decimalsLength_ = 0;
};

}  // namespace vorla
