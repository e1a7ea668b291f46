// An extended value truncated toward zero to a 64-bit integer, as the x87 unit converts it: the
// digits of the tests' step-by-step reference, and of the benchmarks' operands. The program
// itself never truncates, so this is built here from the value's bits alone.
#pragma once

#include <bit>
#include <cstdint>
#include <limits>

#include "textconv/numberText/extended/encoding.hpp"
#include "textconv/numberText/extended/extended.hpp"

namespace vorla::testSupport {

// Beyond the int64 range, and for infinities and NaNs, the result is INT64_MIN, the x87's
// "integer indefinite".
inline std::int64_t truncateToInteger(Extended x) {
  using namespace detail;
  constexpr std::int64_t indefinite = std::numeric_limits<std::int64_t>::min();
  const int field = x.signAndExponentBits() & extendedExponentField;
  if (field == extendedExponentField) return indefinite;
  // The exponent of the leading bit, subnormals and unnormal significands included.
  const std::uint64_t significand = x.significandBits();
  const int leadingZeros = std::countl_zero(significand);
  const int exponent = (field == 0 ? 1 : field) - extendedExponentBias - leadingZeros;
  if (exponent < 0) return 0;             // zero too
  if (exponent >= 63) return indefinite;  // -2^63 itself is the same bits
  const auto magnitude =
      static_cast<std::int64_t>((significand << leadingZeros) >> (63 - exponent));
  return (x.signAndExponentBits() & extendedSignBit) != 0 ? -magnitude : magnitude;
}

}  // namespace vorla::testSupport
