#include "textconv/numberText/text/digitWords.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "support/differential.hpp"

namespace vorla {
namespace {

std::string eightDigits(std::uint32_t value) {
  char text[8];
  digitWords::store(digitWords::characters(digitWords::eightDigits(value)), text);
  return {text, 8};
}

std::string reference(std::uint32_t value) {
  std::string text(8, '0');
  for (int i = 7; i >= 0; --i, value /= 10) text[static_cast<std::size_t>(i)] += value % 10;
  return text;
}

// The two halves of four digits are worked in lanes of their own: every value of each half,
// with the other half at its ends, and random values of both.
TEST(DigitWordsTest, WritesEveryHalfOfEightDigits) {
  for (std::uint32_t half = 0; half < 10000; ++half) {
    for (std::uint32_t other : {0u, 1u, 5000u, 9999u}) {
      ASSERT_EQ(eightDigits(half * 10000 + other), reference(half * 10000 + other));
      ASSERT_EQ(eightDigits(other * 10000 + half), reference(other * 10000 + half));
    }
  }
  testSupport::CaseSource source(16);
  for (int i = 0; i < 100'000; ++i) {
    const auto value = static_cast<std::uint32_t>(source.below(100'000'000));
    ASSERT_EQ(eightDigits(value), reference(value));
  }
}

// A word is stored and loaded with its lowest byte first in memory, on either byte order.
TEST(DigitWordsTest, LoadsWhatItStores) {
  char bytes[8] = {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h'};
  const std::uint64_t word = digitWords::load(bytes);
  EXPECT_EQ(word & 0xff, std::uint64_t{'a'});
  EXPECT_EQ(word >> 56, std::uint64_t{'h'});
  digitWords::store(word + 1, bytes);
  EXPECT_EQ(std::string(bytes, 8), "bbcdefgh");
}

// Every value of seven digits or fewer, as the mantissas have them, and the largest values.
TEST(DigitWordsTest, CountsTrailingZerosUpToSix) {
  auto reference = [](std::uint32_t value) {
    int zeros = 0;
    for (; zeros < 6 && value % 10 == 0; value /= 10) ++zeros;
    return zeros;
  };
  for (std::uint32_t value = 0; value < 10'000'000; ++value) {
    ASSERT_EQ(digitWords::trailingZeroDigits(value), reference(value)) << value;
  }
  for (std::uint32_t value : {4294967295u, 4294000000u, 4000000000u, 1000000000u, 999999990u}) {
    EXPECT_EQ(digitWords::trailingZeroDigits(value), reference(value)) << value;
  }
}

}  // namespace
}  // namespace vorla
