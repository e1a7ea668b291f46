#include "textconv/numberText/binary/wideInteger.hpp"

#include <gtest/gtest.h>

#include <cstdint>

#include "support/differential.hpp"

namespace vorla {
namespace {

using wide::UInt128;

// q x d + r comes back from the division as q and r, for both forms of the helper.
template <typename Multiply, typename Divide>
void checkDivisionUndoesProduct(Multiply multiply, Divide divide) {
  testSupport::CaseSource source(7);
  const std::uint64_t top = ~std::uint64_t{0};
  const std::uint64_t edges[] = {1,           2,       3,           0xffffffff, 0x100000000,
                                 0x100000001, top / 2, top / 2 + 1, top - 1,    top};
  auto pick = [&](int i) {
    return i < 10 ? edges[i] : testSupport::hardSignificand(source) >> source.below(64);
  };
  for (int i = 0; i < 20000; ++i) {
    const std::uint64_t q = pick(i % 13), d = pick(i / 13 % 13);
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
  EXPECT_EQ(wide::portable::multiply(~std::uint64_t{0}, ~std::uint64_t{0}),
            (UInt128{~std::uint64_t{0} - 1, 1}));
}

TEST(WideIntegerTest, ProgramsDivisionUndoesProgramsProduct) {
  checkDivisionUndoesProduct(wide::multiply, wide::divide);
}

TEST(WideIntegerTest, DivisionByReciprocalIsDivision) {
  testSupport::CaseSource source(8);
  for (int i = 0; i < 100'000; ++i) {
    const std::uint64_t d = testSupport::hardSignificand(source);
    const wide::UInt128 n{source.below(d), i % 3 == 0 ? ~std::uint64_t{0} : source.bits()};
    const wide::Division expected = wide::portable::divide(n, d);
    const wide::Division actual = wide::divideByReciprocal(n, d, wide::reciprocal(d));
    ASSERT_EQ(actual.quotient, expected.quotient) << n.high << ":" << n.low << " / " << d;
    ASSERT_EQ(actual.remainder, expected.remainder) << n.high << ":" << n.low << " / " << d;
  }
  // An exact quotient whose estimate falls one short: the remainder is the divisor itself
  // before the second correction.
  const std::uint64_t tenThousand = 0x9c40'0000'0000'0000;  // 10^4 with its top bit set
  const std::uint64_t quotient = ~std::uint64_t{0} - 4;
  const wide::Division exact = wide::divideByReciprocal(wide::multiply(quotient, tenThousand),
                                                        tenThousand, wide::reciprocal(tenThousand));
  EXPECT_EQ(exact.quotient, quotient);
  EXPECT_EQ(exact.remainder, 0u);
}

TEST(WideIntegerTest, ShiftRightKeepsWhetherAnythingWasLost) {
  const UInt128 x{0x8000000000000000, 1};
  EXPECT_EQ(wide::shiftRightSticky(x, 0), x);
  EXPECT_EQ(wide::shiftRightSticky(x, 1), (UInt128{0x4000000000000000, 1}));
  EXPECT_EQ(wide::shiftRightSticky(x, 64), (UInt128{0, 0x8000000000000001}));
  EXPECT_EQ(wide::shiftRightSticky(x, 127), (UInt128{0, 1}));
  EXPECT_EQ(wide::shiftRightSticky(x, 500), (UInt128{0, 1}));
  EXPECT_EQ(wide::shiftRightSticky(UInt128{2, 0}, 65), (UInt128{0, 1}));
  EXPECT_EQ(wide::shiftRightSticky(UInt128{3, 0}, 65), (UInt128{0, 1}));
  EXPECT_EQ(wide::shiftRightSticky(UInt128{0, 1}, 65), (UInt128{0, 1}));
}

// The plain shift drops what it shifts out, across the halves' boundary and beyond it.
TEST(WideIntegerTest, ShiftRightDropsWhatItShiftsOut) {
  const UInt128 x{0x8000000000000003, 0xf};
  EXPECT_EQ(wide::shiftRight(x, 0), x);
  EXPECT_EQ(wide::shiftRight(x, 4), (UInt128{0x0800000000000000, 0x3000000000000000}));
  EXPECT_EQ(wide::shiftRight(x, 64), (UInt128{0, 0x8000000000000003}));
  EXPECT_EQ(wide::shiftRight(x, 65), (UInt128{0, 0x4000000000000001}));
  EXPECT_EQ(wide::shiftRight(x, 127), (UInt128{0, 1}));
}

// The shift the exact digits take, for counts within one half, in both forms: the plain shift's
// result, the bits crossing from the high half to the low one.
TEST(WideIntegerTest, ShiftRightBelow64IsTheShiftRight) {
  for (const UInt128 x : {UInt128{0x8000000000000003, 0xf}, UInt128{~std::uint64_t{0}, 1},
                          UInt128{0x0123456789abcdef, 0xfedcba9876543210}}) {
    for (int count = 1; count < 64; ++count) {
      ASSERT_EQ(wide::shiftRightBelow64(x, count), wide::shiftRight(x, count)) << count;
      ASSERT_EQ(wide::portable::shiftRightBelow64(x, count), wide::shiftRight(x, count)) << count;
    }
  }
}

}  // namespace
}  // namespace vorla
