// The decimal exponent that the number format settles on for a positive finite double: the
// estimate from its binary exponent, less one where the value scaled by 10^-estimate came out
// below 1 in extended arithmetic. That scaling is monotonic in the value, so for each estimate
// it comes out 1 or more from one double on; that double is found here while compiling, with
// the format's own arithmetic, and the decision is then one comparison of the double's bits.
// For normal doubles the estimate and the threshold are also tabulated by exponent field, so
// that both come straight from the bits.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

#include "textconv/contract/precondition.hpp"
#include "textconv/numberText/binary/binary64.hpp"
#include "textconv/numberText/extended/extended.hpp"
#include "textconv/numberText/extended/powerOfTen.hpp"
#include "textconv/numberText/rules/decimalExponent.hpp"

namespace vorla {
namespace detail {

// The estimates of doubles, from 2^-1074 to 2^1023.
inline constexpr int lowestEstimate = estimateDecimalExponent(binary64::lowestExponent);
inline constexpr int highestEstimate = estimateDecimalExponent(binary64::highestExponent);

// The value scaled as step 3 of the scaling algorithm (scaling/scalingDigits.hpp) scales it, before
// the correction.
constexpr Extended scaledByEstimate(std::uint64_t bits, int estimate) {
  const Extended value = Extended::fromDouble(std::bit_cast<double>(bits));
  if (estimate > 0) return value / powersOfTen[static_cast<std::size_t>(estimate)];
  if (estimate < 0) return value * powersOfTen[static_cast<std::size_t>(-estimate)].value();
  return value;
}

// The bits of the least double whose scaled value is not below 1: a double near 10^estimate,
// then moved a bit at a time to the threshold.
constexpr std::uint64_t threshold(int estimate) {
  const Extended one = Extended::fromInteger(1);
  const Extended power =
      powersOfTen[static_cast<std::size_t>(estimate < 0 ? -estimate : estimate)].value();
  const Extended near = estimate < 0 ? one / power : power;
  auto bits = std::bit_cast<std::uint64_t>(near.toDouble());
  while (bits > 0 && !(scaledByEstimate(bits - 1, estimate) < one)) --bits;
  while (scaledByEstimate(bits, estimate) < one) ++bits;
  return bits;
}

inline constexpr std::array<std::uint64_t, highestEstimate - lowestEstimate + 1> thresholds = [] {
  std::array<std::uint64_t, highestEstimate - lowestEstimate + 1> table;
  for (int estimate = lowestEstimate; estimate <= highestEstimate; ++estimate) {
    table[static_cast<std::size_t>(estimate - lowestEstimate)] = threshold(estimate);
  }
  return table;
}();

// The estimate and its threshold for each exponent field of a normal double.
struct FieldThreshold {
  std::uint64_t threshold = 0;
  int estimate = 0;
};
inline constexpr std::array<FieldThreshold, binary64::exponentField> byField = [] {
  std::array<FieldThreshold, binary64::exponentField> table{};
  for (int field = 1; field < binary64::exponentField; ++field) {
    const int estimate = estimateDecimalExponent(field - binary64::exponentBias);
    table[static_cast<std::size_t>(field)] = {
        thresholds[static_cast<std::size_t>(estimate - lowestEstimate)], estimate};
  }
  return table;
}();

}  // namespace detail

// For the bits of a positive normal double.
constexpr int settledDecimalExponentOfNormal(std::uint64_t bits) {
  VORLA_PRECONDITION(binary64::exponentFieldOf(bits) != 0 &&
                     binary64::exponentFieldOf(bits) != binary64::exponentField &&
                     (bits & binary64::signBit) == 0);
  const detail::FieldThreshold& entry =
      detail::byField[static_cast<std::size_t>(binary64::exponentFieldOf(bits))];
  return entry.estimate - static_cast<int>(bits < entry.threshold);
}

// For the bits of a positive finite double and the estimate of its decimal exponent.
constexpr int settledDecimalExponent(std::uint64_t bits, int estimate) {
  using namespace detail;
  VORLA_PRECONDITION(estimate >= lowestEstimate && estimate <= highestEstimate);
  const std::uint64_t from = thresholds[static_cast<std::size_t>(estimate - lowestEstimate)];
  return estimate - static_cast<int>(bits < from);
}

}  // namespace vorla
