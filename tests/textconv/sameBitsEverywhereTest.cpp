// The program's own results on the first of the cases, from the same seeds, that
// X87AgreementTest compares with the x87 unit bit for bit, digested chunk by chunk and held to
// the digests of the x87 unit's results (sameBitsDigests.hpp, printed by sameBitsDigests). A
// platform that matches them computes exactly what the x87 unit does, whatever its own long
// double is.
#include <gtest/gtest.h>

#include <cstdint>
#include <ios>
#include <span>
#include <sstream>
#include <string>

#include "support/sameBitsRuns.hpp"
#include "support/x87Agreement.hpp"
#include "textconv/sameBitsDigests.hpp"

namespace vorla::testSupport {
namespace {

// Where the x87 unit is at hand, the first case of the chunk whose result is not the unit's, by
// the x87 agreement's own check of it; elsewhere, how to find it.
std::string firstDifferingCase(std::size_t run, int chunk) {
#ifdef VORLA_HAVE_X87_ORACLE
  void (*const checks[])(CaseSource&, Tally&) = {checkArithmetic, checkFormat, checkNumber};
  static_assert(std::size(checks) == sameBitsRuns.size());
  CaseSource source(sameBitsRuns[run].seed);
  Digest skipped;
  const int first = chunk * sameBitsRuns[run].casesPerChunk;
  for (int i = 0; i < first; ++i) sameBitsRuns[run].addCase(source, skipped, nullptr);
  Tally tally;
  for (int i = first; i < first + sameBitsRuns[run].casesPerChunk; ++i) {
    checks[run](source, tally);
    if (tally.mismatches != 0) {
      return "case " + std::to_string(i) + " differs from the x87 unit: " + tally.first;
    }
  }
  return "every case of it agrees with the x87 unit: the digests are out of date (print them "
         "afresh with sameBitsDigests, doc/testing.md)";
#else
  return std::string("compare the lines of `sameBitsDigests --cases ") + sameBitsRuns[run].name +
         " " + std::to_string(chunk) + "` here and on an x86 machine (doc/testing.md)";
#endif
}

// The first chunk whose digest is not the one expected, and in it the first case that differs.
::testing::AssertionResult sameDigests(std::size_t run,
                                       std::span<const std::uint64_t> expectedDigests) {
  const auto digests = chunkDigests(sameBitsRuns[run]);
  if (expectedDigests.size() != digests.size()) {
    return ::testing::AssertionFailure()
           << expectedDigests.size() << " digests for " << digests.size() << " chunks";
  }
  for (int chunk = 0; chunk < sameBitsChunks; ++chunk) {
    const std::uint64_t digest = digests[static_cast<std::size_t>(chunk)];
    const std::uint64_t expected = expectedDigests[static_cast<std::size_t>(chunk)];
    if (digest == expected) continue;
    const int first = chunk * sameBitsRuns[run].casesPerChunk;
    std::ostringstream shown;
    shown << std::hex << std::showbase << digest << " instead of " << expected;
    return ::testing::AssertionFailure()
           << sameBitsRuns[run].name << " chunk " << chunk << ", cases " << first << " to "
           << first + sameBitsRuns[run].casesPerChunk - 1 << ": digest " << shown.str() << "; "
           << firstDifferingCase(run, chunk);
  }
  return ::testing::AssertionSuccess();
}

TEST(SameBitsEverywhereTest, Arithmetic) {
  EXPECT_TRUE(sameDigests(0, arithmeticDigests));
}

TEST(SameBitsEverywhereTest, Format) {
  EXPECT_TRUE(sameDigests(1, formatDigests));
}

TEST(SameBitsEverywhereTest, Numbers) {
  EXPECT_TRUE(sameDigests(2, numbersDigests));
}

}  // namespace
}  // namespace vorla::testSupport
