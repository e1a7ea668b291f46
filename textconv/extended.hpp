// The x87 80-bit extended format: 64-bit significand, 15-bit exponent, every result rounded
// once to nearest with ties to even. The number formatter and the parser compute only through
// this type, so that how the format is provided stays a private matter of this header.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace vorla {

static_assert(std::numeric_limits<long double>::digits == 64 &&
                  std::numeric_limits<long double>::max_exponent == 16384,
              "vorla computes in the x87 80-bit extended format and takes it from long double, "
              "which is that format only on x86 targets with GCC or Clang; this compiler's "
              "long double is a different format, so the program cannot be built here");

class Extended {
 public:
  constexpr Extended() = default;

  // Exact: every double, subnormals included, is a normal extended value.
  static constexpr Extended fromDouble(double value) { return Extended(value); }
  static constexpr Extended fromInteger(std::int32_t value) { return Extended(value); }
  static constexpr Extended infinity() {
    return Extended(std::numeric_limits<long double>::infinity());
  }

  // Nearest double, ties to even, with subnormals and overflow to infinity.
  [[nodiscard]] double toDouble() const { return static_cast<double>(value_); }

  // Toward zero; defined for magnitudes below 2^63.
  [[nodiscard]] std::int64_t truncateToInteger() const { return static_cast<std::int64_t>(value_); }

  // The e with 2^e <= |value| < 2^(e+1), for finite non-zero values.
  [[nodiscard]] int binaryExponent() const { return std::ilogb(value_); }

  [[nodiscard]] bool isZero() const { return value_ == 0.0L; }
  [[nodiscard]] bool isInfinite() const { return std::isinf(value_); }
  [[nodiscard]] Extended negated() const { return Extended(-value_); }
  [[nodiscard]] Extended magnitude() const { return Extended(std::fabs(value_)); }

  friend Extended operator+(Extended a, Extended b) { return Extended(a.value_ + b.value_); }
  friend Extended operator-(Extended a, Extended b) { return Extended(a.value_ - b.value_); }
  friend Extended operator*(Extended a, Extended b) { return Extended(a.value_ * b.value_); }
  friend Extended operator/(Extended a, Extended b) { return Extended(a.value_ / b.value_); }

  friend bool operator==(Extended a, Extended b) { return a.value_ == b.value_; }
  friend bool operator<(Extended a, Extended b) { return a.value_ < b.value_; }
  friend bool operator<=(Extended a, Extended b) { return a.value_ <= b.value_; }
  friend bool operator>(Extended a, Extended b) { return a.value_ > b.value_; }
  friend bool operator>=(Extended a, Extended b) { return a.value_ >= b.value_; }

 private:
  constexpr explicit Extended(long double value) : value_(value) {}

  long double value_ = 0.0L;
};

}  // namespace vorla
