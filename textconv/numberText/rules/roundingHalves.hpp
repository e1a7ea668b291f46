// The halves of a unit that the number format adds to round (step 5 of the scaling algorithm,
// scaling/scalingDigits.hpp): entry k is half a unit of the k-th decimal after the first,
// 5 x 10^-(k+1), as the nearest double. The scaling algorithm widens them; the exact digits use
// their exact values. Neither is the exact half, so a value half-way between two texts goes
// whichever way the sum with this double takes it.
#pragma once

#include <array>

#include "textconv/numberText/rules/notation.hpp"

namespace vorla {

inline constexpr std::array<double, 21> roundingHalves = {
    0.5,   0.05,  0.005, 5e-4,  5e-5,  5e-6,  5e-7,  5e-8,  5e-9,  5e-10, 5e-11,
    5e-12, 5e-13, 5e-14, 5e-15, 5e-16, 5e-17, 5e-18, 5e-19, 5e-20, 5e-21};

// A rounding index beyond the table rounds nothing.
inline constexpr int lastRoundingIndex = static_cast<int>(roundingHalves.size()) - 1;

static_assert(notation::highestFixedRoundingIndex <= lastRoundingIndex);
static_assert(notation::precision <= lastRoundingIndex);

}  // namespace vorla
