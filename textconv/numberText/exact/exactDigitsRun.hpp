// The exact digits of doubles that come in runs, with all that depends on the run worked out
// once for it: a value that moves by little from one text to the next (the chart's product)
// stays in one run for many values.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>

#include "textconv/contract/precondition.hpp"
#include "textconv/numberText/binary/binary64.hpp"
#include "textconv/numberText/binary/wideInteger.hpp"
#include "textconv/numberText/exact/exactDigits.hpp"
#include "textconv/numberText/exact/settledDecimalExponent.hpp"
#include "textconv/numberText/text/formatDigits.hpp"

namespace vorla {

// The doubles whose exact digits are decided alike: those of one sign and one binade, on one
// side of the threshold of their settled exponent (so with one row of the scales and one
// shift), whose rounded values' integer parts lie on one side of the carry, and have a first
// digit. The rounded value grows with the double's bits, sign included, so each is a range of
// bits.
class ExactDigitsRun {
 public:
  // Holds no double.
  ExactDigitsRun() = default;
  // The run of the bits of a normal double, of either sign; it holds none where the double's
  // rounded value has no first digit (its digits are undecided).
  explicit ExactDigitsRun(std::uint64_t bits) {
    using namespace detail;
    VORLA_PRECONDITION(binary64::exponentFieldOf(bits) != 0 &&
                       binary64::exponentFieldOf(bits) != binary64::exponentField);
    const std::uint64_t sign = bits & binary64::signBit;
    negative_ = sign != 0;
    const std::uint64_t binade = (bits & ~binary64::signBit & ~binary64::fractionMask);
    const detail::FieldThreshold& entry =
        detail::byField[static_cast<std::size_t>(binary64::exponentFieldOf(bits))];
    // The threshold splits the binade where it lies in it.
    const std::uint64_t threshold =
        sign | std::clamp(entry.threshold, binade, binade + binary64::leadingBit);
    const bool below = bits < threshold;
    const std::uint64_t from = below ? sign | binade : threshold;
    const std::uint64_t end = below ? threshold : sign | (binade + binary64::leadingBit);
    exponent_ = entry.estimate - static_cast<int>(below);
    scale_ = scaleOf(exponent_);
    shift_ = scale_.shift - (binary64::exponentFieldOf(bits) - binary64::exponentBias);
    const std::uint64_t integer = yOf(bits).high;
    if (integer < scale_.firstDigitFrom) return;
    carry_ = integer >= scale_.carryFrom;
    shownExponent_ = exponent_ + static_cast<int>(carry_);
    clear_ = ClearFractions(scale_.margin);
    from_ = firstWithIntegerFrom(carry_ ? scale_.carryFrom : scale_.firstDigitFrom, from, bits);
    size_ = (carry_ ? end : firstWithIntegerFrom(scale_.carryFrom, bits, end)) - from_;
  }

  [[nodiscard]] bool holds(std::uint64_t bits) const { return bits - from_ < size_; }
  [[nodiscard]] bool negative() const { return negative_; }
  // Whether the digits are the rounded value's integer part itself: all but the runs of
  // exponent notation after a carry, whose digits are that divided by 10.
  [[nodiscard]] bool plain() const { return !(carry_ && !scale_.fixed); }

  // The digits of bits that the run holds, as decideDigits decides them.
  [[nodiscard]] FormatDigits digitsOf(std::uint64_t bits) const {
    if (!plain()) {
      return detail::tenthDigits(yOf(bits), shownExponent_, scale_.margin);
    }
    return plainDigitsOf(bits);
  }
  // The same, for a plain run.
  [[nodiscard]] FormatDigits plainDigitsOf(std::uint64_t bits) const {
    return detail::integerPartDigits(yOf(bits), shownExponent_, scale_.fixed, clear_);
  }

 private:
  // Y of bits, with the run's scale: the y of its RoundedValue (exactDigits.hpp).
  [[nodiscard]] wide::UInt128 yOf(std::uint64_t bits) const {
    return detail::roundedValueWith(scale_, shift_, detail::significandOfNormal(bits));
  }
  // The least bits from first to end whose rounded value's integer part is at least integer,
  // or end if there is none.
  [[nodiscard]] std::uint64_t firstWithIntegerFrom(std::uint64_t integer, std::uint64_t first,
                                                   std::uint64_t end) const {
    while (first < end) {
      const std::uint64_t middle = first + (end - first) / 2;
      if (yOf(middle).high < integer) {
        first = middle + 1;
      } else {
        end = middle;
      }
    }
    return first;
  }

  std::uint64_t from_ = 0;
  std::uint64_t size_ = 0;
  bool negative_ = false;
  detail::Scale scale_;
  int shift_ = 0;
  int exponent_ = 0;
  bool carry_ = false;
  int shownExponent_ = 0;  // the settled exponent, one more after a carry
  ClearFractions clear_;
};

}  // namespace vorla
