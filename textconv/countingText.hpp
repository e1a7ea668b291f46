// The texts of a value that counts up by one, as formatReal writes them, each made from the one
// before where that is exact: the chart's left number.
#pragma once

#include <cstdint>
#include <limits>

namespace vorla {

class CountingText {
 public:
  // Writes the text of value at out, which must have room for realTextRoom bytes; returns one
  // past its last character.
  char* write(double value, char* out);

 private:
  // The value whose text the members below hold, where the next one's can be stepped from it;
  // a NaN, which nothing equals, where it cannot.
  double last_ = std::numeric_limits<double>::quiet_NaN();
  // The text as its integer part, held as a number, and the characters after it (the point and
  // the decimals, or nothing), kept in the bytes of a word, the first byte lowest. The integer
  // part is written afresh each time, with one store, as are the decimals.
  std::uint32_t integer_ = 0;
  int integerDigits_ = 0;
  std::uint64_t decimals_ = 0;
  int decimalsLength_ = 0;
};

}  // namespace vorla
