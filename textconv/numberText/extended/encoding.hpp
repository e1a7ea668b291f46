// How the x87 extended format lays out its 80 bits: a sign bit, a 15-bit biased exponent and a
// 64-bit significand whose leading (integer) bit is explicit. Every part of the arithmetic
// takes these from here.
#pragma once

#include <cstdint>

namespace vorla::detail {

// In the 16 bits of the sign and exponent.
inline constexpr std::uint16_t extendedSignBit = 0x8000;
// The exponent's field; all ones in it stand for the infinities and NaNs.
inline constexpr std::uint16_t extendedExponentField = 0x7fff;
inline constexpr int extendedExponentBias = 16383;

// In the significand: the explicit leading bit of every normal value, and the bit below it
// that makes a NaN quiet.
inline constexpr std::uint64_t integerBit = std::uint64_t{1} << 63;
inline constexpr std::uint64_t quietBit = std::uint64_t{1} << 62;

}  // namespace vorla::detail
