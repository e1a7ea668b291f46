// Decimal digits eight at a time, in the bytes of one 64-bit word: made with a few lane-wise
// multiplications instead of a digit or a table look-up at a time, and written with one store,
// so that no small store is read back through a wider load.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

namespace vorla::digitWords {

// The eight digits of a value below 10^8, leading zeros included, as the numbers 0 to 9 in the
// word's bytes, the first digit in the lowest byte. Each step splits every lane in two:
// n / 100 = n x 5243 >> 19 for n below 10^4, n / 10 = n x 103 >> 10 for n below 100, neither
// product reaching into the next lane.
constexpr std::uint64_t eightDigits(std::uint32_t value) {
  const std::uint64_t quarters = value / 10000 | std::uint64_t{value % 10000} << 32;
  const std::uint64_t hundreds = (quarters * 5243 >> 19) & 0x0000007f'0000007f;
  const std::uint64_t pairs = hundreds | (quarters - hundreds * 100) << 16;
  const std::uint64_t tens = (pairs * 103 >> 10) & 0x000f'000f'000f'000f;
  return tens | (pairs - tens * 10) << 8;
}

// How many of the six lowest decimal digits of value are trailing zeros: the j for which 10^j
// divides it, up to 6. 10^j divides it where 2^j and 5^j do; 5^j, odd, divides a 32-bit value
// exactly where the value times the inverse of 5^j modulo 2^32 is at most (2^32 - 1) / 5^j.
// The six tests are independent of each other, so the count is ready a few cycles after the
// value, long before its digits.
constexpr int trailingZeroDigits(std::uint32_t value) {
  constexpr std::uint32_t inverses[] = {0xcccccccd, 0xc28f5c29, 0x26e978d5,
                                        0x3afb7e91, 0x0bcbe61d, 0x68c26139};
  constexpr std::uint32_t limits[] = {858993459, 171798691, 34359738, 6871947, 1374389, 274877};
  int fives = 0;
  for (int j = 0; j < 6; ++j) fives += static_cast<int>(value * inverses[j] <= limits[j]);
  const int twos = std::countr_zero(value | 64);
  return twos < fives ? twos : fives;
}

// The characters of digits that eightDigits gave, the first one lowest; bytes above the digits
// become '0's too.
constexpr std::uint64_t characters(std::uint64_t digits) {
  return digits + 0x3030'3030'3030'3030;
}

// The word's bytes in the opposite order, the lowest highest.
constexpr std::uint64_t reversedBytes(std::uint64_t word) {
  word = (word & 0x00ff'00ff'00ff'00ff) << 8 | (word >> 8 & 0x00ff'00ff'00ff'00ff);
  word = (word & 0x0000'ffff'0000'ffff) << 16 | (word >> 16 & 0x0000'ffff'0000'ffff);
  return word << 32 | word >> 32;
}

// The word with its lowest byte first in memory, whatever the byte order: the bytes reversed
// where the highest comes first, and the word as it is elsewhere. Its own inverse.
constexpr std::uint64_t lowestByteFirst(std::uint64_t word) {
  if constexpr (std::endian::native == std::endian::big) return reversedBytes(word);
  return word;
}

// Writes the word's eight bytes at out, its lowest byte first.
inline void store(std::uint64_t word, char* out) {
  word = lowestByteFirst(word);
  std::memcpy(out, &word, sizeof word);
}

// The word whose bytes store writes at out: the eight bytes at in, the first the lowest.
inline std::uint64_t load(const char* in) {
  std::uint64_t word;
  std::memcpy(&word, in, sizeof word);
  return lowestByteFirst(word);
}

}  // namespace vorla::digitWords
