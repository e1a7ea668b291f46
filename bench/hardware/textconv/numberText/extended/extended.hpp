// The extended format as the processor's own long double: how vorla computed before it did so
// in integer arithmetic, kept only so that the benchmarks can measure the two side by side
// (bench/CMakeLists.txt builds the number text over it). The members match those of the
// program's Extended; the x87 unit rounds every result once to 64 bits, ties to even, as that
// one does. The compiler folds constant long-double arithmetic to the same bits, so tables
// built while compiling agree with those of the program.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace vorla {

static_assert(std::numeric_limits<long double>::digits == 64 &&
                  std::numeric_limits<long double>::max_exponent == 16384,
              "the long-double Extended needs the x87 80-bit extended format as long double");

class Extended {
 public:
  constexpr Extended() = default;

  // Exact: every double, subnormals included, is a normal extended value.
  static constexpr Extended fromDouble(double value) { return Extended(value); }
  static constexpr Extended fromInteger(std::int32_t value) { return Extended(value); }
  static constexpr Extended fromUnsigned(std::uint64_t value) {
    return Extended(static_cast<long double>(value));
  }

  // The value as stored in the format's 80 bits: the sign and exponent, and the significand.
  static Extended fromBits(std::uint16_t signAndExponent, std::uint64_t significand) {
    Extended result;
    std::memcpy(reinterpret_cast<unsigned char*>(&result.value_), &significand, 8);
    std::memcpy(reinterpret_cast<unsigned char*>(&result.value_) + 8, &signAndExponent, 2);
    return result;
  }
  [[nodiscard]] std::uint16_t signAndExponentBits() const {
    std::uint16_t bits = 0;
    std::memcpy(&bits, reinterpret_cast<const unsigned char*>(&value_) + 8, 2);
    return bits;
  }
  [[nodiscard]] std::uint64_t significandBits() const {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value_, 8);
    return bits;
  }

  // Nearest double, ties to even, with subnormals and overflow to infinity.
  [[nodiscard]] constexpr double toDouble() const { return static_cast<double>(value_); }

  // The e with 2^e <= |value| < 2^(e+1), for finite non-zero values.
  [[nodiscard]] int binaryExponent() const { return std::ilogb(value_); }

  // The compilers' built-ins, unlike the <cmath> functions, can be evaluated while compiling;
  // clang's sign bit cannot, so isNegative, which nothing evaluates so, takes <cmath>'s.
  [[nodiscard]] constexpr bool isZero() const { return value_ == 0.0L; }
  [[nodiscard]] constexpr bool isInfinite() const { return __builtin_isinf(value_) != 0; }
  [[nodiscard]] constexpr bool isNaN() const { return __builtin_isnan(value_) != 0; }
  [[nodiscard]] bool isNegative() const { return std::signbit(value_); }
  [[nodiscard]] constexpr Extended negated() const { return Extended(-value_); }
  [[nodiscard]] constexpr Extended magnitude() const { return Extended(__builtin_fabsl(value_)); }

  friend constexpr Extended operator+(Extended a, Extended b) {
    return Extended(a.value_ + b.value_);
  }
  friend constexpr Extended operator-(Extended a, Extended b) {
    return Extended(a.value_ - b.value_);
  }
  friend constexpr Extended operator*(Extended a, Extended b) {
    return Extended(a.value_ * b.value_);
  }
  friend constexpr Extended operator/(Extended a, Extended b) {
    return Extended(a.value_ / b.value_);
  }

  friend constexpr bool operator==(Extended a, Extended b) { return a.value_ == b.value_; }
  friend constexpr bool operator<(Extended a, Extended b) { return a.value_ < b.value_; }
  friend constexpr bool operator<=(Extended a, Extended b) { return a.value_ <= b.value_; }
  friend constexpr bool operator>(Extended a, Extended b) { return a.value_ > b.value_; }
  friend constexpr bool operator>=(Extended a, Extended b) { return a.value_ >= b.value_; }

 private:
  friend constexpr std::uint64_t takeDigits(Extended mantissa, int count);

  constexpr explicit Extended(long double value) : value_(value) {}

  long double value_ = 0.0L;
};

// The processor divides at one speed whatever the divisor, so there is nothing to prepare.
class ExtendedDivisor {
 public:
  constexpr ExtendedDivisor() = default;
  constexpr explicit ExtendedDivisor(Extended divisor) : divisor_(divisor) {}
  [[nodiscard]] constexpr Extended value() const { return divisor_; }
  friend constexpr Extended operator/(Extended a, const ExtendedDivisor& b) {
    return a / b.divisor_;
  }

 private:
  Extended divisor_;
};

}  // namespace vorla
