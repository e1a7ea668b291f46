#include <array>
#include <cfloat>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "textconv/consoleInput.hpp"
#include "textconv/extended/extended.hpp"
#include "textconv/extended/powerOfTen.hpp"

namespace vorla {
namespace {

// The exponent takes no more digits from here on, so that no digit string can overflow it. For
// an answer with fewer fraction digits than this, every scale it could still reach over- or
// underflows the format; an answer with more is scaled with the exponent as it stopped.
constexpr std::int32_t exponentLimit = 49320;
// Far beyond any count at which the scaling power still matters, so the cap changes no result.
constexpr std::int64_t fractionDigitLimit = 1'000'000'000;

constexpr std::array<Extended, 10> digitValues = [] {
  std::array<Extended, 10> values;
  for (std::int32_t digit = 0; digit < 10; ++digit) values[digit] = Extended::fromInteger(digit);
  return values;
}();

// The digits' value, accumulator x 10 + digit at each digit. While that stays below 2^64 every
// step is exact in the format, so it is kept as an exact integer until the next step could
// leave that range; from there on it is an extended value.
struct Significand {
  std::uint64_t exactValue = 0;
  bool beyondExact = false;
  Extended extendedValue;
  std::int64_t fractionDigits = 0;
  bool anyDigit = false;

  [[nodiscard]] Extended value() const {
    return beyondExact ? extendedValue : Extended::fromUnsigned(exactValue);
  }
};

// The largest accumulator that one more digit cannot take beyond 2^64 - 1.
constexpr std::uint64_t exactLimit = (std::numeric_limits<std::uint64_t>::max() - 9) / 10;

bool takeSign(ConsoleInput& input) {
  const int c = input.peek();
  if (c != '+' && c != '-') return false;
  input.consume();
  return c == '-';
}

// Integer digits, then a point and fraction digits, all into one accumulator: first as an
// exact integer in locals, which the input's characters cannot alias, then, for digits beyond
// 2^64, in extended arithmetic.
void accumulateDigits(ConsoleInput& input, Significand& significand, bool fraction) {
  const std::int64_t countStep = fraction ? 1 : 0;
  std::uint64_t exact = significand.exactValue;
  std::int64_t fractionDigits = significand.fractionDigits;
  int c = input.peek();
  for (; !significand.beyondExact && isDigit(c); c = input.peek()) {
    if (exact > exactLimit) {
      significand.extendedValue = Extended::fromUnsigned(exact);
      significand.beyondExact = true;
      break;
    }
    exact = exact * 10 + static_cast<std::uint64_t>(c - '0');
    significand.anyDigit = true;
    fractionDigits += countStep;
    input.consume();
  }
  significand.exactValue = exact;
  for (; isDigit(c); c = input.peek()) {
    significand.extendedValue = significand.extendedValue * Extended::fromInteger(10) +
                                digitValues[static_cast<std::size_t>(c - '0')];
    significand.anyDigit = true;
    if (fractionDigits < fractionDigitLimit) fractionDigits += countStep;
    input.consume();
  }
  significand.fractionDigits = fractionDigits;
}

Significand scanSignificand(ConsoleInput& input) {
  Significand significand;
  accumulateDigits(input, significand, false);
  if (input.peek() == '.') {
    input.consume();
    accumulateDigits(input, significand, true);
  }
  return significand;
}

// An exponent part is optional, but once its letter is there, digits must follow.
bool scanExponent(ConsoleInput& input, std::int32_t& exponent) {
  const int letter = input.peek();
  if (letter != 'e' && letter != 'E') return true;
  input.consume();
  const bool negative = takeSign(input);
  if (!isDigit(input.peek())) return false;
  std::int32_t magnitude = 0;
  for (int c = input.peek(); isDigit(c); c = input.peek()) {
    if (magnitude < exponentLimit) magnitude = magnitude * 10 + (c - '0');
    input.consume();
  }
  exponent = negative ? -magnitude : magnitude;
  return true;
}

bool failNumber(ConsoleInput& input) {
  input.setFailed();
  if (input.peek() == ConsoleInput::end) input.setAtEnd();
  return false;
}

}  // namespace

bool readNumber(ConsoleInput& input, double& target) {
  if (!input.beginRead()) return false;
  const bool negative = takeSign(input);
  const Significand significand = scanSignificand(input);
  if (!significand.anyDigit) return failNumber(input);
  std::int32_t exponent = 0;
  if (!scanExponent(input, exponent)) return failNumber(input);

  // All-zero digits stay zero whatever the exponent: no zero times an overflowed power.
  Extended value = significand.value();
  if (!value.isZero()) {
    const std::int64_t scale = exponent - significand.fractionDigits;
    if (scale > 0) {
      value = value * powerOfTen(static_cast<std::uint32_t>(scale)).value();
    } else if (scale < 0) {
      const ExtendedDivisor power = powerOfTen(static_cast<std::uint32_t>(-scale));
      // Overflowed digits over an overflowed power make no number; the target keeps its value.
      if (value.isInfinite() && power.value().isInfinite()) return false;
      value = value / power;
    }
  }
  if (negative) value = value.negated();

  constexpr Extended largestDouble = Extended::fromDouble(DBL_MAX);
  if (value.magnitude() > largestDouble) {
    target = negative ? -std::numeric_limits<double>::infinity()
                      : std::numeric_limits<double>::infinity();
  } else {
    target = value.toDouble();
  }
  return true;
}

}  // namespace vorla
