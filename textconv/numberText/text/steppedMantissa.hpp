// The mantissas of exponent notation for digits that move by little from one to the next, as
// the chart's products' do: each one's digits are the last one's with a small number added in
// lanes of one decimal digit, instead of being made afresh.
#pragma once

#include <cstdint>

#include "textconv/contract/precondition.hpp"
#include "textconv/numberText/text/digitWords.hpp"
#include "textconv/numberText/text/digitsText.hpp"

namespace vorla {

class SteppedMantissa {
 public:
  // Writes the mantissa of seven digits as detail::writeMantissa does, eight bytes at
  // out; returns one past its last character.
  char* write(std::uint64_t digits, char* out) {
    VORLA_PRECONDITION(digits >= 1'000'000 && digits < 10'000'000);
    const std::uint64_t step = digits - digits_;
    lanes_ = step < 10 ? added(lanes_, step) : lanesOf(digits);
    digits_ = digits;
    digitWords::store(detail::mantissaWord(charactersOf(lanes_)), out);
    return out + detail::mantissaLength(digits, (lanes_ & 0xff) == (bias & 0xff));
  }

 private:
  // The lanes hold the digits as eight, the last one in the lowest byte and a leading 0 in the
  // highest, each plus bias: a byte that goes past 9 then carries into the next one, as it goes
  // past 0xff.
  static constexpr std::uint64_t bias = 0xf6f6'f6f6'f6f6'f6f6;
  static constexpr std::uint64_t lanesOf(std::uint64_t digits) {
    return digitWords::reversedBytes(digitWords::eightDigits(static_cast<std::uint32_t>(digits))) +
           bias;
  }
  // For a step below 10 that keeps the digits below 10^7. The bytes that carried came out as
  // 0 to 8, their top bit clear: they get their bias back.
  static constexpr std::uint64_t added(std::uint64_t lanes, std::uint64_t step) {
    const std::uint64_t sum = lanes + step;
    return sum + ((~sum & 0x8080'8080'8080'8080) >> 7) * 0xf6;
  }
  // The characters of the digits as digitWords gives them, the leading 0 first.
  static constexpr std::uint64_t charactersOf(std::uint64_t lanes) {
    return digitWords::reversedBytes(lanes - (bias - digitWords::characters(0)));
  }

  std::uint64_t digits_ = std::uint64_t{1} << 63;  // none: the first digits are made afresh
  std::uint64_t lanes_ = 0;
};

}  // namespace vorla
