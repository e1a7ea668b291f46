// Digests of the program's own results on the first of the cases, from the same seeds, that
// X87AgreementTest compares with the x87 unit bit for bit. A platform that matches them
// computes exactly what the x87 unit does, whatever its own long double is.
#include <gtest/gtest.h>

#include <cstdint>
#include <ios>
#include <span>
#include <sstream>

#include "support/consoleDoubles.hpp"
#include "support/differential.hpp"
#include "textconv/consoleInput.hpp"
#include "textconv/numberText/extended/extended.hpp"
#include "textconv/realFormat.hpp"

namespace vorla {
namespace {

// A run's cases in chunks of a fixed count, one after the other, each chunk with a digest of
// its own: where a platform computes something differently, the first chunk that differs says
// in which range of cases it does.
template <typename AddCase>
::testing::AssertionResult sameDigests(std::span<const std::uint64_t> expectedDigests,
                                       int casesPerChunk, AddCase addCase) {
  int first = 0;
  for (const std::uint64_t expected : expectedDigests) {
    testSupport::Digest digest;
    for (int i = 0; i < casesPerChunk; ++i) addCase(digest);
    if (digest.value() != expected) {
      std::ostringstream digests;
      digests << std::hex << std::showbase << digest.value() << " instead of " << expected;
      return ::testing::AssertionFailure()
             << "cases " << first << " to " << first + casesPerChunk - 1 << ": digest "
             << digests.str();
    }
    first += casesPerChunk;
  }
  return ::testing::AssertionSuccess();
}

TEST(SameBitsEverywhereTest, Arithmetic) {
  testSupport::CaseSource source(1);
  const auto operations = [&source](testSupport::Digest& digest) {
    const Extended a = testSupport::hardOperand(source);
    const Extended b = testSupport::partnerOperand(source, a);
    digest.add(a + b);
    digest.add(a - b);
    digest.add(a * b);
    digest.add(a / b);
    digest.add(a.toDouble());
    digest.addInteger((a < b) | (a == b) << 1 | (a > b) << 2, 1);
    digest.add(Extended::fromDouble(testSupport::doubleFromBits(source.bits())));
  };
  constexpr std::uint64_t digests[] = {0x77b611a644e3dba1, 0x2bfca35f9268c480, 0xcfc8f050ccccc939,
                                       0x13ca3318cdff773e, 0x39a2c9cc4ff25dc5, 0xfb872dea875c0fd8,
                                       0x3b48fc55f34e3cfd, 0x24c707595ff85cd4, 0x926ce70a98b68f4d,
                                       0x6a3417c31d5c3601};
  EXPECT_TRUE(sameDigests(digests, 5'000, operations));
}

TEST(SameBitsEverywhereTest, Format) {
  testSupport::CaseSource source(2);
  const auto text = [&source](testSupport::Digest& digest) {
    digest.add(formatReal(testSupport::spreadDouble(source)));
  };
  constexpr std::uint64_t digests[] = {0x88ce05fd77d43b12, 0x75a5437582a201d7, 0x1dde1e8def9b44b0,
                                       0xb129f16e6a16aecc, 0x7b91e912c575d693, 0x464e988b57f44ea5,
                                       0x51abd66e6b3fecf1, 0x20d0fc8bcd610d27, 0x3f615943c90d1ff7,
                                       0xca47f71838ccab88};
  EXPECT_TRUE(sameDigests(digests, 20'000, text));
}

TEST(SameBitsEverywhereTest, Numbers) {
  testSupport::CaseSource source(3);
  const auto reading = [&source](testSupport::Digest& digest) {
    testSupport::CapturedOutput shown;
    ConsoleOutput out(shown, Showing::inBlocks);
    testSupport::ScriptedInput typed({testSupport::numberText(source)});
    ConsoleInput in(typed, out);
    double value = 42;
    digest.add(readNumber(in, value) ? "stored" : "no number");
    digest.add(value);
  };
  constexpr std::uint64_t digests[] = {0x1bb8e74c0c640a2a, 0xd6f8c79d0e88625c, 0xca1753f07ad2cf8f,
                                       0xc186ceec01f8f9e3, 0x8234b928a1d56c2a, 0xf22b1cee654c3006,
                                       0xcdb506e0804f451a, 0x51ad6c961b5be6bd, 0x1f1dab5b51b3855a,
                                       0x37131ec31156cbeb};
  EXPECT_TRUE(sameDigests(digests, 2'000, reading));
}

}  // namespace
}  // namespace vorla
