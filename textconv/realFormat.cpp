#include "textconv/realFormat.hpp"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "textconv/extended/digits.hpp"
#include "textconv/extended/extended.hpp"
#include "textconv/extended/powerOfTen.hpp"
#include "textconv/format/decimalExponent.hpp"
#include "textconv/format/digitWords.hpp"
#include "textconv/format/exactDigits.hpp"
#include "textconv/format/roundingHalves.hpp"

namespace vorla {
namespace {

constexpr int precision = 6;

// Entry k is roundingHalves[k] widened.
constexpr std::array<Extended, roundingHalves.size()> roundingTable = [] {
  std::array<Extended, roundingHalves.size()> table;
  for (std::size_t k = 0; k < table.size(); ++k) table[k] = Extended::fromDouble(roundingHalves[k]);
  return table;
}();

constexpr Extended one = Extended::fromInteger(1);
constexpr Extended ten = Extended::fromInteger(10);
constexpr std::uint64_t sixDigits = 1'000'000;

// A positive value as mantissa x 10^exponent, the mantissa meant to lie in [1, 10).
struct Decimal {
  Extended mantissa;
  int exponent = 0;
};

// Steps 2 and 3. The exponent comes from an estimate that can fall one short, so the mantissa
// may come out as high as 20; only a mantissa below 1 is corrected here.
Decimal scaleToMantissa(Extended magnitude) {
  Decimal decimal{magnitude,
                  static_cast<std::int16_t>(estimateDecimalExponent(magnitude.binaryExponent()))};
  if (decimal.exponent > 0) {
    decimal.mantissa = magnitude / powerOfTen(static_cast<std::uint32_t>(decimal.exponent));
  } else if (decimal.exponent < 0) {
    decimal.mantissa =
        magnitude * powerOfTen(static_cast<std::uint32_t>(-decimal.exponent)).value();
  }
  if (decimal.mantissa < one) {
    decimal.mantissa = decimal.mantissa * ten;
    decimal.exponent -= 1;
  }
  return decimal;
}

// Step 5: adds half a unit of the place with rounding index k and renormalises a carry to 10, so
// that the mantissa is below 10 from here on.
void roundAt(Decimal& decimal, int k) {
  if (k < 0 || k > 20) return;
  decimal.mantissa = decimal.mantissa + roundingTable[k];
  if (decimal.mantissa >= ten) {
    decimal.mantissa = decimal.mantissa / powerOfTen(1);
    decimal.exponent += 1;
  }
}

// The count (1 to 8) lowest decimal digits of digits (below 10^8), leading zeros included, in
// one eight-byte store: writes eight bytes at out.
char* writeDigits(std::uint32_t digits, int count, char* out) {
  const std::uint64_t word = digitWords::digitsOf(digits) >> (8 * (8 - count));
  digitWords::store(digitWords::characters(word), out);
  return out + count;
}

// The point and six decimals, less their trailing zeros, and less the point where nothing
// follows it (step 7, stripping, done as the decimals are written); writes nine bytes at out.
// Of the eight digits of decimals the first two are zeros, so their word has a digit in its
// top byte unless the sixth decimal is 0, and the count of its top zero bytes is the count of
// trailing zeros; the second digit is marked so that it counts no more than six.
char* writeDecimals(std::uint32_t decimals, char* out) {
  const std::uint64_t digits = digitWords::digitsOf(decimals);
  const int zeros = std::countl_zero(digits | 0x100) / 8;
  *out = '.';
  digitWords::store(digitWords::characters(digits >> 16), out + 1);
  return out + 1 + precision - zeros - static_cast<int>(zeros == precision);
}

// Step 6 in fixed notation, from its n + 6 digits: n = exponent + 1 integer digits (or one "0"
// when there are none), then the decimals, of which those before the first digit of a value
// below 0.1 are zeros.
char* writeFixed(std::uint64_t digits, int n, char* out) {
  if (n <= 0) {
    *out++ = '0';
  } else {
    out = writeDigits(static_cast<std::uint32_t>(digits / sixDigits), n, out);
  }
  return writeDecimals(static_cast<std::uint32_t>(digits % sixDigits), out);
}

// Step 6 in exponent notation, from its seven digits: one digit, the point and six decimals,
// stripped as in writeDecimals, all in one eight-byte store, which writes eight bytes at out.
char* writeMantissa(std::uint64_t digits, char* out) {
  const std::uint64_t eight = digitWords::digitsOf(static_cast<std::uint32_t>(digits));
  // Nine mantissas in ten end in a digit other than 0.
  const int zeros =
      digits % 10 != 0 ? 0 : digitWords::trailingZeroDigits(static_cast<std::uint32_t>(digits));
  // The leading 0 of the eight digits gives way to the first digit, and that to the point.
  const std::uint64_t characters = digitWords::characters(eight);
  digitWords::store(
      (characters >> 8 & 0xff) | std::uint64_t{'.'} << 8 | (characters & ~std::uint64_t{0xffff}),
      out);
  return out + 2 + precision - zeros - static_cast<int>(zeros == precision);
}

// Step 8: the exponent part, "e", the sign and at least two digits, for every exponent that a
// double's text has: a table of them, each in the bytes of a word, the first byte lowest.
constexpr int lowestExponent = -324;
constexpr int highestExponent = 308;
constexpr std::array<std::uint64_t, highestExponent - lowestExponent + 1> exponentParts = [] {
  std::array<std::uint64_t, highestExponent - lowestExponent + 1> parts{};
  for (int exponent = lowestExponent; exponent <= highestExponent; ++exponent) {
    const int magnitude = exponent < 0 ? -exponent : exponent;
    std::uint64_t part = 'e' | std::uint64_t(exponent < 0 ? '-' : '+') << 8;
    int at = 2;
    if (magnitude >= 100) part |= std::uint64_t('0' + magnitude / 100) << (8 * at++);
    part |= std::uint64_t('0' + magnitude / 10 % 10) << (8 * at++);
    part |= std::uint64_t('0' + magnitude % 10) << (8 * at);
    parts[static_cast<std::size_t>(exponent - lowestExponent)] = part;
  }
  return parts;
}();

// Writes eight bytes at out.
char* writeExponent(int exponent, char* out) {
  digitWords::store(exponentParts[static_cast<std::size_t>(exponent - lowestExponent)], out);
  return out + 4 + static_cast<int>(exponent <= -100 || exponent >= 100);
}

char* writeWord(const char* word, char* out) {
  const std::size_t length = std::strlen(word);
  std::memcpy(out, word, length);
  return out + length;
}

// Steps 6 to 8 from the digits.
char* writeText(FormatDigits digits, char* out) {
  if (digits.fixed) return writeFixed(digits.digits, digits.exponent + 1, out);
  return writeExponent(digits.exponent, writeMantissa(digits.digits, out));
}

}  // namespace

char* formatRealByScaling(double value, char* first) {
  // Step 1: classify. Zero, of either sign, is written as a fixed "0" with no sign.
  if (std::isnan(value)) return writeWord("nan", first);
  char* out = writeSign(value, first);
  if (std::isinf(value)) return writeWord("inf", out);
  if (value == 0) return writeText({0, 0, true, true}, out);

  // Steps 2 and 3: estimate the decimal exponent and scale the magnitude to a mantissa.
  Decimal decimal = scaleToMantissa(Extended::fromDouble(std::fabs(value)));
  // Step 4: the notation, from the exponent before rounding.
  const bool fixed = decimal.exponent >= -4 && decimal.exponent <= precision;
  // Step 5: round at the sixth decimal of the value (fixed) or of the mantissa (exponent).
  roundAt(decimal, fixed ? decimal.exponent + precision : precision);
  // Step 6: the digits, n + 6 of them in fixed notation, 7 in exponent notation.
  const int count = fixed ? decimal.exponent + 1 + precision : 1 + precision;
  const std::uint64_t digits = takeDigits(decimal.mantissa, count);
  // Steps 7 and 8: the text, stripped of trailing zeros, and the exponent part.
  return writeText({digits, decimal.exponent, fixed, true}, out);
}

char* writeDigitsText(FormatDigits digits, char* out) {
  return writeText(digits, out);
}

char* formatReal(double value, FormatDigits digits, char* first) {
  // From the value's exact digits, unless they are too near a rounding boundary to tell the
  // extended algorithm's digits.
  if (digits.decided) [[likely]]
    return writeText(digits, writeSign(value, first));
  return formatRealByScaling(value, first);
}

char* formatReal(double value, char* first) {
  return formatReal(value, exactDigits(std::fabs(value)), first);
}

std::string formatReal(double value) {
  char text[realTextRoom];
  return std::string(text, formatReal(value, text));
}

}  // namespace vorla
