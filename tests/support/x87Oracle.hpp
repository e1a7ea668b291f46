// The number format and the number syntax computed directly with the processor's x87 unit,
// written independently of the program's own code: the reference that the program's results
// are compared with, bit for bit, wherever the compiler's long double is the x87 format.
#pragma once

#include <cfloat>

#if (defined(__x86_64__) || defined(__i386__)) && LDBL_MANT_DIG == 64
#define VORLA_HAVE_X87_ORACLE 1

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace vorla::oracle {

// The 80 bits of an x87 value: sign and exponent, and the significand with its explicit
// leading bit. In memory the significand comes first, then the sign and exponent.
struct X87Bits {
  std::uint16_t signAndExponent = 0;
  std::uint64_t significand = 0;
  friend bool operator==(X87Bits, X87Bits) = default;
};

inline long double fromBits(X87Bits bits) {
  unsigned char bytes[sizeof(long double)] = {};
  std::memcpy(bytes, &bits.significand, 8);
  std::memcpy(bytes + 8, &bits.signAndExponent, 2);
  long double value;
  std::memcpy(&value, bytes, sizeof value);
  return value;
}

inline X87Bits bitsOf(long double value) {
  unsigned char bytes[sizeof(long double)];
  std::memcpy(bytes, &value, sizeof value);
  X87Bits bits;
  std::memcpy(&bits.significand, bytes, 8);
  std::memcpy(&bits.signAndExponent, bytes + 8, 2);
  return bits;
}

inline long double power10(unsigned n) {
  long double result = 1, base = 10;
  while (n != 0) {
    if (n % 2 == 0) {
      base *= base;
      n /= 2;
    } else {
      result *= base;
      --n;
    }
  }
  return result;
}

inline std::string formatReal(double value) {
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  std::string text = value < 0 ? "-" : "";
  long double m = std::fabs(static_cast<long double>(value));
  int q = 0;
  bool fixed = true;
  if (m != 0) {
    q = static_cast<std::int16_t>(std::ilogb(m) * 2466 / 8192);
    if (q > 0) m /= power10(static_cast<unsigned>(q));
    if (q < 0) m *= power10(static_cast<unsigned>(-q));
    if (m < 1) {
      m *= 10;
      --q;
    }
    fixed = q >= -4 && q <= 6;
    const int k = fixed ? q + 6 : 6;
    if (k >= 0 && k <= 20) {
      // The nearest double to 5 x 10^-(k+1), widened.
      m += static_cast<long double>(std::strtod(("5e-" + std::to_string(k + 1)).c_str(), nullptr));
      if (m >= 10) {
        m /= 10;
        ++q;
      }
    }
  }
  auto digit = [&m]() {
    const auto d = static_cast<std::int64_t>(m);
    m = (m - static_cast<long double>(d)) * 10;
    return static_cast<char>('0' + d);
  };
  std::string body;
  if (fixed) {
    int n = q + 1;
    if (n <= 0) body += '0';
    for (int i = 0; i < n; ++i) body += digit();
    body += '.';
    for (int i = 0; i < 6; ++i) body += n < 0 ? (++n, '0') : digit();
  } else {
    body += digit();
    body += '.';
    for (int i = 0; i < 6; ++i) body += digit();
  }
  while (body.back() == '0') body.pop_back();
  if (body.back() == '.') body.pop_back();
  text += body;
  if (!fixed) {
    const int a = std::abs(q);
    text += q < 0 ? "e-" : "e+";
    if (a >= 100)
      text += std::to_string(a);
    else
      text += {static_cast<char>('0' + a / 10), static_cast<char>('0' + a % 10)};
  }
  return text;
}

// The value of a number's text, as the console input reads it, for text that is one whole
// number; nullopt where digits and power both overflow.
inline std::optional<double> numberValue(std::string_view text) {
  std::size_t i = 0;
  const bool negative = i < text.size() && text[i] == '-';
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  long double digits = 0;
  std::int64_t fraction = 0;
  bool point = false;
  for (; i < text.size() && text[i] != 'e' && text[i] != 'E'; ++i) {
    if (text[i] == '.') {
      point = true;
      continue;
    }
    digits = digits * 10 + (text[i] - '0');
    if (point && fraction < 1'000'000'000) ++fraction;
  }
  std::int64_t exponent = 0;
  if (i < text.size()) {
    ++i;
    const bool negativeExponent = text[i] == '-';
    if (text[i] == '-' || text[i] == '+') ++i;
    for (; i < text.size(); ++i) {
      if (exponent < 49320) exponent = exponent * 10 + (text[i] - '0');
    }
    if (negativeExponent) exponent = -exponent;
  }
  long double value = digits;
  if (digits != 0) {
    const std::int64_t scale = exponent - fraction;
    value = scale >= 0 ? digits * power10(static_cast<unsigned>(scale))
                       : digits / power10(static_cast<unsigned>(-scale));
  }
  if (std::isnan(value)) return std::nullopt;
  if (negative) value = -value;
  if (std::fabs(value) > DBL_MAX) return negative ? -HUGE_VAL : HUGE_VAL;
  return static_cast<double>(value);
}

}  // namespace vorla::oracle

#endif
