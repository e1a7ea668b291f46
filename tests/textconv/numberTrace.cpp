// What one double's text is made from, for a person looking into a number: its exponents, the
// scaling algorithm's scaled mantissa, the exact digits' rounded value and margin, which of the
// two decided the digits, and the text each writer writes (doc/testing.md).
//
//     numberTrace VALUE...    (each as strtod reads it: 16777216, 1e-5, 0x1.8p3)
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "textconv/numberText/binary/binary64.hpp"
#include "textconv/numberText/exact/exactDigits.hpp"
#include "textconv/numberText/exact/settledDecimalExponent.hpp"
#include "textconv/numberText/rules/decimalExponent.hpp"
#include "textconv/numberText/scaling/formatRealByScaling.hpp"
#include "textconv/numberText/scaling/scalingDigits.hpp"
#include "textconv/realFormat.hpp"

namespace {

using namespace vorla;

std::string textOf(char* (*write)(double, char*), double value) {
  char text[realTextRoom];
  return {text, write(value, text)};
}

template <typename Writer>
std::string writtenBy(Writer writer, double value) {
  char text[realTextRoom];
  return {text, writer.write(value, text)};
}

// The rounded value as exactDigits works it out, for a positive finite double; its digits are
// decided where its fraction lies farther than the margin from an integer (from a multiple of
// 10 after a carry in exponent notation).
void traceExactDigits(double magnitude) {
  const auto bits = std::bit_cast<std::uint64_t>(magnitude);
  RoundedValue rounded;
  if (binary64::exponentFieldOf(bits) != 0) {
    rounded = roundedValueOf(magnitude);
  } else {
    const int leadingZeros = std::countl_zero(bits);
    const int binaryExponent = binary64::lowestExponent + 63 - leadingZeros;
    rounded = detail::roundedValueOfSignificand(
        bits << leadingZeros, binaryExponent,
        settledDecimalExponent(bits, estimateDecimalExponent(binaryExponent)));
  }
  const std::uint64_t fraction = rounded.y.low;
  const std::uint64_t distance = fraction < (std::uint64_t{1} << 63) ? fraction : 0 - fraction;
  std::printf("  settled exponent %d\n", rounded.exponent);
  std::printf("  rounded value:   %llu and 0x%016llx / 2^64 (%.15f)\n",
              static_cast<unsigned long long>(rounded.y.high),
              static_cast<unsigned long long>(fraction),
              std::ldexp(static_cast<double>(fraction >> 11), -53));
  std::printf("  from an integer: %llu, margin %llu (units of 2^-64)\n",
              static_cast<unsigned long long>(distance),
              static_cast<unsigned long long>(marginOf(rounded)));
}

void trace(const char* given) {
  char* end = nullptr;
  const double value = std::strtod(given, &end);
  if (end == given || *end != '\0') {
    std::fprintf(stderr, "numberTrace: not a number: %s\n", given);
    return;
  }
  const double magnitude = std::fabs(value);
  std::printf("%s = %a = %.17g\n", given, value, value);
  if (std::isfinite(value) && value != 0) {
    const Extended extended = Extended::fromDouble(magnitude);
    const int e2 = extended.binaryExponent();
    const ScaledDecimal scaled = scaleToMantissa(extended);
    std::printf("  binary exponent %d, decimal exponent estimated %d, after scaling %d\n", e2,
                estimateDecimalExponent(e2), scaled.exponent);
    std::printf("  scaled mantissa: %04x:%016llx = %.21Lg\n", scaled.mantissa.signAndExponentBits(),
                static_cast<unsigned long long>(scaled.mantissa.significandBits()),
                std::ldexp(static_cast<long double>(scaled.mantissa.significandBits()),
                           scaled.mantissa.binaryExponent() - 63));
    traceExactDigits(magnitude);
  }
  const FormatDigits exact = exactDigits(magnitude);
  const char* const writer =
      exact.decided ? "the exact digits"
      : std::isfinite(value) && value != 0
          ? "the scaling algorithm (formatRealByScaling): the exact digits left it undecided"
          : "the scaling algorithm (formatRealByScaling), which writes zero, inf and nan";
  std::printf("  written by:      %s\n", writer);
  std::printf("  formatReal:          %s\n", textOf(formatReal, value).c_str());
  std::printf("  formatRealByScaling: %s\n", textOf(formatRealByScaling, value).c_str());
  std::printf("  CountingText:        %s\n", writtenBy(CountingText(), value).c_str());
  std::printf("  RunningText:         %s\n", writtenBy(RunningText(), value).c_str());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: numberTrace VALUE...\n");
    return 2;
  }
  for (int i = 1; i < argc; ++i) trace(argv[i]);
  return 0;
}
