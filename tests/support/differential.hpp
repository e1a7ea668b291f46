// Cases for comparing the program's arithmetic, number format and number syntax with a
// reference: extended operands that are hard to round, doubles across every binade and the
// chart's own values, and number texts of every shape. The sequences come from a fixed seed
// and are the same on every platform, so a digest of the results taken on one machine tells
// whether another computes the same bits.
#pragma once

#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <string_view>

#include "textconv/numberText/extended/extended.hpp"
#include "textconv/numberText/extended/powerOfTen.hpp"

namespace vorla::testSupport {

class CaseSource {
 public:
  explicit CaseSource(std::uint64_t seed) : engine_(seed) {}
  std::uint64_t bits() { return engine_(); }
  // The engine's raw output is fixed by the standard; the distributions are not, so they are
  // not used.
  // Nor is the order of two draws in one call's arguments, or in the operands of +: such draws
  // are taken in statements of their own.
  std::uint64_t below(std::uint64_t n) { return engine_() % n; }
  bool oneIn(std::uint64_t n) { return below(n) == 0; }

 private:
  std::mt19937_64 engine_;
};

// FNV-1a over whatever results are fed to it. Numbers go in as their bytes from the least
// significant up, not in the machine's own order, so that a big-endian machine takes the same
// digest of the same results.
class Digest {
 public:
  void add(std::string_view text) {
    for (const char c : text) addByte(static_cast<unsigned char>(c));
    addByte('|');
  }
  void add(Extended x) {
    addInteger(x.signAndExponentBits(), 2);
    addInteger(x.significandBits(), 8);
  }
  void add(double x) {
    std::uint64_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    addInteger(bits, 8);
  }
  // The low size bytes of value.
  void addInteger(std::uint64_t value, int size) {
    for (int i = 0; i < size; ++i) addByte(static_cast<unsigned char>(value >> 8 * i));
  }
  [[nodiscard]] std::uint64_t value() const { return value_; }

 private:
  void addByte(unsigned char byte) { value_ = (value_ ^ byte) * 0x100000001b3; }

  std::uint64_t value_ = 0xcbf29ce484222325;
};

inline double doubleFromBits(std::uint64_t bits) {
  double value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

// A significand with its leading bit set: random, or shaped so that results land on or near
// the rounding bit (few bits set, long runs of ones, the ends of a binade).
inline std::uint64_t hardSignificand(CaseSource& source) {
  constexpr std::uint64_t lead = std::uint64_t{1} << 63;
  switch (source.below(6)) {
    case 0: {
      std::uint64_t sparse = lead;
      for (std::uint64_t n = source.below(4); n-- > 0;)
        sparse |= std::uint64_t{1} << source.below(63);
      return sparse;
    }
    case 1:
      return ~std::uint64_t{0} << source.below(64) | lead;  // ones, then zeros
    case 2:
      return lead | (source.bits() >> (1 + source.below(63)));  // zeros, then random
    case 3:
      return lead + source.below(3);
    case 4:
      return ~std::uint64_t{0} - source.below(3);
    default:
      return lead | source.bits();
  }
}

// One operand: mostly normal values near 1, some across the whole exponent range, powers of
// ten as the binary powering builds them, doubles (subnormal ones and those near the limits
// too), small integers, extended subnormals, zeros and infinities.
inline Extended hardOperand(CaseSource& source) {
  const auto sign = static_cast<std::uint16_t>(source.oneIn(3) ? 0x8000 : 0);
  switch (source.below(18)) {
    case 0: {
      const std::uint64_t significand = hardSignificand(source);
      return Extended::fromBits(static_cast<std::uint16_t>(sign | (1 + source.below(0x7ffe))),
                                significand);
    }
    case 1: {
      const Extended power = powerOfTen(static_cast<std::uint32_t>(source.below(5000))).value();
      return sign != 0 ? power.negated() : power;
    }
    case 2:
      return Extended::fromDouble(doubleFromBits(source.bits()));
    case 3:
      return Extended::fromDouble(doubleFromBits(source.below(std::uint64_t{1} << 53)));
    case 4: {
      const std::uint64_t nearLimit = 0x7fefffffffffffff - source.below(1 << 20);
      return Extended::fromDouble(doubleFromBits(nearLimit | std::uint64_t{sign} << 48));
    }
    case 5:
      return Extended::fromInteger(static_cast<std::int32_t>(source.below(41)) - 20);
    case 6:
      return Extended::fromBits(sign, hardSignificand(source) >> (1 + source.below(63)));
    case 7: {  // the smallest normal values, whose results fall into the subnormal range
      const std::uint64_t field = 1 + source.below(source.oneIn(2) ? 3 : 130);
      return Extended::fromBits(static_cast<std::uint16_t>(sign | field), hardSignificand(source));
    }
    case 9: {
      // Where rounding to double meets its subnormals, its largest values and infinity.
      const int edges[] = {-1074 - 2, -1022 - 60, 1023 - 1};
      const int edge = edges[source.below(3)];
      const int unbiased = edge + static_cast<int>(source.below(64));
      return Extended::fromBits(static_cast<std::uint16_t>(sign | (16383 + unbiased)),
                                hardSignificand(source));
    }
    case 8:
      return source.oneIn(2) ? Extended::fromBits(sign, 0)
                             : Extended::fromBits(sign | 0x7fff, std::uint64_t{1} << 63);
    default: {
      const std::uint64_t significand = hardSignificand(source);
      return Extended::fromBits(static_cast<std::uint16_t>(sign | (16383 - 70 + source.below(140))),
                                significand);
    }
  }
}

// A second operand related to the first: close to it (cancellation), a rounding bit's length
// away (ties and carries), its own reciprocal's neighbourhood, or unrelated.
inline Extended partnerOperand(CaseSource& source, Extended first) {
  const int exponent = first.signAndExponentBits() & 0x7fff;
  const auto sign = static_cast<std::uint16_t>(source.oneIn(2) ? 0x8000 : 0);
  if (exponent == 0 || exponent == 0x7fff || source.oneIn(3)) return hardOperand(source);
  switch (source.below(5)) {
    case 4: {  // near one: products and quotients that barely leave a binade or shift a little
      const std::uint64_t significand = hardSignificand(source);
      return Extended::fromBits(
          static_cast<std::uint16_t>(
              sign | (source.oneIn(2) ? 16382 + source.below(2) : 16383 - 70 + source.below(140))),
          significand);
    }
    case 0: {
      const std::uint64_t near =
          first.significandBits() ^ (source.bits() >> (1 + source.below(63)));
      return Extended::fromBits(static_cast<std::uint16_t>(sign | exponent),
                                near | std::uint64_t{1} << 63);
    }
    case 1: {
      const int away = exponent - 60 - static_cast<int>(source.below(10));
      if (away < 1) return hardOperand(source);
      return Extended::fromBits(static_cast<std::uint16_t>(sign | away), hardSignificand(source));
    }
    case 2: {
      const int mirrored = 2 * 16383 - exponent + static_cast<int>(source.below(3)) - 1;
      if (mirrored < 1 || mirrored > 0x7ffe) return hardOperand(source);
      return Extended::fromBits(static_cast<std::uint16_t>(sign | mirrored),
                                hardSignificand(source));
    }
    default: {
      const int nearby = exponent + static_cast<int>(source.below(5)) - 2;
      if (nearby < 1 || nearby > 0x7ffe) return hardOperand(source);
      return Extended::fromBits(static_cast<std::uint16_t>(sign | nearby), hardSignificand(source));
    }
  }
}

// A double from any binade, or one the chart writes: a low end, its product with the rate,
// a fraction of a few binary places, and values at the boundaries of the two notations.
inline double spreadDouble(CaseSource& source) {
  constexpr double Vorla = 5555.55;
  switch (source.below(8)) {
    case 0:
      return static_cast<double>(source.below(20'000'000));
    case 1:
      return static_cast<double>(source.below(20'000'000)) * Vorla;
    case 2: {
      const double low = static_cast<double>(source.below(1'000'000)) +
                         static_cast<double>(source.below(1024)) / 1024.0;
      return source.oneIn(2) ? low : low * Vorla;
    }
    case 3: {
      const double boundaries[] = {1e-4, 1e-5, 16777216.0, 1e7, 0.1, 1.0, 10.0, 1e300, 1e-300};
      std::uint64_t raw;
      std::memcpy(&raw, &boundaries[source.below(9)], sizeof raw);
      return doubleFromBits(raw + source.below(64) - 32);
    }
    default:
      return doubleFromBits(source.bits() % (std::uint64_t{0x7ff} << 52) |
                            (source.oneIn(2) ? std::uint64_t{1} << 63 : 0));
  }
}

// A whole number text: an optional sign, integer and fraction digits (some runs long enough to
// lose digits, some to overflow the format), and an optional exponent that can take the power
// beyond the format's range either way.
inline std::string numberText(CaseSource& source) {
  auto digits = [&source](std::string& text, std::uint64_t count) {
    const bool leadingZeros = source.oneIn(4);
    for (std::uint64_t i = 0; i < count; ++i) {
      text += static_cast<char>('0' + (leadingZeros && i < count / 2 ? 0 : source.below(10)));
    }
  };
  auto length = [&source]() -> std::uint64_t {
    switch (source.below(8)) {
      case 0:
        return 0;
      case 1:
        return 15 + source.below(15);
      case 2:
        return source.oneIn(50) ? 4900 + source.below(200) : 20 + source.below(400);
      default:
        return 1 + source.below(8);
    }
  };
  std::string text;
  if (source.oneIn(3)) text += source.oneIn(2) ? '-' : '+';
  const std::uint64_t integerDigits = length();
  std::uint64_t fractionDigits = 0;
  digits(text, integerDigits);
  if (source.oneIn(2) || integerDigits == 0) {
    text += '.';
    fractionDigits = length();
    if (integerDigits + fractionDigits == 0) fractionDigits = 1;
    digits(text, fractionDigits);
  }
  if (source.oneIn(3)) {
    text += source.oneIn(2) ? 'e' : 'E';
    if (!source.oneIn(3)) text += source.oneIn(2) ? '-' : '+';
    switch (source.below(4)) {
      case 0:
        text += std::to_string(4900 + source.below(100));
        break;
      case 1:
        text += std::to_string(source.below(100'000));
        break;
      default:
        text += std::to_string(source.below(400));
        break;
    }
  }
  return text;
}

}  // namespace vorla::testSupport
