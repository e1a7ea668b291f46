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
constexpr std::uint64_t digitsOf(std::uint32_t value) {
  const std::uint64_t quarters = value / 10000 | std::uint64_t{value % 10000} << 32;
  const std::uint64_t hundreds = (quarters * 5243 >> 19) & 0x0000007f'0000007f;
  const std::uint64_t pairs = hundreds | (quarters - hundreds * 100) << 16;
  const std::uint64_t tens = (pairs * 103 >> 10) & 0x000f'000f'000f'000f;
  return tens | (pairs - tens * 10) << 8;
}

// The characters of digits that digitsOf gave, the first one lowest; bytes above the digits
// become '0's too.
constexpr std::uint64_t characters(std::uint64_t digits) {
  return digits + 0x3030'3030'3030'3030;
}

// Writes the word's eight bytes at out, its lowest byte first, whatever the byte order.
inline void store(std::uint64_t word, char* out) {
  if constexpr (std::endian::native == std::endian::big) {
    word = (word & 0x00ff'00ff'00ff'00ff) << 8 | (word >> 8 & 0x00ff'00ff'00ff'00ff);
    word = (word & 0x0000'ffff'0000'ffff) << 16 | (word >> 16 & 0x0000'ffff'0000'ffff);
    word = word << 32 | word >> 32;
  }
  std::memcpy(out, &word, sizeof word);
}

}  // namespace vorla::digitWords
