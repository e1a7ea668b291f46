// How the number format lays out a number: how many digits it shows after the point, and for
// which decimal exponents it writes fixed notation rather than exponent notation. Everything
// that depends on either takes it from here.
#pragma once

namespace vorla::notation {

// Digits after the point (step 6 of the scaling algorithm, scaling/scalingDigits.hpp).
inline constexpr int precision = 6;

// Fixed notation for the decimal exponents from 10^-4 up to the precision (step 4).
inline constexpr int lowestFixedExponent = -4;
inline constexpr int highestFixedExponent = precision;

constexpr bool isFixed(int exponent) {
  return exponent >= lowestFixedExponent && exponent <= highestFixedExponent;
}

// The rounding index (step 5): the place, counted in digits after the number's first one, of
// the half unit that rounding adds; the sixth decimal of the value in fixed notation, of the
// mantissa in exponent notation.
constexpr int roundingIndex(int exponent) {
  return isFixed(exponent) ? exponent + precision : precision;
}

// The largest rounding index of fixed notation, and of both.
inline constexpr int highestFixedRoundingIndex = highestFixedExponent + precision;

static_assert(roundingIndex(lowestFixedExponent) >= 0);
static_assert(roundingIndex(highestFixedExponent) == highestFixedRoundingIndex);

}  // namespace vorla::notation
