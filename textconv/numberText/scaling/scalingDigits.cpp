#include "textconv/numberText/scaling/scalingDigits.hpp"

#include <array>
#include <cmath>
#include <cstdint>

#include "textconv/contract/precondition.hpp"
#include "textconv/numberText/extended/extended.hpp"
#include "textconv/numberText/extended/powerOfTen.hpp"
#include "textconv/numberText/rules/decimalExponent.hpp"
#include "textconv/numberText/rules/notation.hpp"
#include "textconv/numberText/rules/roundingHalves.hpp"
#include "textconv/numberText/scaling/mantissaDigits.hpp"

namespace vorla {
namespace {

// Entry k is roundingHalves[k] widened.
constexpr std::array<Extended, roundingHalves.size()> roundingTable = [] {
  std::array<Extended, roundingHalves.size()> table;
  for (std::size_t k = 0; k < table.size(); ++k) table[k] = Extended::fromDouble(roundingHalves[k]);
  return table;
}();

constexpr Extended one = Extended::fromInteger(1);
constexpr Extended ten = Extended::fromInteger(10);

// Step 5: adds half a unit of the place with rounding index k and renormalises a carry to 10, so
// that the mantissa is below 10 from here on.
void roundAt(ScaledDecimal& decimal, int k) {
  if (k < 0 || k > lastRoundingIndex) return;
  decimal.mantissa = decimal.mantissa + roundingTable[static_cast<std::size_t>(k)];
  if (decimal.mantissa >= ten) {
    decimal.mantissa = decimal.mantissa / powerOfTen(1);
    decimal.exponent += 1;
  }
}

}  // namespace

// Steps 2 and 3.
ScaledDecimal scaleToMantissa(Extended magnitude) {
  ScaledDecimal decimal{
      magnitude, static_cast<std::int16_t>(estimateDecimalExponent(magnitude.binaryExponent()))};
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

FormatDigits scalingDigits(double magnitude) {
  VORLA_PRECONDITION(std::isfinite(magnitude) && !std::signbit(magnitude));
  // Step 1: zero, of either sign, is a fixed "0".
  if (magnitude == 0) return {0, 0, true, true};
  ScaledDecimal decimal = scaleToMantissa(Extended::fromDouble(magnitude));
  // Step 4: the notation, from the exponent before rounding.
  const bool fixed = notation::isFixed(decimal.exponent);
  roundAt(decimal, notation::roundingIndex(decimal.exponent));
  // Step 6: n + 6 digits in fixed notation (n = q + 1), 7 in exponent notation.
  const int count = fixed ? decimal.exponent + 1 + notation::precision : 1 + notation::precision;
  return {takeDigits(decimal.mantissa, count), decimal.exponent, fixed, true};
}

}  // namespace vorla
