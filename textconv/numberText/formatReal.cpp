#include "textconv/numberText/formatReal.hpp"

namespace vorla {

char* formatReal(double value, char* first) {
  return formatRealDigits(realDigitsOf(value), first);
}

std::string formatReal(double value) {
  char text[realTextRoom];
  return std::string(text, formatReal(value, text));
}

}  // namespace vorla
