// The x87 80-bit extended format, computed in integer arithmetic: a sign, a 15-bit biased
// exponent and a 64-bit significand whose leading bit is explicit. Every operation rounds its
// exact result once to 64 significant bits, to nearest with ties to even, so the program gets
// the same bits on every processor. The number formatter and the parser compute only through
// this type; nothing outside it knows how the value is held.
#pragma once

#include <cstdint>

namespace vorla {

class Extended {
 public:
  constexpr Extended() = default;  // +0

  // Exact: every double, subnormals included, is a normal extended value.
  static Extended fromDouble(double value);
  static Extended fromInteger(std::int32_t value);
  static constexpr Extended infinity() { return Extended(exponentField, integerBit); }

  // The value as stored in the format's 80 bits: the sign and exponent, and the significand.
  static constexpr Extended fromBits(std::uint16_t signAndExponent, std::uint64_t significand) {
    return Extended(signAndExponent, significand);
  }
  [[nodiscard]] constexpr std::uint16_t signAndExponentBits() const { return signAndExponent_; }
  [[nodiscard]] constexpr std::uint64_t significandBits() const { return significand_; }

  // Nearest double, ties to even, with subnormals and overflow to infinity.
  [[nodiscard]] double toDouble() const;

  // Toward zero. Beyond the int64 range, and for infinities and NaN, the result is INT64_MIN,
  // the x87's "integer indefinite".
  [[nodiscard]] std::int64_t truncateToInteger() const;

  // The e with 2^e <= |value| < 2^(e+1), for finite non-zero values.
  [[nodiscard]] int binaryExponent() const;

  [[nodiscard]] constexpr bool isZero() const { return biasedExponent() == 0 && significand_ == 0; }
  [[nodiscard]] constexpr bool isInfinite() const {
    return biasedExponent() == exponentField && significand_ == integerBit;
  }
  [[nodiscard]] constexpr bool isNaN() const {
    return biasedExponent() == exponentField && significand_ != integerBit;
  }
  [[nodiscard]] constexpr bool isNegative() const { return (signAndExponent_ & signBit) != 0; }
  [[nodiscard]] constexpr Extended negated() const {
    return Extended(static_cast<std::uint16_t>(signAndExponent_ ^ signBit), significand_);
  }
  [[nodiscard]] constexpr Extended magnitude() const {
    return Extended(biasedExponent(), significand_);
  }

  friend Extended operator+(Extended a, Extended b);
  friend Extended operator-(Extended a, Extended b) { return a + b.negated(); }
  friend Extended operator*(Extended a, Extended b);
  friend Extended operator/(Extended a, Extended b);

  // IEEE comparisons: -0 equals +0, and a NaN is unordered, so every comparison with it is false.
  friend bool operator==(Extended a, Extended b) { return compare(a, b) == Order::equal; }
  friend bool operator<(Extended a, Extended b) { return compare(a, b) == Order::less; }
  friend bool operator>(Extended a, Extended b) { return compare(a, b) == Order::greater; }
  friend bool operator<=(Extended a, Extended b) {
    const Order order = compare(a, b);
    return order == Order::less || order == Order::equal;
  }
  friend bool operator>=(Extended a, Extended b) {
    const Order order = compare(a, b);
    return order == Order::greater || order == Order::equal;
  }

 private:
  static constexpr std::uint16_t signBit = 0x8000;
  static constexpr std::uint16_t exponentField = 0x7fff;
  static constexpr std::uint64_t integerBit = std::uint64_t{1} << 63;

  enum class Order { less, equal, greater, unordered };
  static Order compare(Extended a, Extended b);

  constexpr Extended(std::uint16_t signAndExponent, std::uint64_t significand)
      : signAndExponent_(signAndExponent), significand_(significand) {}
  [[nodiscard]] constexpr std::uint16_t biasedExponent() const {
    return static_cast<std::uint16_t>(signAndExponent_ & exponentField);
  }

  std::uint16_t signAndExponent_ = 0;
  std::uint64_t significand_ = 0;
};

}  // namespace vorla
