#include "textconv/numberText/formatReal.hpp"

#include "textconv/numberText/format/signText.hpp"
#include "textconv/numberText/formatByScaling.hpp"

namespace vorla {

char* formatReal(const RealDigits& real, char* first) {
  // From the value's exact digits, unless they are too near a rounding boundary to tell the
  // extended algorithm's digits, or the value is zero or not finite.
  if (real.digits.decided) [[likely]]
    return writeDigitsText(real.digits, writeSign(real.value, first));
  return formatRealByScaling(real.value, first);
}

char* formatReal(double value, char* first) {
  return formatReal(realDigitsOf(value), first);
}

std::string formatReal(double value) {
  char text[realTextRoom];
  return std::string(text, formatReal(value, text));
}

}  // namespace vorla
