#include "textconv/numberText/formatReal.hpp"

#include <cmath>

#include "textconv/numberText/exact/exactDigits.hpp"
#include "textconv/numberText/scaling/formatRealByScaling.hpp"
#include "textconv/numberText/text/formatDigits.hpp"
#include "textconv/numberText/text/signText.hpp"

namespace vorla {

// From the value's exact digits, unless they are too near a rounding boundary to tell the
// scaling algorithm's digits, or the value is zero or not finite.
char* formatReal(double value, char* first) {
  const FormatDigits digits = exactDigits(std::fabs(value));
  if (digits.decided) [[likely]]
    return writeDigitsText(digits, writeSign(value, first));
  return formatRealByScaling(value, first);
}

std::string formatReal(double value) {
  char text[realTextRoom];
  return std::string(text, formatReal(value, text));
}

}  // namespace vorla
