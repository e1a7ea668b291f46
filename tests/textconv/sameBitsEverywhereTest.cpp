// Digests of the program's own results on the first of the cases, from the same seeds, that
// X87AgreementTest compares with the x87 unit bit for bit. A platform that matches them
// computes exactly what the x87 unit does, whatever its own long double is.
#include <gtest/gtest.h>

#include "support/consoleDoubles.hpp"
#include "support/differential.hpp"
#include "textconv/consoleInput.hpp"
#include "textconv/extended/extended.hpp"
#include "textconv/realFormat.hpp"

namespace vorla {
namespace {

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
    digest.addInteger((a < b) | (a == b) << 1 | (a > b) << 2, 1);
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
    testing::CapturedOutput shown;
    ConsoleOutput out(shown, false);
    testing::ScriptedInput typed({testing::numberText(source)});
    ConsoleInput in(typed, out);
    double value = 42;
    digest.add(readNumber(in, value) ? "stored" : "no number");
    digest.add(value);
  }
  EXPECT_EQ(digest.value(), 16534168747032618119u);
}

}  // namespace
}  // namespace vorla
