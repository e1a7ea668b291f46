// Digests of the program's own results on the first of the cases, from the same seeds, that
// X87AgreementTest compares with the x87 unit bit for bit. A platform that matches them
// computes exactly what the x87 unit does, whatever its own long double is.
#include <gtest/gtest.h>

#include "support/consoleDoubles.hpp"
#include "support/differential.hpp"
#include "textconv/consoleInput.hpp"
#include "textconv/numberText/extended/extended.hpp"
#include "textconv/realFormat.hpp"

namespace vorla {
namespace {

TEST(SameBitsEverywhereTest, Arithmetic) {
  testSupport::CaseSource source(1);
  testSupport::Digest digest;
  for (int i = 0; i < 50'000; ++i) {
    const Extended a = testSupport::hardOperand(source);
    const Extended b = testSupport::partnerOperand(source, a);
    digest.add(a + b);
    digest.add(a - b);
    digest.add(a * b);
    digest.add(a / b);
    digest.add(a.toDouble());
    digest.addInteger((a < b) | (a == b) << 1 | (a > b) << 2, 1);
    digest.add(Extended::fromDouble(testSupport::doubleFromBits(source.bits())));
  }
  EXPECT_EQ(digest.value(), 909855446916325819u);
}

TEST(SameBitsEverywhereTest, Format) {
  testSupport::CaseSource source(2);
  testSupport::Digest digest;
  for (int i = 0; i < 200'000; ++i) digest.add(formatReal(testSupport::spreadDouble(source)));
  EXPECT_EQ(digest.value(), 8357084938891639007u);
}

TEST(SameBitsEverywhereTest, Numbers) {
  testSupport::CaseSource source(3);
  testSupport::Digest digest;
  for (int i = 0; i < 20'000; ++i) {
    testSupport::CapturedOutput shown;
    ConsoleOutput out(shown, Showing::inBlocks);
    testSupport::ScriptedInput typed({testSupport::numberText(source)});
    ConsoleInput in(typed, out);
    double value = 42;
    digest.add(readNumber(in, value) ? "stored" : "no number");
    digest.add(value);
  }
  EXPECT_EQ(digest.value(), 16534168747032618119u);
}

}  // namespace
}  // namespace vorla
