// The proof that the exact digits, where they are decided, are those of the scaling algorithm,
// and the bounds it rests on, each checked while compiling. The exact digits take their margins
// from here, and so does the counting text, which steps the rounded value within what the
// margins leave spare.
#pragma once

#include <cstdint>

#include "textconv/numberText/binary/binary64.hpp"
#include "textconv/numberText/rules/decimalExponent.hpp"
#include "textconv/numberText/rules/notation.hpp"
#include "textconv/numberText/rules/roundingHalves.hpp"

// Why the exact digits (exactDigits.hpp) are the scaling algorithm's digits. Steps are those of
// the scaling algorithm (scaling/scalingDigits.hpp); the bounds are the constants of
// exactDigitsProof below, whose static_asserts check each inequality the argument rests on.
//
// Let v be the double, q its settled decimal exponent, mu = v / 10^q, k the rounding index
// (rules/notation.hpp), T the double roundingHalves[k], and
//     Y = (mu + T) x 10^k = v x 10^(k - q) + T x 10^k,
// the rounded value in units of its last place, with every step exact. The algorithm writes
// floor(Y) in fixed notation, and in exponent notation floor(Y) or, where its rounding add
// carried to 10 (Y >= 10^(k+1)), floor(Y / 10). With u = 2^-64, each extended operation is
// exact times (1 + d), |d| <= u, or off by at most half a unit of its result's last place:
//  (a) Step 2 and the correction of step 3: q is the algorithm's own
//      (settledDecimalExponent.hpp), with no error.
//  (b) Step 3, scaling: 10^n is exact for n up to largestExactPower (the binary powering's
//      every value is a power of ten of at most 64 significant bits). Beyond, it is
//      10^n (1 + t), |t| <= g(n - 1), where g(j) = ju / (1 - ju): 10^(i+j) is made from 10^i
//      and 10^j with one rounding, so at most n - 1 roundings lie under 10^n. The division or
//      product by it, and the x10 correction, add two more: the mantissa M = mu (1 + t'),
//      |t'| <= g(n + 1), and g(2) with exact powers. As mu < largestMantissa,
//      |M - mu| < mantissaError.
//  (c) Step 5, the rounding add: S = M + T, below 32, errs by at most 2^-60 = 16u, so
//      |S x 10^k - Y| < mantissaError + roundingAddError, in units of 10^k u. T is used at its
//      exact value in Y, so how far it lies from the exact half needs no bound.
//  (d) Step 5, the carry: 10^(k+1) is one of the boundaries below, so S >= 10 exactly where
//      Y >= 10^(k+1).
//  (e) Step 5, the /10 after a carry: S' below 4 errs by at most 2^-63 = 2u, which is 20u x 10^k
//      in units of Y (in fixed notation one more digit is taken; in exponent notation Y / 10):
//      carryDivisionError.
//  (f) Step 6, the digits: S' in [1, 10) has no bit below 2^-63. The first product
//      (m - d) x 10 then has none below 2^-62 and is rounded by at most 2^-61; the second none
//      below 2^-61, rounded by at most 2^-61 (only from 8 on); every later one is exact. The
//      digits taken are floor(S' x 10^(c-1) + e0 x 10^(c-2) + e1 x 10^(c-3)) for c digits and
//      the two errors e0, e1: at most digitStepsError x 10^k away, in units of Y.
//  (g) In all, the algorithm's digits are floor(Y') for a Y' (Y' / 10 in the exponent
//      notation's carry) within E_k = algorithmError x 10^k of Y. Where Y is farther than E_k
//      from every integer (every multiple of 10 in that carry), floor(Y') = floor(Y): the
//      exact digits are the algorithm's. Ties (Y an integer) and everything within E_k are left
//      undecided.
// Y itself is computed in 64.64 fixed point with a 64-bit power of ten truncated from the exact
// one (truncatedPowersOfTen.hpp: short by less than 2^-62 = 4u of it, so by less than
// truncatedPowerError x 10^k in Y < largestRoundedValue x 10^k), the exact half truncated to 64
// bits, and the product truncated once as it is shifted: Y - truncatedPowerError x 10^k -
// truncations < computed Y <= Y. So the margin checked from the computed Y is
// margin x 10^k + marginUnscaled: covering E_k, the truncated power and the truncations. The
// first digit must not be 0 (Y >= 10^k): that makes S' >= 1 for step 6, and the integer part of
// exactly exponent + 1 digits.

namespace vorla {
namespace exactDigitsProof {

// Bounds in thousandths of u = 2^-64, per unit of 10^k, rounded up; margins in units of u.
inline constexpr std::int64_t perMille = 1000;

constexpr std::int64_t roundedUp(std::int64_t numerator, std::int64_t denominator) {
  return (numerator + denominator - 1) / denominator;
}

// (b): 10^n is exact while 5^n fits 64 bits.
constexpr int largestExactPowerOfTen() {
  int n = 0;
  for (std::uint64_t five = 1; five <= ~std::uint64_t{0} / 5; five *= 5) ++n;
  return n;
}
inline constexpr int largestExactPower = largestExactPowerOfTen();
static_assert(largestExactPower == 27,
              "(b): 10^n is exact up to 10^27, the powers the exact-power margin is for");

// (b): mu = v / 10^q below this, in thousandths. Where q is the estimate, v / 10^q is below
// 2^(e2+1) / 10^estimate(e2) for the double's binary exponent e2; where the correction took
// one off the estimate, mu is below 10.
inline constexpr std::int64_t largestMantissa = 20'160;
constexpr bool mantissasBelowTheirBound() {
  const double bound = static_cast<double>(largestMantissa) / perMille;
  // 2^(e2+1) / 10^estimate, stepped from e2 = 0 either way; a relative error of a few units of
  // 2^-53 a step leaves it far inside the bound's spare 0.007.
  double ratio = 2;
  for (int e2 = 1; e2 <= binary64::highestExponent; ++e2) {
    ratio *= 2;
    if (estimateDecimalExponent(e2) != estimateDecimalExponent(e2 - 1)) ratio /= 10;
    if (!(ratio < bound)) return false;
  }
  ratio = 2;
  for (int e2 = -1; e2 >= binary64::lowestExponent; --e2) {
    ratio /= 2;
    if (estimateDecimalExponent(e2) != estimateDecimalExponent(e2 + 1)) ratio *= 10;
    if (!(ratio < bound)) return false;
  }
  return 10 < bound;
}
static_assert(mantissasBelowTheirBound(),
              "(b): every scaled mantissa mu lies below largestMantissa");

// (b): the roundings under M: with rounded powers, 10^n for n up to the largest |estimate|,
// and two more; with exact powers, the two.
inline constexpr int largestScalingPower = -estimateDecimalExponent(binary64::lowestExponent);
static_assert(
    largestScalingPower >= estimateDecimalExponent(binary64::highestExponent),
    "(b): no power of ten that step 3 scales by has more roundings under it than counted");
inline constexpr std::int64_t roundingsWithRoundedPowers = largestScalingPower + 1;
inline constexpr std::int64_t roundingsWithExactPowers = 2;
// g(j) = ju / (1 - ju) < (j + 1/1000) u, for j below 2^54.
constexpr std::int64_t relativeError(std::int64_t roundings) {
  return roundings * perMille + 1;
}
constexpr std::int64_t mantissaError(std::int64_t roundings) {
  return roundedUp(largestMantissa * relativeError(roundings), perMille);
}
// (c): S below 32 = 2^5 is rounded at 2^(5 - 64), by at most half of that: 2^-60.
inline constexpr std::int64_t roundingAddError = 16 * perMille;
static_assert(largestMantissa + 500 < 32 * perMille,
              "(c): the rounding add's sum S stays below 32, so it errs by at most 2^-60");
// (e): S' = S / 10 below 4, rounded by at most 2^-63, ten times that in units of Y.
inline constexpr std::int64_t carryDivisionError = 10 * 2 * perMille;
// (f): e0 x 10^(c-2) + e1 x 10^(c-3), both errors 2^-61 = 8u: 8.8u in units of 10^(c-1).
inline constexpr std::int64_t digitStepsError = 8 * perMille + 8 * perMille / 10;
// (g): E_k, in thousandths of u per 10^k.
constexpr std::int64_t algorithmError(std::int64_t roundings) {
  return mantissaError(roundings) + roundingAddError + carryDivisionError + digitStepsError;
}

// The computed Y: the truncated power is short by less than 2^-62 = 4u of the exact one, in a
// Y below largestRoundedValue x 10^k: mu plus T, which is largest at the least rounding index...
inline constexpr std::int64_t largestRoundedValue = 20'200;
static_assert(largestMantissa +
                      static_cast<std::int64_t>(
                          roundingHalves[notation::roundingIndex(notation::lowestFixedExponent)] *
                          perMille) +
                      1 <=
                  largestRoundedValue,
              "the computed Y: mu + T stays below largestRoundedValue x 10^k");
static_assert(notation::roundingIndex(notation::lowestFixedExponent) < notation::precision,
              "the computed Y: the greatest half T is the one of the least rounding index");
inline constexpr std::int64_t truncatedPowerError = 4 * largestRoundedValue;
// ...and two truncations to units of u, of the half and of the shifted product.
inline constexpr std::int64_t truncations = 2;

// The margins, in units of u: margin x 10^k + marginUnscaled.
inline constexpr std::uint64_t marginWithExactPowers = 192;
inline constexpr std::uint64_t marginWithRoundedPowers = 8192;
inline constexpr std::uint64_t marginUnscaled = truncations + 1;
static_assert(marginUnscaled > truncations,
              "the margin: its unscaled part covers the two truncations of the computed Y");

// The units of 10^k u that each margin leaves beyond what it must cover: what else may take
// the computed Y farther from Y (CountingText's steps) without breaking the argument.
constexpr std::int64_t spareMargin(std::uint64_t margin, std::int64_t roundings) {
  return static_cast<std::int64_t>(margin) * perMille - algorithmError(roundings) -
         truncatedPowerError;
}
static_assert(spareMargin(marginWithExactPowers, roundingsWithExactPowers) > 0,
              "(g): the margin with exact powers covers E_k and the truncated power");
static_assert(spareMargin(marginWithRoundedPowers, roundingsWithRoundedPowers) > 0,
              "(g): the margin with rounded powers covers E_k and the truncated power");

}  // namespace exactDigitsProof

}  // namespace vorla
