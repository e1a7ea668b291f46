// The texts of a value that moves by little from one text to the next, as formatReal writes
// them: the chart's product. Its exact digits come from the run it is in
// (exact/exactDigitsRun.hpp), made once for many values, and its mantissa from the one before
// (text/steppedMantissa.hpp).
#pragma once

#include <bit>
#include <cstdint>

#include "textconv/numberText/exact/exactDigitsRun.hpp"
#include "textconv/numberText/text/digitsText.hpp"
#include "textconv/numberText/text/signText.hpp"
#include "textconv/numberText/text/steppedMantissa.hpp"

namespace vorla {

class RunningText {
 public:
  // Writes the text of value at out, which must have room for realTextRoom bytes; returns one
  // past its last character.
  char* write(double value, char* out) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    if (run_.holds(bits)) [[likely]] {
      // Apart, so that the common case's digits are worked out with none of the other's steps.
      if (run_.plain()) [[likely]] {
        const FormatDigits digits = run_.plainDigitsOf(bits);
        if (digits.decided) [[likely]] {
          return writeDigits(digits, out);
        }
      } else {
        const FormatDigits digits = run_.digitsOf(bits);
        if (digits.decided) {
          return writeDigits(digits, out);
        }
      }
    }
    return writeOther(value, out);
  }

 private:
  // The text of decided digits of a value of the run.
  char* writeDigits(FormatDigits digits, char* out) {
    return writeDigitsText(
        digits, writeMinus(run_.negative(), out),
        [this](std::uint64_t mantissa, char* at) { return mantissa_.write(mantissa, at); });
  }
  // A value out of the run, whose run becomes the one kept, or of a run that is not plain, or
  // whose digits are undecided.
  char* writeOther(double value, char* out);

  ExactDigitsRun run_;
  SteppedMantissa mantissa_;
};

}  // namespace vorla
