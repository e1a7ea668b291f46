#include "textconv/numberText/text/steppedMantissa.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "support/differential.hpp"
#include "textconv/numberText/text/digitsText.hpp"

namespace vorla {
namespace {

// Writes each mantissa with one SteppedMantissa, and compares it, and the eight bytes written,
// with writeMantissa's.
class SteppedMantissas {
 public:
  ::testing::AssertionResult write(std::uint64_t digits) {
    char stepped[8];
    char fresh[8];
    const auto steppedLength = mantissa_.write(digits, stepped) - stepped;
    const auto freshLength = detail::writeMantissa(digits, fresh) - fresh;
    if (std::string(stepped, 8) == std::string(fresh, 8) && steppedLength == freshLength) {
      return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << digits << ": " << std::string(stepped, 8) << " (" << steppedLength << ") instead of "
           << std::string(fresh, 8) << " (" << freshLength << ")";
  }

 private:
  SteppedMantissa mantissa_;
};

// Every mantissa counted up by one, through every carry, up to the last one; then steps of up to
// 9, none and more, and back down, each made afresh where it is no small step up.
TEST(SteppedMantissaTest, WritesWhatWriteMantissaWrites) {
  SteppedMantissas counted;
  for (std::uint64_t digits = 1'000'000; digits < 10'000'000; ++digits) {
    ASSERT_TRUE(counted.write(digits));
  }
  SteppedMantissas stepped;
  testSupport::CaseSource source(27);
  std::uint64_t digits = 1'000'000;
  for (int i = 0; i < 1'000'000; ++i) {
    const std::uint64_t step = source.oneIn(100) ? source.below(100) : source.below(10);
    digits = digits + step < 10'000'000 ? digits + step : 1'000'000 + source.below(9'000'000);
    if (source.oneIn(1000)) digits -= source.below(digits - 999'999);
    ASSERT_TRUE(stepped.write(digits));
  }
  for (const std::uint64_t last : {9'999'999u, 9'999'990u, 1'000'000u, 1'000'009u, 9'999'999u}) {
    ASSERT_TRUE(stepped.write(last));
  }
}

}  // namespace
}  // namespace vorla
