#include "textconv/extended.hpp"

#include <bit>
#include <cstdint>
#include <limits>
#include <utility>

#include "textconv/wideInteger.hpp"

namespace vorla {
namespace {

using wide::UInt128;

constexpr int exponentBias = 16383;
constexpr int infiniteExponent = 0x7fff;
constexpr std::uint64_t integerBit = std::uint64_t{1} << 63;
constexpr std::uint64_t quietBit = std::uint64_t{1} << 62;

// A finite non-zero value as significand x 2^(exponent - 63), the significand normalised
// (leading bit set) even where the stored value is subnormal.
struct Unpacked {
  bool negative = false;
  std::int32_t exponent = 0;
  std::uint64_t significand = 0;
};

Unpacked unpack(Extended x) {
  const int biased = x.signAndExponentBits() & infiniteExponent;
  const int shift = std::countl_zero(x.significandBits());
  return {x.isNegative(), (biased == 0 ? 1 : biased) - exponentBias - shift,
          x.significandBits() << shift};
}

Extended pack(bool negative, int biased, std::uint64_t significand) {
  return Extended::fromBits(static_cast<std::uint16_t>((negative ? 0x8000 : 0) | biased),
                            significand);
}

Extended signedZero(bool negative) {
  return pack(negative, 0, 0);
}
Extended signedInfinity(bool negative) {
  return pack(negative, infiniteExponent, integerBit);
}
// The x87's answer to an invalid operation, such as infinity minus infinity.
Extended indefinite() {
  return pack(true, infiniteExponent, integerBit | quietBit);
}
Extended quieted(Extended nan) {
  return Extended::fromBits(nan.signAndExponentBits(), nan.significandBits() | quietBit);
}

// The one place where a result is rounded to the format. The exact result is
// significand x 2^(exponent - 127), with significand non-zero, or stands for a value whose
// lowest bit records that further bits, all lost, were set. It is normalised, shifted down
// into the subnormal range where it is that small, rounded to 64 bits to nearest with ties to
// even, and becomes infinity where it is too large.
Extended roundToExtended(bool negative, std::int32_t exponent, UInt128 significand) {
  const int leadingZeros = wide::countLeadingZeros(significand);
  significand = wide::shiftLeft(significand, leadingZeros);
  int biased = exponent - leadingZeros + exponentBias;
  if (biased <= 0) {
    significand = wide::shiftRightSticky(significand, 1 - biased);
    biased = 0;
  }
  std::uint64_t kept = significand.high;
  const std::uint64_t half = std::uint64_t{1} << 63;
  if (significand.low > half || (significand.low == half && (kept & 1) != 0)) {
    ++kept;
    if (kept == 0) {  // carried into a new binade
      kept = integerBit;
      ++biased;
    }
  }
  // A subnormal that rounded up to the smallest normal value takes the normal exponent.
  if (biased == 0 && kept >= integerBit) biased = 1;
  if (biased >= infiniteExponent) return signedInfinity(negative);
  return pack(negative, biased, kept);
}

// x >> count, rounded to nearest with ties to even; count >= 1.
std::uint64_t shiftRightRounded(std::uint64_t x, int count) {
  if (count > 64) return 0;  // below half of the lowest unit
  if (count == 64) return x > integerBit ? 1 : 0;
  const std::uint64_t kept = x >> count;
  const std::uint64_t lost = x & ((std::uint64_t{1} << count) - 1);
  const std::uint64_t half = std::uint64_t{1} << (count - 1);
  return kept + (lost > half || (lost == half && (kept & 1) != 0) ? 1 : 0);
}

}  // namespace

Extended Extended::fromDouble(double value) {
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

Extended Extended::fromInteger(std::int32_t value) {
  if (value == 0) return Extended();
  const std::uint64_t magnitude =
      value < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(value) : std::uint64_t(value);
  const int shift = std::countl_zero(magnitude);
  return pack(value < 0, 63 - shift + exponentBias, magnitude << shift);
}

double Extended::toDouble() const {
  if (isNaN()) return std::numeric_limits<double>::quiet_NaN();
  const std::uint64_t sign = isNegative() ? std::uint64_t{1} << 63 : 0;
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

std::int64_t Extended::truncateToInteger() const {
  constexpr std::int64_t indefinite = std::numeric_limits<std::int64_t>::min();
  if (isNaN() || isInfinite()) return indefinite;
  if (isZero()) return 0;
  const Unpacked x = unpack(*this);
  if (x.exponent < 0) return 0;
  if (x.exponent >= 63) return indefinite;  // -2^63 itself is the same bits
  const auto magnitude = static_cast<std::int64_t>(x.significand >> (63 - x.exponent));
  return x.negative ? -magnitude : magnitude;
}

int Extended::binaryExponent() const {
  if (isZero()) return std::numeric_limits<int>::min();
  if (isNaN() || isInfinite()) return std::numeric_limits<int>::max();
  return unpack(*this).exponent;
}

Extended::Order Extended::compare(Extended a, Extended b) {
  if (a.isNaN() || b.isNaN()) return Order::unordered;
  if (a.isZero() && b.isZero()) return Order::equal;
  if (a.isNegative() != b.isNegative()) return a.isNegative() ? Order::less : Order::greater;
  // Magnitudes order as their (exponent field, significand) pairs, subnormals included.
  const UInt128 x{a.biasedExponent(), a.significand_};
  const UInt128 y{b.biasedExponent(), b.significand_};
  if (x == y) return Order::equal;
  const bool smaller = x.high < y.high || (x.high == y.high && x.low < y.low);
  return smaller != a.isNegative() ? Order::less : Order::greater;
}

Extended operator+(Extended a, Extended b) {
  if (a.isNaN()) return quieted(a);
  if (b.isNaN()) return quieted(b);
  if (a.isInfinite()) return b.isInfinite() && a.isNegative() != b.isNegative() ? indefinite() : a;
  if (b.isInfinite()) return b;
  if (a.isZero()) return b.isZero() ? signedZero(a.isNegative() && b.isNegative()) : b;
  if (b.isZero()) return a;

  Unpacked x = unpack(a);
  Unpacked y = unpack(b);
  if (y.exponent > x.exponent || (y.exponent == x.exponent && y.significand > x.significand)) {
    std::swap(x, y);
  }
  // One bit of headroom for a carry; the smaller operand keeps a sticky bit of what it loses.
  const UInt128 larger{x.significand >> 1, x.significand << 63};
  const UInt128 smaller = wide::shiftRightSticky({y.significand, 0}, x.exponent - y.exponent + 1);
  if (x.negative == y.negative) {
    return roundToExtended(x.negative, x.exponent + 1, wide::add(larger, smaller));
  }
  const UInt128 difference = wide::subtract(larger, smaller);
  if (difference == UInt128{}) return Extended();  // an exact cancellation is +0
  return roundToExtended(x.negative, x.exponent + 1, difference);
}

Extended operator*(Extended a, Extended b) {
  const bool negative = a.isNegative() != b.isNegative();
  if (a.isNaN()) return quieted(a);
  if (b.isNaN()) return quieted(b);
  if (a.isInfinite() || b.isInfinite()) {
    return a.isZero() || b.isZero() ? indefinite() : signedInfinity(negative);
  }
  if (a.isZero() || b.isZero()) return signedZero(negative);
  const Unpacked x = unpack(a);
  const Unpacked y = unpack(b);
  return roundToExtended(negative, x.exponent + y.exponent + 1,
                         wide::multiply(x.significand, y.significand));
}

Extended operator/(Extended a, Extended b) {
  const bool negative = a.isNegative() != b.isNegative();
  if (a.isNaN()) return quieted(a);
  if (b.isNaN()) return quieted(b);
  if (a.isInfinite()) return b.isInfinite() ? indefinite() : signedInfinity(negative);
  if (b.isInfinite()) return signedZero(negative);
  if (b.isZero()) return a.isZero() ? indefinite() : signedInfinity(negative);
  if (a.isZero()) return signedZero(negative);

  const Unpacked x = unpack(a);
  const Unpacked y = unpack(b);
  // The dividend is placed so that the quotient has exactly 64 bits.
  const bool dividendLarger = x.significand >= y.significand;
  const UInt128 dividend =
      dividendLarger ? UInt128{x.significand >> 1, x.significand << 63} : UInt128{x.significand, 0};
  const wide::Division division = wide::divide(dividend, y.significand);
  // Rounding needs only whether the remainder is none, below, at or above half the divisor.
  std::uint64_t rest = 0;
  if (division.remainder != 0) {
    const std::uint64_t toNext = y.significand - division.remainder;
    rest = division.remainder < toNext    ? 1
           : division.remainder == toNext ? integerBit
                                          : integerBit | 1;
  }
  return roundToExtended(negative, x.exponent - y.exponent - (dividendLarger ? 0 : 1),
                         {division.quotient, rest});
}

}  // namespace vorla
