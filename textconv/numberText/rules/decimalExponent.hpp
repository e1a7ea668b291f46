// The number formatter's estimate of a value's decimal exponent from its binary one.
#pragma once

#include <cstdint>

#include "textconv/contract/precondition.hpp"

namespace vorla {

// For 2^e2 <= value < 2^(e2+1): e2 x 2466 / 8192 in 32-bit integers, truncated toward zero.
// 2466 / 8192 = 0.301025... stands for log10 2 = 0.301029..., a little below it, so the
// estimate can fall one short. It is defined for |e2| < 2^31 / 2466 (870817), where the product
// fits in 32 bits. Over the binary exponents of doubles, -1074 to 1023, value / 10^estimate
// lies in [0.099, 20.16): below 1 only for values below 1, and up to 20 where the estimate
// fell short.
constexpr std::int32_t estimateDecimalExponent(std::int32_t binaryExponent) {
  VORLA_PRECONDITION(binaryExponent > -870817 && binaryExponent < 870817);
  return binaryExponent * 2466 / 8192;
}

static_assert(estimateDecimalExponent(23) == 6);
static_assert(estimateDecimalExponent(24) == 7);
static_assert(estimateDecimalExponent(-14) == -4);
static_assert(estimateDecimalExponent(-1) == 0);
// The ends of the double range: 10^307 and 10^-323 are the largest powers the formatter uses.
static_assert(estimateDecimalExponent(1023) == 307);
static_assert(estimateDecimalExponent(-1074) == -323);

}  // namespace vorla
