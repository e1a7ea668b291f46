#include "textconv/numberText/scaling/formatRealByScaling.hpp"

#include <cmath>
#include <cstring>

#include "textconv/numberText/scaling/scalingDigits.hpp"
#include "textconv/numberText/text/digitsText.hpp"
#include "textconv/numberText/text/signText.hpp"

namespace vorla {
namespace {

char* writeWord(const char* word, char* out) {
  const std::size_t length = std::strlen(word);
  std::memcpy(out, word, length);
  return out + length;
}

}  // namespace

char* formatRealByScaling(double value, char* first) {
  // Step 1: a NaN and the infinities have words for texts, the infinities after their sign
  // (step 9).
  if (std::isnan(value)) return writeWord("nan", first);
  char* const out = writeSign(value, first);
  if (std::isinf(value)) return writeWord("inf", out);
  return writeDigitsText(scalingDigits(std::fabs(value)), out);
}

}  // namespace vorla
