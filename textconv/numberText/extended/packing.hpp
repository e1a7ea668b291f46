// Values taken apart into sign, exponent and significand for the operations, put together
// again, and the special values the operations return.
#pragma once

#include <bit>
#include <cstdint>

#include "textconv/numberText/extended/encoding.hpp"
#include "textconv/numberText/extended/type.hpp"

namespace vorla::detail {

// A finite non-zero value as significand x 2^(exponent - 63), the significand normalised
// (leading bit set) even where the stored value is subnormal.
struct Unpacked {
  bool negative = false;
  std::int32_t exponent = 0;
  std::uint64_t significand = 0;
};

constexpr int extendedExponentFieldOf(Extended x) {
  return x.signAndExponentBits() & extendedExponentField;
}

constexpr Unpacked unpack(Extended x) {
  const int biased = extendedExponentFieldOf(x);
  const int shift = std::countl_zero(x.significandBits());
  return {x.isNegative(), (biased == 0 ? 1 : biased) - extendedExponentBias - shift,
          x.significandBits() << shift};
}

// Both finite, non-zero and normal: the common case, which needs no special handling and no
// normalisation.
constexpr bool bothNormal(Extended a, Extended b) {
  const auto fieldA = static_cast<std::uint16_t>(extendedExponentFieldOf(a) - 1);
  const auto fieldB = static_cast<std::uint16_t>(extendedExponentFieldOf(b) - 1);
  return fieldA < extendedExponentField - 1 && fieldB < extendedExponentField - 1 &&
         (a.significandBits() & b.significandBits() & integerBit) != 0;
}

// unpack for a value that bothNormal accepted.
constexpr Unpacked unpackNormal(Extended x) {
  return {x.isNegative(), extendedExponentFieldOf(x) - extendedExponentBias, x.significandBits()};
}

constexpr Extended pack(bool negative, int biased, std::uint64_t significand) {
  return Extended::fromBits(static_cast<std::uint16_t>((negative ? extendedSignBit : 0) | biased),
                            significand);
}

constexpr Extended signedZero(bool negative) {
  return pack(negative, 0, 0);
}
constexpr Extended signedInfinity(bool negative) {
  return pack(negative, extendedExponentField, integerBit);
}
// The x87's answer to an invalid operation, such as infinity minus infinity.
constexpr Extended indefinite() {
  return pack(true, extendedExponentField, integerBit | quietBit);
}
constexpr Extended quieted(Extended nan) {
  return Extended::fromBits(nan.signAndExponentBits(), nan.significandBits() | quietBit);
}

}  // namespace vorla::detail
