#include "textconv/contract/precondition.hpp"

#include <gtest/gtest.h>

#include "textconv/numberText/binary/wideInteger.hpp"
#include "textconv/numberText/rules/decimalExponent.hpp"

namespace vorla {
namespace {

// The tests are built with the preconditions checked: a call that breaks one stops with what
// it broke, instead of computing on from a value it was never meant for.
#if defined(GTEST_HAS_DEATH_TEST) && !defined(_WIN32)
TEST(PreconditionDeathTest, StopsACallThatBreaksOne) {
  volatile int count = 128;
  EXPECT_DEATH(static_cast<void>(wide::shiftLeft({1, 0}, count)),
               "vorla: precondition failed: count >= 0 && count < 128");
  volatile std::uint64_t divisor = 1;
  EXPECT_DEATH(static_cast<void>(wide::divide({1, 0}, divisor)), "n.high < d");
  volatile std::int32_t binaryExponent = 1 << 30;
  EXPECT_DEATH(static_cast<void>(estimateDecimalExponent(binaryExponent)), "binaryExponent");
}
#endif

TEST(PreconditionTest, LetsACallThatKeepsItsOwnThrough) {
  EXPECT_EQ(wide::shiftLeft({0, 1}, 127).high, std::uint64_t{1} << 63);
  EXPECT_EQ(estimateDecimalExponent(-1074), -323);
}

}  // namespace
}  // namespace vorla
