/*
 * Continues a digit string in extended arithmetic once the exact integer is full, then turns the
 * finished digits into a double by a single scaling step, with the sign applied and the range
 * checked before the only narrowing.
 */
#include "textconv/numberText/decimalToDouble.hpp"

#include <array>
#include <cfloat>
#include <cstddef>

#include "textconv/numberText/extended/powerOfTen.hpp"

namespace vorla {
namespace {

constexpr std::array<Extended, 10> digitValues = [] {
  std::array<Extended, 10> values;
  for (std::int32_t digit = 0; digit < 10; ++digit) values[digit] = Extended::fromInteger(digit);
  return values;
}();

}  // namespace

// From 2^64 on, each digit is one product and one sum in the format, each rounded.
void DecimalDigits::appendBeyondExact(int digit) {
  // The first digit past the limit carries the integer over, as with a 20th digit after nineteen
  // nines; later digits build on extended_ alone.
  if (!beyondExact_) {
    extended_ = Extended::fromUnsigned(exact_);
    beyondExact_ = true;
  }
  extended_ = extended_ * Extended::fromInteger(10) + digitValues[static_cast<std::size_t>(digit)];
}

std::optional<double> decimalToDouble(const DecimalDigits& digits, bool negative,
                                      std::int32_t exponent) {
  // All-zero digits stay zero whatever the exponent: no zero times an overflowed power.
  Extended value = digits.value();
  if (!value.isZero()) {
    // 12.5e3 has digits 125 and one fraction digit, so scale is 3 - 1 = 2. The 64-bit difference
    // cannot overflow, and its magnitude fits the unsigned casts below.
    const std::int64_t scale = exponent - digits.fractionDigits();
    if (scale > 0) {
      value = value * powerOfTen(static_cast<std::uint32_t>(scale)).value();
    } else if (scale < 0) {
      const ExtendedDivisor power = powerOfTen(static_cast<std::uint32_t>(-scale));
      if (value.isInfinite() && power.value().isInfinite()) return std::nullopt;
      value = value / power;
    }
  }
  if (negative) value = value.negated();

  constexpr Extended largestDouble = Extended::fromDouble(DBL_MAX);
  // Compared before rounding, so even a value just above DBL_MAX, which rounding to nearest would
  // bring back to it, becomes an infinity.
  if (value.magnitude() > largestDouble) {
    return negative ? -std::numeric_limits<double>::infinity()
                    : std::numeric_limits<double>::infinity();
  }
  return value.toDouble();
}

}  // namespace vorla
