// Extended values by their bits, and a comparison of bits that says what differs, for the
// tests of the arithmetic.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <ios>

#include "textconv/numberText/extended/extended.hpp"

namespace vorla::testSupport {

inline constexpr std::uint64_t lead = std::uint64_t{1} << 63;

constexpr Extended bits(std::uint16_t signAndExponent, std::uint64_t significand) {
  return Extended::fromBits(signAndExponent, significand);
}
inline constexpr Extended one = bits(0x3fff, lead);
inline constexpr Extended two = bits(0x4000, lead);
inline constexpr Extended infinity = bits(0x7fff, lead);
// Half a unit of the last place of one.
inline constexpr Extended halfUnitOfOne = bits(0x3fff - 64, lead);

inline ::testing::AssertionResult sameBits(Extended actual, Extended expected) {
  if (actual.signAndExponentBits() == expected.signAndExponentBits() &&
      actual.significandBits() == expected.significandBits()) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure()
         << std::hex << actual.signAndExponentBits() << ":" << actual.significandBits()
         << " instead of " << expected.signAndExponentBits() << ":" << expected.significandBits();
}

}  // namespace vorla::testSupport
