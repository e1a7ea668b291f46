// The x87 80-bit extended format as a value type of its own, computed in integer arithmetic,
// so that the program gets the same bits on every processor. The number formatter and the
// parser compute only through this type; nothing outside textconv/numberText/extended/ knows how
// the value is held. Every operation is constexpr, so that tables of values can be built while
// compiling; the definitions are in the headers that extended.hpp gathers.
#pragma once

#include <cstdint>

#include "textconv/numberText/extended/encoding.hpp"

namespace vorla {

// A value below 16 as its integer part and its fraction in units of 2^-64.
struct FixedPoint {
  std::uint64_t integer = 0;
  std::uint64_t fraction = 0;
};

class Extended {
 public:
  constexpr Extended() = default;  // +0

  // Exact: every double, subnormals included, is a normal extended value.
  static constexpr Extended fromDouble(double value);
  static constexpr Extended fromInteger(std::int32_t value);
  static constexpr Extended fromUnsigned(std::uint64_t value);  // exact too

  // The value as stored in the format's 80 bits: the sign and exponent, and the significand.
  static constexpr Extended fromBits(std::uint16_t signAndExponent, std::uint64_t significand) {
    return Extended(signAndExponent, significand);
  }
  [[nodiscard]] constexpr std::uint16_t signAndExponentBits() const { return signAndExponent_; }
  [[nodiscard]] constexpr std::uint64_t significandBits() const { return significand_; }

  // Nearest double, ties to even, with subnormals and overflow to infinity.
  [[nodiscard]] constexpr double toDouble() const;

  // The e with 2^e <= |value| < 2^(e+1), for finite non-zero values.
  [[nodiscard]] constexpr int binaryExponent() const;

  // A positive value from 0.5 up to 16 in fixed point, exactly: such a value has no bit below
  // 2^-64.
  [[nodiscard]] constexpr FixedPoint toFixedPoint() const;

  [[nodiscard]] constexpr bool isZero() const { return biasedExponent() == 0 && significand_ == 0; }
  [[nodiscard]] constexpr bool isInfinite() const {
    return biasedExponent() == detail::extendedExponentField && significand_ == detail::integerBit;
  }
  [[nodiscard]] constexpr bool isNaN() const {
    return biasedExponent() == detail::extendedExponentField && significand_ != detail::integerBit;
  }
  [[nodiscard]] constexpr bool isNegative() const {
    return (signAndExponent_ & detail::extendedSignBit) != 0;
  }
  [[nodiscard]] constexpr Extended negated() const {
    return Extended(static_cast<std::uint16_t>(signAndExponent_ ^ detail::extendedSignBit),
                    significand_);
  }
  [[nodiscard]] constexpr Extended magnitude() const {
    return Extended(biasedExponent(), significand_);
  }

  // Each rounded once to nearest, ties to even (add.hpp, multiply.hpp, divide.hpp).
  friend constexpr Extended operator+(Extended a, Extended b);
  friend constexpr Extended operator-(Extended a, Extended b) { return a + b.negated(); }
  friend constexpr Extended operator*(Extended a, Extended b);
  friend constexpr Extended operator/(Extended a, Extended b);

  // IEEE comparisons: -0 equals +0, and a NaN is unordered, so every comparison with it is false.
  friend constexpr bool operator==(Extended a, Extended b) { return compare(a, b) == Order::equal; }
  friend constexpr bool operator<(Extended a, Extended b) { return compare(a, b) == Order::less; }
  friend constexpr bool operator>(Extended a, Extended b) {
    return compare(a, b) == Order::greater;
  }
  friend constexpr bool operator<=(Extended a, Extended b) {
    const Order order = compare(a, b);
    return order == Order::less || order == Order::equal;
  }
  friend constexpr bool operator>=(Extended a, Extended b) {
    const Order order = compare(a, b);
    return order == Order::greater || order == Order::equal;
  }

 private:
  enum class Order { less = -1, equal = 0, greater = 1, unordered = 2 };
  static constexpr Order compare(Extended a, Extended b);  // compare.hpp

  constexpr Extended(std::uint16_t signAndExponent, std::uint64_t significand)
      : signAndExponent_(signAndExponent), significand_(significand) {}
  [[nodiscard]] constexpr std::uint16_t biasedExponent() const {
    return static_cast<std::uint16_t>(signAndExponent_ & detail::extendedExponentField);
  }

  std::uint16_t signAndExponent_ = 0;
  std::uint64_t significand_ = 0;
};

}  // namespace vorla
