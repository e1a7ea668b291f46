/*
 * Checks extended division in two ways: chosen quotients against known bits, and division by a
 * prepared ExtendedDivisor against the plain operator on many generated operands. The second part
 * proves only that the two agree, so the correctness of both rests on the fixed cases.
 */
#include "textconv/numberText/extended/divide.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <ios>

#include "support/differential.hpp"
#include "support/extendedBits.hpp"
#include "textconv/numberText/extended/extended.hpp"

namespace vorla {
namespace {

using testSupport::infinity;
using testSupport::sameBits;
constexpr auto bits = testSupport::bits;
constexpr auto lead = testSupport::lead;
constexpr Extended one = testSupport::one, two = testSupport::two;

TEST(DivideTest, RoundsOnceToNearestWithTiesToEven) {
  // The quotient's bits repeat 1010 without end; the part cut off is two thirds of a unit, so the
  // last digit goes up from a to b.
  EXPECT_TRUE(sameBits(one / Extended::fromInteger(3), bits(0x3ffd, 0xaaaaaaaaaaaaaaab)));
  EXPECT_TRUE(sameBits(Extended::fromInteger(2) / Extended::fromInteger(3),
                       bits(0x3ffe, 0xaaaaaaaaaaaaaaab)));
  EXPECT_TRUE(
      sameBits(Extended::fromInteger(-21) / Extended::fromInteger(7), Extended::fromInteger(-3)));
  // Gradual underflow: halving the smallest normal value, and the smallest subnormal ones.
  EXPECT_TRUE(sameBits(bits(0x0001, lead) / two, bits(0x0000, lead >> 1)));
  // Half the lowest unit is a tie and goes to the even 0; below, 1.5 units go to the even 2.
  EXPECT_TRUE(sameBits(bits(0x0000, 1) / two, bits(0x0000, 0)));
  EXPECT_TRUE(sameBits(bits(0x0000, 3) / two, bits(0x0000, 2)));
  // 2^16383 divided by 2^-1 is 2^16384, one binade beyond the largest finite one.
  EXPECT_TRUE(sameBits(bits(0x7ffe, lead) / bits(0x3ffe, lead), infinity));
}

TEST(DivideTest, SignsZerosAndInfinities) {
  const Extended zero;
  EXPECT_TRUE(sameBits(one / zero, infinity));
  EXPECT_TRUE(sameBits(one.negated() / zero, infinity.negated()));
  EXPECT_TRUE(sameBits(one / infinity.negated(), zero.negated()));
  EXPECT_TRUE((zero / zero).isNaN());
  EXPECT_TRUE((infinity / infinity).isNaN());
}

// A divisor made ready gives the bits of a plain division, for every kind of operand.
TEST(DivideTest, PreparedDivisorDividesAsItsValue) {
  testSupport::CaseSource source(11);
  for (int i = 0; i < 100'000; ++i) {
    const Extended a = testSupport::hardOperand(source);
    // The second operand is drawn with the first in view, so the order of these two calls matters.
    const Extended b = testSupport::partnerOperand(source, a);
    const Extended plain = a / b;
    const Extended prepared = a / ExtendedDivisor(b);
    // For NaN only the kind of result is compared, not its bits.
    if (plain.isNaN()) {
      ASSERT_TRUE(prepared.isNaN());
    } else {
      ASSERT_TRUE(sameBits(prepared, plain))
          << std::hex << a.signAndExponentBits() << ":" << a.significandBits() << " / "
          << b.signAndExponentBits() << ":" << b.significandBits();
    }
  }
}

}  // namespace
}  // namespace vorla
