// formatReal on arbitrary bit patterns: short text of the format's own characters, close to
// the value it stands for, and where the x87 unit is there, the text it computes.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "fuzzCheck.hpp"
#include "support/x87Oracle.hpp"
#include "textconv/realFormat.hpp"

namespace {

// -digits[.digits][e(+|-)digits], with no trailing zero after the point.
bool hasTheFormatsShape(const std::string& text) {
  std::size_t i = text.starts_with('-') ? 1 : 0;
  const std::size_t integer = i;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
  if (i == integer) return false;
  if (i < text.size() && text[i] == '.') {
    const std::size_t fraction = ++i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    if (i == fraction || text[i - 1] == '0') return false;
  }
  if (i == text.size()) return true;
  if (text[i] != 'e' || i + 4 > text.size() || (text[i + 1] != '+' && text[i + 1] != '-')) {
    return false;
  }
  for (i += 2; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < sizeof(double)) return 0;
  double value;
  std::memcpy(&value, data, sizeof value);

  char buffer[vorla::realTextRoom];
  const std::string text(buffer, vorla::formatReal(value, buffer));
  FUZZ_CHECK(text.size() <= vorla::realTextCapacity);

  if (std::isnan(value)) {
    FUZZ_CHECK(text == "nan");
  } else if (std::isinf(value)) {
    FUZZ_CHECK(text == (value < 0 ? "-inf" : "inf"));
  } else {
    FUZZ_CHECK(hasTheFormatsShape(text));
    // Six decimals: half a unit of the last place off in fixed notation, and one unit of the
    // mantissa's last place in exponent notation, where it may be cut rather than rounded.
    // Long double here only for its range: units like 10^-330 must not vanish.
    const long double shown = std::strtold(text.c_str(), nullptr);
    const std::size_t e = text.find('e');
    const bool fixed = e == std::string::npos;
    const long double unit = std::pow(10.0L, (fixed ? 0 : std::atoi(&text[e + 1])) - 6);
    const long double error = std::fabs(shown - static_cast<long double>(value));
    FUZZ_CHECK(error <= (fixed ? 0.5L : 1.0L) * unit * 1.0001L);
  }
#ifdef VORLA_HAVE_X87_ORACLE
  FUZZ_CHECK(text == vorla::oracle::formatReal(value));
#endif
  return 0;
}
