/*
 * Writes the values that the inline path leaves over, through formatReal where the run cannot
 * decide them, and starts a new run at a normal value outside the kept one.
 */
#include "textconv/numberText/runningText.hpp"

#include "textconv/numberText/binary/binary64.hpp"
#include "textconv/numberText/formatReal.hpp"

namespace vorla {

char* RunningText::writeOther(double value, char* out) {
  const auto bits = std::bit_cast<std::uint64_t>(value);
  if (run_.holds(bits)) {
    const FormatDigits digits = run_.digitsOf(bits);
    if (digits.decided) return writeDigits(digits, out);
    return formatReal(value, out);
  }
  const int field = binary64::exponentFieldOf(bits);
  // Zeros, subnormals, infinities and NaNs leave the kept run as it was, so values after them can
  // still use it.
  if (field != 0 && field != binary64::exponentField) {
    run_ = ExactDigitsRun(bits);
  }
  return formatReal(value, out);
}

}  // namespace vorla
