// How an IEEE binary64 double lays out its 64 bits: a sign bit, an 11-bit biased exponent and a
// 52-bit fraction below an implicit leading bit. Every part of the number text that takes a
// double apart takes these from here, as the extended format's come from extended/encoding.hpp.
#pragma once

#include <cstdint>

namespace vorla::binary64 {

inline constexpr int fractionBits = 52;
inline constexpr std::uint64_t fractionMask = (std::uint64_t{1} << fractionBits) - 1;
// The implicit leading bit of a normal double, one above the fraction.
inline constexpr std::uint64_t leadingBit = std::uint64_t{1} << fractionBits;
inline constexpr std::uint64_t signBit = std::uint64_t{1} << 63;

// The exponent's field; all ones in it stand for the infinities and NaNs, zeros for zero and
// the subnormals.
inline constexpr int exponentField = 0x7ff;
inline constexpr int exponentBias = 1023;
// The binary exponents of the normal doubles, and of the least subnormal, 2^-1074.
inline constexpr int lowestNormalExponent = 1 - exponentBias;
inline constexpr int highestExponent = exponentField - 1 - exponentBias;
inline constexpr int lowestExponent = lowestNormalExponent - fractionBits;

constexpr int exponentFieldOf(std::uint64_t bits) {
  return static_cast<int>(bits >> fractionBits) & exponentField;
}

static_assert(lowestNormalExponent == -1022 && highestExponent == 1023 && lowestExponent == -1074);

}  // namespace vorla::binary64
