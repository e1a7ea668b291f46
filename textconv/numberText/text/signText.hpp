// Step 9 of the scaling algorithm (scaling/scalingDigits.hpp): the sign before a negative value's
// text. Zero, of either sign, has none.
#pragma once

namespace vorla {

// Writes the sign at first, kept or not: a value's sign is unpredictable, so it is written in
// any case, without a branch. Returns where the rest of the text goes.
inline char* writeSign(double value, char* first) {
  *first = '-';
  return first + static_cast<int>(value < 0);
}

}  // namespace vorla
