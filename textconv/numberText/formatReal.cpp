#include "textconv/numberText/formatReal.hpp"

#include "textconv/numberText/format/signText.hpp"
#include "textconv/numberText/formatByScaling.hpp"

namespace vorla {

char* formatReal(double value, char* first) {
  return formatReal(realDigitsOf(value), first);
}

std::string formatReal(double value) {
  char text[realTextRoom];
  return std::string(text, formatReal(value, text));
}

}  // namespace vorla
