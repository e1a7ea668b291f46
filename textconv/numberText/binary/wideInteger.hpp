// Unsigned 128-bit integers as two 64-bit halves, with the few operations that the extended
// arithmetic and the exact digits need. Products and quotients come from the compiler's 128-bit
// type where it has one, and otherwise from 32-bit digit arithmetic; both forms are always
// compiled, so that the portable one is tested on every machine. VORLA_PORTABLE_WIDE makes the
// program use the portable one even where the 128-bit type is there.
#pragma once

#include <bit>
#include <cstdint>

#include "textconv/contract/precondition.hpp"

namespace vorla::wide {

struct UInt128 {
  std::uint64_t high = 0;
  std::uint64_t low = 0;

  friend constexpr bool operator==(UInt128, UInt128) = default;
};

struct Division {
  std::uint64_t quotient = 0;
  std::uint64_t remainder = 0;
};

constexpr UInt128 add(UInt128 a, UInt128 b) {
  const std::uint64_t low = a.low + b.low;
  return {a.high + b.high + (low < a.low ? 1u : 0u), low};
}

// a - b, for a >= b.
constexpr UInt128 subtract(UInt128 a, UInt128 b) {
  VORLA_PRECONDITION(a.high > b.high || (a.high == b.high && a.low >= b.low));
  return {a.high - b.high - (a.low < b.low ? 1u : 0u), a.low - b.low};
}

constexpr int countLeadingZeros(UInt128 a) {
  return a.high != 0 ? std::countl_zero(a.high) : 64 + std::countl_zero(a.low);
}

// For count from 0 to 127.
constexpr UInt128 shiftLeft(UInt128 a, int count) {
  VORLA_PRECONDITION(count >= 0 && count < 128);
  if (count == 0) return a;
  if (count >= 64) return {a.low << (count - 64), 0};
  return {(a.high << count) | (a.low >> (64 - count)), a.low << count};
}

// For count from 0 to 127; the bits shifted out are dropped.
constexpr UInt128 shiftRight(UInt128 a, int count) {
  VORLA_PRECONDITION(count >= 0 && count < 128);
  if (count == 0) return a;
  if (count >= 64) return {0, a.high >> (count - 64)};
  return {a.high >> count, (a.high << (64 - count)) | (a.low >> count)};
}

// Shifts right and keeps, in the lowest bit, whether any bit shifted out was set: enough for
// rounding to tell "exactly half" from "more than half" afterwards.
constexpr UInt128 shiftRightSticky(UInt128 a, int count) {
  VORLA_PRECONDITION(count >= 0);
  if (count == 0) return a;
  if (count < 64) {
    const std::uint64_t lost = a.low << (64 - count);
    return {a.high >> count, (a.high << (64 - count)) | (a.low >> count) | (lost != 0 ? 1u : 0u)};
  }
  if (count == 64) return {0, a.high | (a.low != 0 ? 1u : 0u)};
  if (count < 128) {
    const bool lost = (a.high << (128 - count)) != 0 || a.low != 0;
    return {0, (a.high >> (count - 64)) | (lost ? 1u : 0u)};
  }
  return {0, (a.high | a.low) != 0 ? 1u : 0u};
}

namespace portable {

// For count from 1 to 63.
constexpr UInt128 shiftRightBelow64(UInt128 a, int count) {
  return {a.high >> count, (a.high << (64 - count)) | (a.low >> count)};
}

constexpr UInt128 multiply(std::uint64_t a, std::uint64_t b) {
  constexpr std::uint64_t digit = 0xffff'ffff;
  const std::uint64_t a0 = a & digit, a1 = a >> 32, b0 = b & digit, b1 = b >> 32;
  const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
  const std::uint64_t middle = (p00 >> 32) + (p01 & digit) + (p10 & digit);
  return {p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32), (middle << 32) | (p00 & digit)};
}

// Long division in two 32-bit digits with a normalised divisor, each quotient digit estimated
// from the top digits and corrected at most twice; for n.high < d.
constexpr Division divide(UInt128 n, std::uint64_t d) {
  VORLA_PRECONDITION(n.high < d);
  constexpr std::uint64_t base = std::uint64_t{1} << 32;
  const int shift = std::countl_zero(d);
  d <<= shift;
  const std::uint64_t d1 = d >> 32, d0 = d & (base - 1);
  const std::uint64_t top = shift == 0 ? n.high : (n.high << shift) | (n.low >> (64 - shift));
  const std::uint64_t rest = n.low << shift;
  const std::uint64_t n1 = rest >> 32, n0 = rest & (base - 1);

  auto quotientDigit = [&](std::uint64_t partial, std::uint64_t next) {
    std::uint64_t q = partial / d1;
    std::uint64_t r = partial - q * d1;
    while (q >= base || q * d0 > ((r << 32) | next)) {
      --q;
      r += d1;
      if (r >= base) break;
    }
    return q;
  };
  const std::uint64_t q1 = quotientDigit(top, n1);
  const std::uint64_t partial = (top << 32) + n1 - q1 * d;
  const std::uint64_t q0 = quotientDigit(partial, n0);
  const std::uint64_t remainder = ((partial << 32) + n0 - q0 * d) >> shift;
  return {(q1 << 32) | q0, remainder};
}

}  // namespace portable

#if defined(__SIZEOF_INT128__) && !defined(VORLA_PORTABLE_WIDE)
#define VORLA_NATIVE_WIDE 1
namespace native {

// Spelled with __extension__: ISO C++ has no 128-bit type, and -Wpedantic would say so.
__extension__ typedef unsigned __int128 Native;

constexpr UInt128 multiply(std::uint64_t a, std::uint64_t b) {
  const Native product = static_cast<Native>(a) * b;
  return {static_cast<std::uint64_t>(product >> 64), static_cast<std::uint64_t>(product)};
}

// The compiler makes this the processor's double shift.
constexpr UInt128 shiftRightBelow64(UInt128 a, int count) {
  const Native shifted = ((static_cast<Native>(a.high) << 64) | a.low) >> (count & 63);
  return {static_cast<std::uint64_t>(shifted >> 64), static_cast<std::uint64_t>(shifted)};
}

// For n.high < d.
constexpr Division divide(UInt128 n, std::uint64_t d) {
  VORLA_PRECONDITION(n.high < d);
  const Native numerator = (static_cast<Native>(n.high) << 64) | n.low;
  return {static_cast<std::uint64_t>(numerator / d), static_cast<std::uint64_t>(numerator % d)};
}

}  // namespace native
#endif

// The full product of two 64-bit integers, in the form the program computes with.
constexpr UInt128 multiply(std::uint64_t a, std::uint64_t b) {
#ifdef VORLA_NATIVE_WIDE
  return native::multiply(a, b);
#else
  return portable::multiply(a, b);
#endif
}

// shiftRight for a count from 1 to 63, the one the exact digits shift their products by, in the
// form the program computes with.
constexpr UInt128 shiftRightBelow64(UInt128 a, int count) {
  VORLA_PRECONDITION(count > 0 && count < 64);
#ifdef VORLA_NATIVE_WIDE
  return native::shiftRightBelow64(a, count);
#else
  return portable::shiftRightBelow64(a, count);
#endif
}

// n / d and n % d for a quotient that fits 64 bits (n.high < d), in the form the program
// computes with.
constexpr Division divide(UInt128 n, std::uint64_t d) {
#ifdef VORLA_NATIVE_WIDE
  return native::divide(n, d);
#else
  return portable::divide(n, d);
#endif
}

// floor((2^128 - 1) / d) - 2^64, for a d with its top bit set: the reciprocal with which
// divideByReciprocal divides by d.
constexpr std::uint64_t reciprocal(std::uint64_t d) {
  VORLA_PRECONDITION(d >> 63 != 0);
  return divide({~d, ~std::uint64_t{0}}, d).quotient;
}

// n / d and n % d, as divide gives them, for a d with its top bit set and n.high < d, by a
// multiplication with d's reciprocal: the estimate it gives is at most one off either way,
// which the remainder shows and one correction mends.
constexpr Division divideByReciprocal(UInt128 n, std::uint64_t d, std::uint64_t reciprocalOfD) {
  VORLA_PRECONDITION(d >> 63 != 0 && n.high < d);
  const UInt128 estimate = add(multiply(reciprocalOfD, n.high), {n.high + 1, n.low});
  std::uint64_t quotient = estimate.high;
  std::uint64_t remainder = n.low - quotient * d;
  // Half of all quotients need the first correction, so it is made without a branch; the
  // second is rare.
  const std::uint64_t over =
      std::uint64_t{0} - static_cast<std::uint64_t>(remainder > estimate.low);
  quotient += over;
  remainder += d & over;
  if (remainder >= d) {
    ++quotient;
    remainder -= d;
  }
  return {quotient, remainder};
}

}  // namespace vorla::wide
