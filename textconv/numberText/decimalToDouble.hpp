// A decimal number's value as a double, as the number reader computes it: its digits taken one
// at a time, accumulated as value x 10 + digit in the extended format, then scaled by its power
// of ten in extended arithmetic and rounded once to the nearest double. Used by the reader of
// answers, and by anything else that has a decimal's digits and exponent.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>

#include "textconv/contract/precondition.hpp"
#include "textconv/numberText/extended/extended.hpp"

namespace vorla {

// An exponent takes no more digits once it has reached this, so that no digit string can
// overflow it. For a number with fewer fraction digits than this, every scale it could still
// reach over- or underflows the format; one with more is scaled with the exponent as it stopped.
inline constexpr std::int32_t exponentDigitLimit = 49320;

// The digits of a decimal, before and after its point, in the order they are written.
class DecimalDigits {
 public:
  // One more digit, 0 to 9; afterPoint: a fraction digit.
  void append(int digit, bool afterPoint) {
    VORLA_PRECONDITION(digit >= 0 && digit <= 9);
    // While the value stays below 2^64 every step is exact in the format, so it is kept as an
    // exact integer until the next step could leave that range.
    if (!beyondExact_ && exact_ <= exactLimit) [[likely]] {
      exact_ = exact_ * 10 + static_cast<std::uint64_t>(digit);
    } else {
      appendBeyondExact(digit);
    }
    if (afterPoint && fractionDigits_ < fractionDigitLimit) ++fractionDigits_;
    anyDigit_ = true;
  }

  [[nodiscard]] bool anyDigit() const { return anyDigit_; }
  // The digits' value as the extended format accumulated it.
  [[nodiscard]] Extended value() const {
    return beyondExact_ ? extended_ : Extended::fromUnsigned(exact_);
  }
  [[nodiscard]] std::int64_t fractionDigits() const { return fractionDigits_; }

 private:
  // The largest value that one more digit cannot take beyond 2^64 - 1.
  static constexpr std::uint64_t exactLimit = (std::numeric_limits<std::uint64_t>::max() - 9) / 10;
  // Far beyond any count at which the scaling power still matters, so the cap changes no result.
  static constexpr std::int64_t fractionDigitLimit = 1'000'000'000;

  void appendBeyondExact(int digit);

  std::uint64_t exact_ = 0;
  bool beyondExact_ = false;
  Extended extended_;
  std::int64_t fractionDigits_ = 0;
  bool anyDigit_ = false;
};

// digits x 10^(exponent - fraction digits), negated where negative, as the nearest double; an
// infinity of its sign beyond the largest double. No value where digits that overflowed the
// format are divided by a power that overflowed it too.
std::optional<double> decimalToDouble(const DecimalDigits& digits, bool negative,
                                      std::int32_t exponent);

}  // namespace vorla
