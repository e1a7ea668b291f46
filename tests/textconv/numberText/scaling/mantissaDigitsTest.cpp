/*
 * Holds takeDigits to a plain reference that peels off one decimal digit at a time in extended
 * arithmetic. Random mantissas go through both and must give the same integer, then a few chosen
 * values pin the cases where a product is rounded.
 */
#include "textconv/numberText/scaling/mantissaDigits.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <ios>

#include "support/differential.hpp"
#include "support/extendedBits.hpp"
#include "support/extendedTruncation.hpp"

namespace vorla {
namespace {

using testSupport::bits;

// The digits one step after another, each step rounded to the format.
std::uint64_t digitsStepByStep(Extended mantissa, int count) {
  std::uint64_t digits = 0;
  for (int step = 0; step < count; ++step) {
    const std::int64_t digit = testSupport::truncateToInteger(mantissa);
    digits = digits * 10 + static_cast<std::uint64_t>(digit);
    // Taking off the integer part is exact, so only the product with 10 can round.
    mantissa = (mantissa - Extended::fromInteger(static_cast<std::int32_t>(digit))) *
               Extended::fromInteger(10);
  }
  return digits;
}

TEST(MantissaDigitsTest, ManyDigitsAtOnceAreTheDigitsOfOneStepAfterAnother) {
  testSupport::CaseSource source(9);
  for (int i = 0; i < 100'000; ++i) {
    const auto exponent = static_cast<std::uint16_t>(source.oneIn(4) ? 0x3fff - 1 - source.below(8)
                                                                     : 0x3fff + source.below(4));
    Extended start =
        source.oneIn(100) ? Extended() : bits(exponent, testSupport::hardSignificand(source));
    // Significands from 10 up to 16 are halved to 5 up to 8, so that the first digit is a single
    // decimal one.
    if (start >= Extended::fromInteger(10)) start = start / Extended::fromInteger(2);
    // At most 19 digits, since 10^19 - 1 still fits in 64 bits.
    const int count = 1 + static_cast<int>(source.below(19));
    ASSERT_EQ(takeDigits(start, count), digitsStepByStep(start, count))
        << std::hex << exponent << ":" << start.significandBits() << " " << std::dec << count;
  }
}

// Where a step's product loses a bit, and so is rounded: the digits follow the rounded product,
// not the exact value.
TEST(MantissaDigitsTest, FollowTheRoundedProducts) {
  const Extended justBelowTwo = bits(0x3fff, ~std::uint64_t{0});  // 2 - 2^-63
  EXPECT_EQ(takeDigits(justBelowTwo, 19), digitsStepByStep(justBelowTwo, 19));
  // The first product, 10 - 1.25 x 2^-60, rounds to 10 - 2^-60; the later ones are exact.
  EXPECT_EQ(takeDigits(justBelowTwo, 19), 1999999999999999999u);
  EXPECT_EQ(takeDigits(Extended::fromDouble(0.1), 7),
            digitsStepByStep(Extended::fromDouble(0.1), 7));
  EXPECT_EQ(takeDigits(Extended(), 5), 0u);
}

}  // namespace
}  // namespace vorla
