// The program's results beside the x87 unit's, bit for bit, where the compiler offers that
// unit as long double. The long run (differentialRun) goes through many more cases.
#include <gtest/gtest.h>

#include "support/x87Agreement.hpp"

#ifdef VORLA_HAVE_X87_ORACLE

namespace vorla::testSupport {
namespace {

template <typename Check>
Tally run(std::uint64_t seed, std::uint64_t count, Check check) {
  CaseSource source(seed);
  Tally tally;
  for (std::uint64_t i = 0; i < count; ++i) check(source, tally);
  return tally;
}

TEST(X87AgreementTest, ArithmeticOnHardOperands) {
  const Tally tally = run(1, 300'000, checkArithmetic);
  EXPECT_EQ(tally.mismatches, 0u) << "first: " << tally.first;
}

TEST(X87AgreementTest, FormatOfDoublesAcrossAllBinadesAndTheChart) {
  const Tally tally = run(2, 1'000'000, checkFormat);
  EXPECT_EQ(tally.mismatches, 0u) << "first: " << tally.first;
}

TEST(X87AgreementTest, ValueOfNumberTexts) {
  const Tally tally = run(3, 200'000, checkNumber);
  EXPECT_EQ(tally.mismatches, 0u) << "first: " << tally.first;
}

}  // namespace
}  // namespace vorla::testSupport

#endif
