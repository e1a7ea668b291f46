/*
 * Checks the software extended-precision number and the 128-bit integer helpers in three ways: by
 * identities that must hold for any operands, by results worked out by hand to the bit, and by
 * digests over seeded random cases. The integer tests come first; the extended tests then cover
 * rounding, digit taking, special values and conversion to and from double. The digest tests fold
 * long runs of arithmetic, formatting and number reading into one value each, so they depend on
 * the seeds and on the exact order in which cases are drawn and added.
 */
#include "textconv/extended.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cstdint>
#include <initializer_list>

#include "support/differential.hpp"
#include "support/memoryConsole.hpp"
#include "textconv/consoleInput.hpp"
#include "textconv/powerOfTen.hpp"
#include "textconv/realFormat.hpp"
#include "textconv/wideInteger.hpp"

namespace vorla {
namespace {

using wide::UInt128;

// q x d + r comes back from the division as q and r, for both forms of the helper.
template <typename Multiply, typename Divide>
void checkDivisionUndoesProduct(Multiply multiply, Divide divide) {
  testing::CaseSource source(7);
  const std::uint64_t top = ~std::uint64_t{0};
  const std::uint64_t edges[] = {1,           2,       3,           0xffffffff, 0x100000000,
                                 0x100000001, top / 2, top / 2 + 1, top - 1,    top};
  // Ten positions are fixed edges and the other three of the thirteen draw random values. The
  // shift varies their length and stays below 64, since shifting by the full width is undefined.
  auto pick = [&](int i) {
    return i < 10 ? edges[i] : testing::hardSignificand(source) >> source.below(64);
  };
  for (int i = 0; i < 20000; ++i) {
    // The two indices run through all 169 pairings of positions, so every edge meets every edge as
    // quotient and divisor.
    const std::uint64_t q = pick(i % 13), d = pick(i / 13 % 13);
    // A remainder below d keeps n under (q + 1) x d, so the high half of n is below d, as the
    // division requires. At the extreme, q and d both 2^64 - 1 and r = d - 1 give a high half of
    // 2^64 - 2.
    for (const std::uint64_t r : {std::uint64_t{0}, d - 1, source.below(d)}) {
      const UInt128 n = wide::add(multiply(q, d), UInt128{0, r});
      const wide::Division division = divide(n, d);
      ASSERT_EQ(division.quotient, q) << q << " x " << d << " + " << r;
      ASSERT_EQ(division.remainder, r) << q << " x " << d << " + " << r;
    }
  }
}

TEST(WideIntegerTest, PortableDivisionUndoesPortableProduct) {
  checkDivisionUndoesProduct(wide::portable::multiply, wide::portable::divide);
  // A round trip alone would accept a product and a division that are wrong in matching ways, so
  // one product is pinned: (2^64 - 1)^2 = 2^128 - 2^65 + 1, which is high 2^64 - 2 and low 1.
  EXPECT_EQ(wide::portable::multiply(~std::uint64_t{0}, ~std::uint64_t{0}),
            (UInt128{~std::uint64_t{0} - 1, 1}));
}

TEST(WideIntegerTest, ChosenDivisionUndoesChosenProduct) {
  checkDivisionUndoesProduct(wide::multiply, wide::divide);
}

TEST(WideIntegerTest, DivisionByReciprocalIsDivision) {
  testing::CaseSource source(8);
  for (int i = 0; i < 100'000; ++i) {
    const std::uint64_t d = testing::hardSignificand(source);
    // Drawing the high half below d makes the quotient fit in 64 bits. Every third case has the
    // largest possible low half.
    const wide::UInt128 n{source.below(d), i % 3 == 0 ? ~std::uint64_t{0} : source.bits()};
    const wide::Division expected = wide::portable::divide(n, d);
    const wide::Division actual = wide::divideByReciprocal(n, d, wide::reciprocal(d));
    ASSERT_EQ(actual.quotient, expected.quotient) << n.high << ":" << n.low << " / " << d;
    ASSERT_EQ(actual.remainder, expected.remainder) << n.high << ":" << n.low << " / " << d;
  }
}

TEST(WideIntegerTest, ShiftRightKeepsWhetherAnythingWasLost) {
  // Ones shifted out are folded into the lowest bit. Shifting by 1 loses the low one and sets that
  // bit again; shifting by 500 loses everything, yet leaves 1 because x was not zero.
  const UInt128 x{0x8000000000000000, 1};
  EXPECT_EQ(wide::shiftRightSticky(x, 0), x);
  EXPECT_EQ(wide::shiftRightSticky(x, 1), (UInt128{0x4000000000000000, 1}));
  EXPECT_EQ(wide::shiftRightSticky(x, 64), (UInt128{0, 0x8000000000000001}));
  EXPECT_EQ(wide::shiftRightSticky(x, 127), (UInt128{0, 1}));
  EXPECT_EQ(wide::shiftRightSticky(x, 500), (UInt128{0, 1}));
  EXPECT_EQ(wide::shiftRightSticky(UInt128{2, 0}, 65), (UInt128{0, 1}));
  // 3 x 2^64 shifted by 65 is 1.5: the lost half sets a bit that is already set, so the result
  // equals the exact one above.
  EXPECT_EQ(wide::shiftRightSticky(UInt128{3, 0}, 65), (UInt128{0, 1}));
}

// The top significand bit is stored explicitly in this format, so a normal value has it set; one
// is this bit with the exponent field at its bias, 0x3fff.
constexpr std::uint64_t lead = std::uint64_t{1} << 63;
constexpr Extended bits(std::uint16_t signAndExponent, std::uint64_t significand) {
  return Extended::fromBits(signAndExponent, significand);
}
constexpr Extended one = bits(0x3fff, lead);

::testing::AssertionResult sameBits(Extended actual, Extended expected) {
  // Encodings are compared because == takes both zeros as equal and NaN as unequal to itself.
  if (actual.signAndExponentBits() == expected.signAndExponentBits() &&
      actual.significandBits() == expected.significandBits()) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure()
         << std::hex << actual.signAndExponentBits() << ":" << actual.significandBits()
         << " instead of " << expected.signAndExponentBits() << ":" << expected.significandBits();
}

// The rounding rule at the places where it shows: ties, carries and the subnormal range.
TEST(ExtendedTest, RoundsOnceToNearestWithTiesToEven) {
  const Extended half = bits(0x3fff - 64, lead);  // half a unit of the last place of one
  EXPECT_TRUE(sameBits(one + half, one));
  EXPECT_TRUE(sameBits(bits(0x3fff, lead + 1) + half, bits(0x3fff, lead + 2)));
  EXPECT_TRUE(sameBits(bits(0x3fff, ~std::uint64_t{0}) + half, bits(0x4000, lead)));
  // This one is exact: below one the spacing halves to 2^-64, so nothing is rounded.
  EXPECT_TRUE(sameBits(one - half, bits(0x3ffe, ~std::uint64_t{0})));
  EXPECT_TRUE(sameBits(one / Extended::fromInteger(3), bits(0x3ffd, 0xaaaaaaaaaaaaaaab)));
  EXPECT_TRUE(sameBits(Extended::fromInteger(2) / Extended::fromInteger(3),
                       bits(0x3ffe, 0xaaaaaaaaaaaaaaab)));
  // The exact square is 1 + 2^-62 + 2^-126, and the last term is too small to round up.
  EXPECT_TRUE(sameBits(bits(0x3fff, lead + 1) * bits(0x3fff, lead + 1), bits(0x3fff, lead + 2)));
  // Gradual underflow: halving the smallest normal value, and the smallest subnormal ones.
  const Extended two = Extended::fromInteger(2);
  // Exponent fields 0 and 1 share one scale, so halving only moves the significand.
  EXPECT_TRUE(sameBits(bits(0x0001, lead) / two, bits(0x0000, lead >> 1)));
  EXPECT_TRUE(sameBits(bits(0x0000, 1) / two, bits(0x0000, 0)));
  EXPECT_TRUE(sameBits(bits(0x0000, 3) / two, bits(0x0000, 2)));
  // The product falls just short of 2^63 units and rounds up to it, which must carry the result
  // into the normal range.
  EXPECT_TRUE(sameBits(bits(0x0000, lead - 1) * bits(0x3fff, lead + 1), bits(0x0001, lead)));
  // Overflow.
  EXPECT_TRUE(
      sameBits(bits(0x7ffe, ~std::uint64_t{0}) + bits(0x7ffe - 64, lead), Extended::infinity()));
  // The largest finite value is about 1.19 x 10^4932.
  EXPECT_FALSE(powerOfTen(4932).value().isInfinite());
  EXPECT_TRUE(powerOfTen(4933).value().isInfinite());
}

// Many digits at once are the digits of one step after another.
TEST(ExtendedTest, TakeDigitsIsStepAfterStep) {
  testing::CaseSource source(9);
  for (int i = 0; i < 100'000; ++i) {
    const auto exponent = static_cast<std::uint16_t>(source.oneIn(4) ? 0x3fff - 1 - source.below(8)
                                                                     : 0x3fff + source.below(4));
    Extended start =
        source.oneIn(100) ? Extended() : bits(exponent, testing::hardSignificand(source));
    // Exponents reach values just under 16; halving those from 10 up keeps every start to a single
    // digit before the point.
    if (start >= Extended::fromInteger(10)) start = start / Extended::fromInteger(2);
    // Nineteen digits are the most that surely fit in 64 bits.
    const int count = 1 + static_cast<int>(source.below(19));
    Extended stepped = start;
    std::uint64_t expected = 0;
    for (int step = 0; step < count; ++step) {
      // For 7.25 and three digits the steps give 7, then 2 from 2.5, then 5 from 5.0, making 725.
      // Each multiplication rounds, and takeDigits must reproduce that rounding too.
      const std::int64_t digit = stepped.truncateToInteger();
      expected = expected * 10 + static_cast<std::uint64_t>(digit);
      stepped = (stepped - Extended::fromInteger(static_cast<std::int32_t>(digit))) *
                Extended::fromInteger(10);
    }
    ASSERT_EQ(takeDigits(start, count), expected)
        << std::hex << exponent << ":" << start.significandBits() << " " << count;
  }
}

TEST(ExtendedTest, ZerosInfinitiesAndNaN) {
  const Extended zero;
  EXPECT_TRUE(sameBits(zero.negated() + zero.negated(), zero.negated()));
  EXPECT_TRUE(sameBits(one - one, zero));
  EXPECT_TRUE(zero == zero.negated());
  EXPECT_FALSE(zero < zero.negated());
  EXPECT_TRUE(sameBits(one / zero, Extended::infinity()));
  EXPECT_TRUE(sameBits(one / Extended::infinity().negated(), zero.negated()));
  const Extended nan = Extended::infinity() - Extended::infinity();
  EXPECT_TRUE(nan.isNaN());
  EXPECT_FALSE(nan == nan);
  // Joined by "or", so a single comparison that holds for NaN fails the test.
  EXPECT_FALSE(nan < one || nan > one || nan <= one || nan >= one);
  EXPECT_TRUE((zero * Extended::infinity()).isNaN());
  EXPECT_TRUE((zero / zero).isNaN());
}

TEST(ExtendedTest, ConvertsToAndFromDoubles) {
  constexpr double denormMin = 0x1p-1074;
  // The smallest subnormal double is a normal value here, because the exponent range is wider.
  EXPECT_TRUE(sameBits(Extended::fromDouble(denormMin), bits(0x3fff - 1074, lead)));
  EXPECT_TRUE(sameBits(Extended::fromDouble(-0x1.8p-1073),
                       bits(0x8000 | (0x3fff - 1073), lead >> 1 | lead)));
  EXPECT_TRUE(
      sameBits(Extended::fromDouble(DBL_MAX), bits(0x3fff + 1023, ~std::uint64_t{0} << 11)));
  EXPECT_TRUE(sameBits(Extended::fromDouble(-0.0), Extended().negated()));

  const auto toDouble = [](std::uint16_t e, std::uint64_t s) { return bits(e, s).toDouble(); };
  // A double keeps 53 of the 64 bits, so the low 11 are dropped and 1 << 10 is exactly half of the
  // last kept unit.
  EXPECT_EQ(toDouble(0x3fff, lead | 1 << 10), 1.0);                  // tie, even
  EXPECT_EQ(toDouble(0x3fff, lead | 3 << 10), 1.0 + 0x1p-51);        // tie, odd
  EXPECT_EQ(toDouble(0x3fff, (lead | 1 << 10) + 1), 1.0 + 0x1p-52);  // above half
  EXPECT_EQ(toDouble(0x3fff - 1075, lead), 0.0);                     // half of denormMin
  EXPECT_EQ(toDouble(0x3fff - 1075, lead + 1), denormMin);
  EXPECT_EQ(toDouble(0x3fff - 1074, lead | lead >> 1), 2 * denormMin);  // tie, odd
  EXPECT_EQ(toDouble(0x3fff - 1023, ~std::uint64_t{0}), 0x1p-1022);     // into the normals
  // 54 ones lie halfway between DBL_MAX and 2^1024; the tie goes to even and so overflows.
  EXPECT_EQ(toDouble(0x3fff + 1023, ~std::uint64_t{0} << 10), DBL_MAX + DBL_MAX);  // inf
  EXPECT_EQ(toDouble(0x3fff + 1023, ~std::uint64_t{0} << 11 | 1 << 9), DBL_MAX);
  EXPECT_TRUE(std::signbit(toDouble(0x8000 | (0x3fff - 2000), lead)));

  EXPECT_EQ(Extended::fromDouble(19.75).truncateToInteger(), 19);
  EXPECT_EQ(Extended::fromDouble(-2.5).truncateToInteger(), -2);
  EXPECT_EQ(Extended::fromDouble(0.999).truncateToInteger(), 0);
  EXPECT_EQ(Extended::fromDouble(0x1p62).truncateToInteger(), std::int64_t{1} << 62);
  EXPECT_EQ(Extended::fromDouble(0x1.8p-1).binaryExponent(), -1);
  // The exponent is that of the leading set bit, not of the field: 63 places below the subnormal
  // scale.
  EXPECT_EQ(bits(0x0000, 1).binaryExponent(), -16382 - 63);
}

// Digests of the program's own results on the first of the cases, from the same seeds, that
// X87AgreementTest compares with the x87 unit bit for bit. A platform that matches them
// computes exactly what the x87 unit does, whatever its own long double is.
TEST(SameBitsEverywhereTest, Arithmetic) {
  testing::CaseSource source(1);
  testing::Digest digest;
  for (int i = 0; i < 50'000; ++i) {
    const Extended a = testing::hardOperand(source);
    const Extended b = testing::partnerOperand(source, a);
    digest.add(a + b);
    digest.add(a - b);
    digest.add(a * b);
    digest.add(a / b);
    digest.add(a.toDouble());
    // One byte records which comparisons hold: 1 for less, 2 for equal, 4 for greater, and 0 when
    // NaN makes all of them false.
    const std::uint8_t order = (a < b) | (a == b) << 1 | (a > b) << 2;
    digest.add(&order, 1);
    digest.add(Extended::fromDouble(testing::doubleFromBits(source.bits())));
  }
  EXPECT_EQ(digest.value(), 909855446916325819u);
}

TEST(SameBitsEverywhereTest, Format) {
  testing::CaseSource source(2);
  testing::Digest digest;
  for (int i = 0; i < 200'000; ++i) digest.add(formatReal(testing::spreadDouble(source)));
  EXPECT_EQ(digest.value(), 8357084938891639007u);
}

TEST(SameBitsEverywhereTest, Numbers) {
  testing::CaseSource source(3);
  testing::Digest digest;
  for (int i = 0; i < 20'000; ++i) {
    // Every number gets a fresh console, since a failed read would make the later ones do nothing.
    testing::CapturedOutput shown;
    ConsoleOutput out(shown, false);
    testing::ScriptedInput typed({testing::numberText(source)});
    ConsoleInput in(typed, out);
    // A read that stores nothing must leave 42, which then enters the digest, so a stray write
    // shows.
    double value = 42;
    digest.add(readNumber(in, value) ? "stored" : "no number");
    digest.add(value);
  }
  EXPECT_EQ(digest.value(), 16534168747032618119u);
}

}  // namespace
}  // namespace vorla
