// Steps 6 to 8 of the scaling algorithm (scaling/scalingDigits.hpp) as text: a positive number's
// digits, however they were found, written in their notation, stripped of trailing zeros, with the
// exponent part in exponent notation.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

#include "textconv/contract/precondition.hpp"
#include "textconv/numberText/binary/integerPowersOfTen.hpp"
#include "textconv/numberText/rules/notation.hpp"
#include "textconv/numberText/text/digitWords.hpp"
#include "textconv/numberText/text/formatDigits.hpp"

namespace vorla {

// No text is longer: a sign, eight integer digits, the point and six decimals.
inline constexpr std::size_t realTextCapacity = 16;
// The room that writing a text takes: digits are written eight bytes at a time, so the bytes
// just after the text may be written too.
inline constexpr std::size_t realTextRoom = 24;

namespace detail {

using notation::precision;
// The decimals are written as the last six of one word of eight digits.
static_assert(precision == 6, "the decimals fill the lanes of one digit word but two");
// The fixed notation's digits below the point.
inline constexpr std::uint64_t decimalsUnit = integerPowersOfTen[precision];

// The count (1 to 8) lowest decimal digits of digits (below 10^8), leading zeros included, in
// one eight-byte store: writes eight bytes at out.
inline char* writeDigits(std::uint32_t digits, int count, char* out) {
  const std::uint64_t word = digitWords::eightDigits(digits) >> (8 * (8 - count));
  digitWords::store(digitWords::characters(word), out);
  return out + count;
}

// The point and six decimals, less their trailing zeros, and less the point where nothing
// follows it (step 7, stripping, done as the decimals are written); writes nine bytes at out.
// Of the eight digits of decimals the first two are zeros, so their word has a digit in its
// top byte unless the sixth decimal is 0, and the count of its top zero bytes is the count of
// trailing zeros; the second digit is marked so that it counts no more than six.
inline char* writeDecimals(std::uint32_t decimals, char* out) {
  const std::uint64_t digits = digitWords::eightDigits(decimals);
  const int zeros = std::countl_zero(digits | 0x100) / 8;
  *out = '.';
  digitWords::store(digitWords::characters(digits >> 16), out + 1);
  return out + 1 + precision - zeros - static_cast<int>(zeros == precision);
}

// Step 6 in fixed notation, from its n + 6 digits: n = exponent + 1 integer digits (or one "0"
// when there are none), then the decimals, of which those before the first digit of a value
// below 0.1 are zeros.
inline char* writeFixed(std::uint64_t digits, int n, char* out) {
  if (n <= 0) {
    *out++ = '0';
  } else {
    out = writeDigits(static_cast<std::uint32_t>(digits / decimalsUnit), n, out);
  }
  return writeDecimals(static_cast<std::uint32_t>(digits % decimalsUnit), out);
}

// Step 6 in exponent notation, from its seven digits: one digit, the point and six decimals,
// stripped as in writeDecimals, all in one eight-byte store. The mantissa's word from the
// characters of its digits as eight, a leading 0 first: that 0 gives way to the first digit,
// and that to the point.
constexpr std::uint64_t mantissaWord(std::uint64_t characters) {
  return (characters >> 8 & 0xff) | std::uint64_t{'.'} << 8 | (characters & ~std::uint64_t{0xffff});
}

// How many of the mantissa word's characters are kept, given whether the last digit is a 0.
inline int mantissaLength(std::uint64_t digits, bool endsInZero) {
  // Nine mantissas in ten end in a digit other than 0.
  const int zeros =
      !endsInZero ? 0 : digitWords::trailingZeroDigits(static_cast<std::uint32_t>(digits));
  return 2 + precision - zeros - static_cast<int>(zeros == precision);
}

// Writes eight bytes at out.
inline char* writeMantissa(std::uint64_t digits, char* out) {
  const std::uint64_t eight = digitWords::eightDigits(static_cast<std::uint32_t>(digits));
  digitWords::store(mantissaWord(digitWords::characters(eight)), out);
  return out + mantissaLength(digits, digits % 10 == 0);
}

// Step 8: the exponent part, "e", the sign and at least two digits, for every exponent that a
// double's text has: a table of them, each in the bytes of a word, the first byte lowest, and
// its length in the top byte, which is no part of it (it is written beyond the text).
inline constexpr int lowestExponent = -324;
inline constexpr int highestExponent = 308;
inline constexpr std::array<std::uint64_t, highestExponent - lowestExponent + 1> exponentParts =
    [] {
      std::array<std::uint64_t, highestExponent - lowestExponent + 1> parts{};
      for (int exponent = lowestExponent; exponent <= highestExponent; ++exponent) {
        const int magnitude = exponent < 0 ? -exponent : exponent;
        std::uint64_t part = 'e' | std::uint64_t(exponent < 0 ? '-' : '+') << 8;
        int at = 2;
        if (magnitude >= 100) part |= std::uint64_t('0' + magnitude / 100) << (8 * at++);
        part |= std::uint64_t('0' + magnitude / 10 % 10) << (8 * at++);
        part |= std::uint64_t('0' + magnitude % 10) << (8 * at++);
        parts[static_cast<std::size_t>(exponent - lowestExponent)] = part | std::uint64_t(at) << 56;
      }
      return parts;
    }();

// Writes eight bytes at out.
inline char* writeExponent(int exponent, char* out) {
  VORLA_PRECONDITION(exponent >= lowestExponent && exponent <= highestExponent);
  const std::uint64_t part = exponentParts[static_cast<std::size_t>(exponent - lowestExponent)];
  digitWords::store(part, out);
  return out + (part >> 56);
}

}  // namespace detail

// Writes the text of the digits at out, which must have room for realTextRoom bytes (less one
// for the sign that may come before it); returns one past its last character: steps 6 to 8 from
// the digits, the mantissa of exponent notation written as writeMantissa(digits, out) writes it.
// Inline, so that a run of numbers makes no call a number.
template <typename WriteMantissa>
inline char* writeDigitsText(FormatDigits digits, char* out, WriteMantissa writeMantissa) {
  using namespace detail;
  if (digits.fixed) return writeFixed(digits.digits, digits.exponent + 1, out);
  return writeExponent(digits.exponent, writeMantissa(digits.digits, out));
}

inline char* writeDigitsText(FormatDigits digits, char* out) {
  return writeDigitsText(digits, out, detail::writeMantissa);
}

}  // namespace vorla
