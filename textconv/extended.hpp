// The x87 80-bit extended format, computed in integer arithmetic: a sign, a 15-bit biased
// exponent and a 64-bit significand whose leading bit is explicit. Every operation rounds its
// exact result once to 64 significant bits, to nearest with ties to even, so the program gets
// the same bits on every processor. The number formatter and the parser compute only through
// this type; nothing outside it knows how the value is held. All of it is constexpr, so that
// tables of values can be built while compiling.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <utility>

#include "textconv/wideInteger.hpp"

namespace vorla {

class Extended {
 public:
  constexpr Extended() = default;  // +0

  // Exact: every double, subnormals included, is a normal extended value.
  static constexpr Extended fromDouble(double value);
  static constexpr Extended fromInteger(std::int32_t value);
  static constexpr Extended fromUnsigned(std::uint64_t value);  // exact too
  static constexpr Extended infinity() { return Extended(exponentField, integerBit); }

  // The value as stored in the format's 80 bits: the sign and exponent, and the significand.
  static constexpr Extended fromBits(std::uint16_t signAndExponent, std::uint64_t significand) {
    return Extended(signAndExponent, significand);
  }
  [[nodiscard]] constexpr std::uint16_t signAndExponentBits() const { return signAndExponent_; }
  [[nodiscard]] constexpr std::uint64_t significandBits() const { return significand_; }

  // Nearest double, ties to even, with subnormals and overflow to infinity.
  [[nodiscard]] constexpr double toDouble() const;

  // Toward zero. Beyond the int64 range, and for infinities and NaN, the result is INT64_MIN,
  // the x87's "integer indefinite".
  [[nodiscard]] constexpr std::int64_t truncateToInteger() const;

  // The e with 2^e <= |value| < 2^(e+1), for finite non-zero values.
  [[nodiscard]] constexpr int binaryExponent() const;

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
  static constexpr std::uint16_t signBit = 0x8000;
  static constexpr std::uint16_t exponentField = 0x7fff;
  static constexpr std::uint64_t integerBit = std::uint64_t{1} << 63;

  enum class Order { less = -1, equal = 0, greater = 1, unordered = 2 };
  static constexpr Order compare(Extended a, Extended b);

  constexpr Extended(std::uint16_t signAndExponent, std::uint64_t significand)
      : signAndExponent_(signAndExponent), significand_(significand) {}
  [[nodiscard]] constexpr std::uint16_t biasedExponent() const {
    return static_cast<std::uint16_t>(signAndExponent_ & exponentField);
  }

  std::uint16_t signAndExponent_ = 0;
  std::uint64_t significand_ = 0;
};

// A divisor made ready for many divisions by the reciprocal of its significand: dividing by
// it gives the same bits as dividing by its value, with a multiplication in place of the
// slower 128-bit division.
class ExtendedDivisor {
 public:
  constexpr ExtendedDivisor() = default;
  constexpr explicit ExtendedDivisor(Extended divisor)
      : divisor_(divisor),
        reciprocal_(divisor.isZero() || divisor.isNaN() || divisor.isInfinite()
                        ? 0
                        : wide::reciprocal(divisor.significandBits()
                                           << std::countl_zero(divisor.significandBits()))) {}
  [[nodiscard]] constexpr Extended value() const { return divisor_; }
  friend constexpr Extended operator/(Extended a, const ExtendedDivisor& b);

 private:
  Extended divisor_;
  std::uint64_t reciprocal_ = 0;
};

// The count (1 to 19) decimal digits of a non-negative mantissa below 10 as count steps of:
// digit = the mantissa truncated; mantissa = (mantissa - digit) x 10, each product rounded to
// the format, would take them. Returns them as one number, the first digit highest.
constexpr std::uint64_t takeDigits(Extended mantissa, int count);

// How the operations are computed; nothing outside this header uses it.
namespace extendedArithmetic {

using wide::UInt128;

inline constexpr int exponentBias = 16383;
inline constexpr int infiniteExponent = 0x7fff;
inline constexpr std::uint64_t integerBit = std::uint64_t{1} << 63;
inline constexpr std::uint64_t quietBit = std::uint64_t{1} << 62;

inline constexpr std::array<std::uint64_t, 20> powerOfTen64 = [] {
  std::array<std::uint64_t, 20> powers{1};
  for (std::size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 10;
  return powers;
}();

// A finite non-zero value as significand x 2^(exponent - 63), the significand normalised
// (leading bit set) even where the stored value is subnormal.
struct Unpacked {
  bool negative = false;
  std::int32_t exponent = 0;
  std::uint64_t significand = 0;
};

constexpr Unpacked unpack(Extended x) {
  const int biased = x.signAndExponentBits() & infiniteExponent;
  const int shift = std::countl_zero(x.significandBits());
  return {x.isNegative(), (biased == 0 ? 1 : biased) - exponentBias - shift,
          x.significandBits() << shift};
}

// Both finite, non-zero and normal: the common case, which needs no special handling and no
// normalisation.
constexpr bool bothNormal(Extended a, Extended b) {
  const auto fieldA = static_cast<std::uint16_t>((a.signAndExponentBits() & infiniteExponent) - 1);
  const auto fieldB = static_cast<std::uint16_t>((b.signAndExponentBits() & infiniteExponent) - 1);
  return fieldA < infiniteExponent - 1 && fieldB < infiniteExponent - 1 &&
         (a.significandBits() & b.significandBits() & integerBit) != 0;
}

constexpr Unpacked unpackNormal(Extended x) {
  return {x.isNegative(), (x.signAndExponentBits() & infiniteExponent) - exponentBias,
          x.significandBits()};
}

constexpr Extended pack(bool negative, int biased, std::uint64_t significand) {
  return Extended::fromBits(static_cast<std::uint16_t>((negative ? 0x8000 : 0) | biased),
                            significand);
}

constexpr Extended signedZero(bool negative) {
  return pack(negative, 0, 0);
}
constexpr Extended signedInfinity(bool negative) {
  return pack(negative, infiniteExponent, integerBit);
}
// The x87's answer to an invalid operation, such as infinity minus infinity.
constexpr Extended indefinite() {
  return pack(true, infiniteExponent, integerBit | quietBit);
}
constexpr Extended quieted(Extended nan) {
  return Extended::fromBits(nan.signAndExponentBits(), nan.significandBits() | quietBit);
}

// The 64 bits kept of a significand whose leading bit is at the top of its upper half, rounded
// to nearest with ties to even on the lower half; carry is set where that overflowed them.
struct Rounded {
  std::uint64_t kept = 0;
  bool carry = false;
};

// Which way a result rounds depends on its data, so the decision is made without a branch,
// which would be mispredicted half of the time.
constexpr Rounded roundToNearestEven(UInt128 significand) {
  const std::uint64_t half = std::uint64_t{1} << 63;
  const std::uint64_t up = static_cast<std::uint64_t>(significand.low > half) |
                           (static_cast<std::uint64_t>(significand.low == half) & significand.high);
  const std::uint64_t kept = significand.high + (up & 1);
  return {kept, (up & 1) != 0 && kept == 0};
}

// A product of two significands, or a sum of two halved ones, has its leading bit at one of
// the top two places: moved to the top without a branch, for the same reason.
constexpr UInt128 normaliseTopTwo(UInt128 significand, std::int32_t& exponent) {
  const auto shift = static_cast<int>(1 - (significand.high >> 63));
  exponent -= shift;
  return {significand.high << shift | (significand.low >> 63 & static_cast<std::uint64_t>(shift)),
          significand.low << shift};
}

// Below the smallest normal exponent the significand is first shifted down to it: what the
// shift loses survives as the sticky bit, so the result is rounded once, at its own place.
constexpr Extended roundToSubnormal(bool negative, int biased, UInt128 significand) {
  const Rounded rounded = roundToNearestEven(wide::shiftRightSticky(significand, 1 - biased));
  // A subnormal that rounded up to the smallest normal value takes the normal exponent.
  return pack(negative, rounded.kept >= integerBit ? 1 : 0, rounded.kept);
}

// The one place where a result is rounded to the format. The exact result is
// significand x 2^(exponent - 127), with significand non-zero, or stands for a value whose
// lowest bit records that further bits, all lost, were set. It is normalised, shifted down
// into the subnormal range where it is that small, rounded to 64 bits to nearest with ties to
// even, and becomes infinity where it is too large.
constexpr Extended roundToExtended(bool negative, std::int32_t exponent, UInt128 significand) {
  int biased = exponent + exponentBias;
  if ((significand.high & integerBit) == 0) {
    const int leadingZeros = wide::countLeadingZeros(significand);
    significand = wide::shiftLeft(significand, leadingZeros);
    biased -= leadingZeros;
  }
  if (biased <= 0) [[unlikely]]
    return roundToSubnormal(negative, biased, significand);
  Rounded rounded = roundToNearestEven(significand);
  if (rounded.carry) {  // carried into a new binade
    rounded.kept = integerBit;
    ++biased;
  }
  if (biased >= infiniteExponent) return signedInfinity(negative);
  return pack(negative, biased, rounded.kept);
}

// x >> count, rounded to nearest with ties to even; count >= 1.
constexpr std::uint64_t shiftRightRounded(std::uint64_t x, int count) {
  if (count > 64) return 0;  // below half of the lowest unit
  if (count == 64) return x > integerBit ? 1 : 0;
  const std::uint64_t kept = x >> count;
  const std::uint64_t lost = x & ((std::uint64_t{1} << count) - 1);
  const std::uint64_t half = std::uint64_t{1} << (count - 1);
  return kept + (lost > half || (lost == half && (kept & 1) != 0) ? 1 : 0);
}

// The special cases of a division, or nullopt-like false when both operands are finite and
// non-zero.
constexpr bool divideSpecial(Extended a, Extended b, Extended& result) {
  const bool negative = a.isNegative() != b.isNegative();
  if (a.isNaN()) return result = quieted(a), true;
  if (b.isNaN()) return result = quieted(b), true;
  if (a.isInfinite())
    return result = b.isInfinite() ? indefinite() : signedInfinity(negative), true;
  if (b.isInfinite()) return result = signedZero(negative), true;
  if (b.isZero()) return result = a.isZero() ? indefinite() : signedInfinity(negative), true;
  if (a.isZero()) return result = signedZero(negative), true;
  return false;
}

// The quotient of two finite non-zero values, from the significands' 64-bit quotient and the
// remainder. Rounding needs only whether the remainder is none, below, at or above half the
// divisor.
template <typename Divide>
constexpr Extended divideFinite(Unpacked x, Unpacked y, Divide divide) {
  // The dividend is placed so that the quotient has exactly 64 bits. Which way depends on the
  // data, so it is done without a branch, as is what the remainder says about rounding.
  const auto larger = static_cast<std::uint64_t>(x.significand >= y.significand);
  const UInt128 dividend{x.significand >> larger, x.significand << 63 & (0 - larger)};
  const wide::Division division = divide(dividend, y.significand);
  // The remainder as none, below, at or above half the divisor: 0, 1, 2^63 or 2^63 + 1.
  const std::uint64_t remainder = division.remainder;
  const std::uint64_t toNext = y.significand - remainder;
  const auto some = static_cast<std::uint64_t>(remainder != 0);
  const std::uint64_t rest = (some & static_cast<std::uint64_t>(remainder != toNext)) |
                             (some & static_cast<std::uint64_t>(remainder >= toNext)) << 63;
  return roundToExtended(x.negative != y.negative,
                         x.exponent - y.exponent - 1 + static_cast<std::int32_t>(larger),
                         {division.quotient, rest});
}

}  // namespace extendedArithmetic

constexpr Extended Extended::fromDouble(double value) {
  using namespace extendedArithmetic;
  const auto bits = std::bit_cast<std::uint64_t>(value);
  const bool negative = (bits >> 63) != 0;
  const int biased = static_cast<int>((bits >> 52) & 0x7ff);
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  if (biased == 0x7ff) {
    return fraction == 0 ? signedInfinity(negative)
                         : pack(negative, infiniteExponent, integerBit | quietBit | fraction << 11);
  }
  if (biased == 0) {
    if (fraction == 0) return signedZero(negative);
    // A subnormal double, fraction x 2^-1074, is a normal extended value.
    const int shift = std::countl_zero(fraction);
    return pack(negative, -1074 + 63 - shift + exponentBias, fraction << shift);
  }
  return pack(negative, biased - 1023 + exponentBias, (integerBit >> 11 | fraction) << 11);
}

constexpr Extended Extended::fromInteger(std::int32_t value) {
  using namespace extendedArithmetic;
  if (value == 0) return Extended();
  const std::uint64_t magnitude =
      value < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(value) : std::uint64_t(value);
  const int shift = std::countl_zero(magnitude);
  return pack(value < 0, 63 - shift + exponentBias, magnitude << shift);
}

constexpr Extended Extended::fromUnsigned(std::uint64_t value) {
  if (value == 0) return Extended();
  const int shift = std::countl_zero(value);
  return extendedArithmetic::pack(false, 63 - shift + extendedArithmetic::exponentBias,
                                  value << shift);
}

constexpr double Extended::toDouble() const {
  using namespace extendedArithmetic;
  const std::uint64_t sign = isNegative() ? std::uint64_t{1} << 63 : 0;
  // The common case first: a normal value within the normal doubles.
  const int exponent = biasedExponent() - exponentBias;
  if (exponent >= -1022 && exponent <= 1023 && significand_ >= integerBit) [[likely]] {
    const std::uint64_t rounded = shiftRightRounded(significand_, 11);
    return std::bit_cast<double>(sign | ((std::uint64_t(exponent + 1022) << 52) + rounded));
  }
  if (isNaN()) return std::numeric_limits<double>::quiet_NaN();
  if (isInfinite()) return std::bit_cast<double>(sign | std::uint64_t{0x7ff} << 52);
  if (isZero()) return std::bit_cast<double>(sign);
  const Unpacked x = unpack(*this);
  if (x.exponent > 1023) return std::bit_cast<double>(sign | std::uint64_t{0x7ff} << 52);
  // The rounded significand is added onto the exponent field one below its own, so that the
  // leading bit, or a carry of the rounding into a new binade, or from the subnormal range into
  // the normal one, or from the largest double into infinity, lands in the exponent by itself.
  if (x.exponent >= -1022) {
    const std::uint64_t rounded = shiftRightRounded(x.significand, 11);
    return std::bit_cast<double>(sign | ((std::uint64_t(x.exponent + 1022) << 52) + rounded));
  }
  return std::bit_cast<double>(sign | shiftRightRounded(x.significand, 11 - 1022 - x.exponent));
}

constexpr std::int64_t Extended::truncateToInteger() const {
  using namespace extendedArithmetic;
  constexpr std::int64_t indefinite = std::numeric_limits<std::int64_t>::min();
  if (isNaN() || isInfinite()) return indefinite;
  if (isZero()) return 0;
  const Unpacked x = unpack(*this);
  if (x.exponent < 0) return 0;
  if (x.exponent >= 63) return indefinite;  // -2^63 itself is the same bits
  const auto magnitude = static_cast<std::int64_t>(x.significand >> (63 - x.exponent));
  return x.negative ? -magnitude : magnitude;
}

constexpr int Extended::binaryExponent() const {
  if (biasedExponent() != 0 && biasedExponent() != exponentField && significand_ >= integerBit) {
    return biasedExponent() - extendedArithmetic::exponentBias;
  }
  if (isZero()) return std::numeric_limits<int>::min();
  if (isNaN() || isInfinite()) return std::numeric_limits<int>::max();
  return extendedArithmetic::unpack(*this).exponent;
}

constexpr Extended::Order Extended::compare(Extended a, Extended b) {
  // Magnitudes order as their (exponent field, significand) pairs, subnormals included; found
  // without a branch, since how two values compare is as unpredictable as the values.
  const auto magnitudeOrder = [](Extended x, Extended y) {
    const bool sameExponent = x.biasedExponent() == y.biasedExponent();
    const bool above = (x.biasedExponent() > y.biasedExponent()) |
                       (sameExponent & (x.significand_ > y.significand_));
    const bool below = (x.biasedExponent() < y.biasedExponent()) |
                       (sameExponent & (x.significand_ < y.significand_));
    return static_cast<Order>(static_cast<int>(above) - static_cast<int>(below));
  };
  // The common case first: two finite values without a sign.
  if (((a.signAndExponent_ | b.signAndExponent_) & signBit) == 0 &&
      a.biasedExponent() != exponentField && b.biasedExponent() != exponentField) {
    return magnitudeOrder(a, b);
  }
  if (a.isNaN() || b.isNaN()) return Order::unordered;
  if (a.isZero() && b.isZero()) return Order::equal;
  if (a.isNegative() != b.isNegative()) return a.isNegative() ? Order::less : Order::greater;
  return a.isNegative() ? magnitudeOrder(b, a) : magnitudeOrder(a, b);
}

namespace extendedArithmetic {

// The sum of two finite non-zero values.
constexpr Extended addFinite(Unpacked x, Unpacked y) {
  if (y.exponent > x.exponent || (y.exponent == x.exponent && y.significand > x.significand)) {
    std::swap(x, y);
  }
  // One bit of headroom for a carry; the smaller operand keeps a sticky bit of what it loses.
  const UInt128 larger{x.significand >> 1, x.significand << 63};
  const UInt128 smaller = wide::shiftRightSticky({y.significand, 0}, x.exponent - y.exponent + 1);
  if (x.negative == y.negative) {
    std::int32_t exponent = x.exponent + 1;
    const UInt128 sum = normaliseTopTwo(wide::add(larger, smaller), exponent);
    return roundToExtended(x.negative, exponent, sum);
  }
  const UInt128 difference = wide::subtract(larger, smaller);
  if (difference == UInt128{}) return Extended();  // an exact cancellation is +0
  return roundToExtended(x.negative, x.exponent + 1, difference);
}

constexpr Extended addSpecial(Extended a, Extended b) {
  if (a.isNaN()) return quieted(a);
  if (b.isNaN()) return quieted(b);
  if (a.isInfinite()) return b.isInfinite() && a.isNegative() != b.isNegative() ? indefinite() : a;
  if (b.isInfinite()) return b;
  if (a.isZero()) return b.isZero() ? signedZero(a.isNegative() && b.isNegative()) : b;
  if (b.isZero()) return a;
  return addFinite(unpack(a), unpack(b));  // subnormals
}

// The product of two finite non-zero values.
constexpr Extended multiplyFinite(Unpacked x, Unpacked y) {
  std::int32_t exponent = x.exponent + y.exponent + 1;
  const UInt128 product = normaliseTopTwo(wide::multiply(x.significand, y.significand), exponent);
  return roundToExtended(x.negative != y.negative, exponent, product);
}

constexpr Extended multiplySpecial(Extended a, Extended b) {
  const bool negative = a.isNegative() != b.isNegative();
  if (a.isNaN()) return quieted(a);
  if (b.isNaN()) return quieted(b);
  if (a.isInfinite() || b.isInfinite()) {
    return a.isZero() || b.isZero() ? indefinite() : signedInfinity(negative);
  }
  if (a.isZero() || b.isZero()) return signedZero(negative);
  return multiplyFinite(unpack(a), unpack(b));  // subnormals
}

}  // namespace extendedArithmetic

constexpr Extended operator+(Extended a, Extended b) {
  using namespace extendedArithmetic;
  if (bothNormal(a, b)) [[likely]]
    return addFinite(unpackNormal(a), unpackNormal(b));
  return addSpecial(a, b);
}

constexpr Extended operator*(Extended a, Extended b) {
  using namespace extendedArithmetic;
  if (bothNormal(a, b)) [[likely]]
    return multiplyFinite(unpackNormal(a), unpackNormal(b));
  return multiplySpecial(a, b);
}

constexpr Extended operator/(Extended a, Extended b) {
  using namespace extendedArithmetic;
  if (bothNormal(a, b)) [[likely]]
    return divideFinite(unpackNormal(a), unpackNormal(b), wide::divide);
  Extended special;
  if (divideSpecial(a, b, special)) return special;
  return divideFinite(unpack(a), unpack(b), wide::divide);  // subnormals
}

constexpr Extended operator/(Extended a, const ExtendedDivisor& b) {
  using namespace extendedArithmetic;
  const auto byReciprocal = [&b](UInt128 n, std::uint64_t d) {
    return wide::divideByReciprocal(n, d, b.reciprocal_);
  };
  if (bothNormal(a, b.divisor_)) [[likely]] {
    return divideFinite(unpackNormal(a), unpackNormal(b.divisor_), byReciprocal);
  }
  Extended special;
  if (divideSpecial(a, b.divisor_, special)) return special;
  return divideFinite(unpack(a), unpack(b.divisor_), byReciprocal);
}

namespace extendedArithmetic {

// A value below 10 as its integer part and its fraction in units of 2^-64. That holds every
// value the digit steps meet exactly: a mantissa in [1, 10) has no bit below 2^-63, and ten
// times such a fraction none below 2^-63 either.
struct FixedPoint {
  std::uint64_t integer = 0;
  std::uint64_t fraction = 0;
};

// Ten times a fraction, rounded as the format rounds it: to 64 significant bits, the lowest
// 63 places below the leading one.
constexpr FixedPoint timesTenRounded(std::uint64_t fraction) {
  const UInt128 product = wide::multiply(fraction, 10);
  // Where the integer part is 0, the product is even in these units, so rounding at their
  // second place, as for a leading 1, changes nothing: no branch is needed for it.
  const int lead = 63 - std::countl_zero(product.high | 1);
  const int shift = 63 - lead;
  const Rounded rounded = roundToNearestEven(
      {product.high << shift | product.low >> (64 - shift), product.low << shift});
  if (rounded.carry) return {std::uint64_t{2} << lead, 0};  // up to the next power of two
  return {rounded.kept >> shift, rounded.kept << (lead + 1)};
}

}  // namespace extendedArithmetic

constexpr std::uint64_t takeDigits(Extended mantissa, int count) {
  using namespace extendedArithmetic;
  std::uint64_t digits = 0;
  // Below one half, the fraction would not fit the units; such a mantissa, which the estimate
  // of the decimal exponent can leave for the smallest values, takes ordinary steps to 0.5.
  for (; count > 0 && mantissa.binaryExponent() < -1; --count) {
    if (mantissa.isZero()) return digits * powerOfTen64[count];
    digits *= 10;
    mantissa = mantissa * Extended::fromInteger(10);
  }
  if (count == 0) return digits;
  const Unpacked m = unpack(mantissa);
  digits = digits * 10 + (m.exponent < 0 ? 0 : m.significand >> (63 - m.exponent));
  std::uint64_t fraction = m.exponent < 0 ? m.significand : m.significand << (m.exponent + 1);
  int left = count - 1;
  // Once no bit of the fraction lies below 2^-61, no product loses one: x 10 moves the lowest
  // bit up by one place, and a product below 10 keeps bits down to 2^-60. From there the steps
  // are exact, and all the remaining digits come from one product with a power of ten.
  while (left > 0 && fraction != 0 && std::countr_zero(fraction) < 3) {
    const FixedPoint product = timesTenRounded(fraction);
    digits = digits * 10 + product.integer;
    fraction = product.fraction;
    --left;
  }
  return digits * powerOfTen64[left] + wide::multiply(fraction, powerOfTen64[left]).high;
}

}  // namespace vorla
