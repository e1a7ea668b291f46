// Step 9 of the scaling algorithm (scaling/scalingDigits.hpp): the sign before a negative value's
// text. Zero, of either sign, has none.
#pragma once

namespace vorla {

// Writes a minus at first, kept only where kept is true: where a value's sign is
// unpredictable, it is written in any case, without a branch. Returns where the rest of the
// text goes.
inline char* writeMinus(bool kept, char* first) {
  *first = '-';
  return first + static_cast<int>(kept);
}

// The sign of value at first.
inline char* writeSign(double value, char* first) {
  return writeMinus(value < 0, first);
}

}  // namespace vorla
