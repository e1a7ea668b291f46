#include "textconv/console/numberScanner.hpp"

#include <cstdint>
#include <optional>

#include "textconv/numberText/decimalToDouble.hpp"

namespace vorla {
namespace {

bool takeSign(ConsoleInput& input) {
  const int c = input.peek();
  if (c != '+' && c != '-') return false;
  input.consume();
  return c == '-';
}

void scanDigits(ConsoleInput& input, DecimalDigits& digits, bool afterPoint) {
  for (int c = input.peek(); isDigit(c); c = input.peek()) {
    digits.append(c - '0', afterPoint);
    input.consume();
  }
}

// Integer digits, then a point and fraction digits. The digits are gathered in a local, which
// the input's characters cannot alias, so that they stay in registers.
DecimalDigits scanSignificand(ConsoleInput& input) {
  DecimalDigits digits;
  scanDigits(input, digits, false);
  if (input.peek() == '.') {
    input.consume();
    scanDigits(input, digits, true);
  }
  return digits;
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
    if (magnitude < exponentDigitLimit) magnitude = magnitude * 10 + (c - '0');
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
  const DecimalDigits digits = scanSignificand(input);
  if (!digits.anyDigit()) return failNumber(input);
  std::int32_t exponent = 0;
  if (!scanExponent(input, exponent)) return failNumber(input);
  // Overflowed digits over an overflowed power make no number; the target keeps its value.
  const std::optional<double> value = decimalToDouble(digits, negative, exponent);
  if (!value) return false;
  target = *value;
  return true;
}

}  // namespace vorla
