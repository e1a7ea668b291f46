// Runs the program's arithmetic, number format and number syntax beside the x87 unit on the
// cases of differential.hpp and counts where they differ, bit for bit. The short test and the
// long run share it.
#pragma once

#include "support/x87Oracle.hpp"

#ifdef VORLA_HAVE_X87_ORACLE

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "support/consoleDoubles.hpp"
#include "support/differential.hpp"
#include "support/extendedTruncation.hpp"
#include "textconv/consoleInput.hpp"
#include "textconv/numberText/extended/extended.hpp"
#include "textconv/realFormat.hpp"

namespace vorla::testSupport {

struct Tally {
  std::uint64_t cases = 0;
  std::uint64_t mismatches = 0;
  std::string first;  // the first mismatch, described

  void record(bool agrees, const std::string& description) {
    ++cases;
    if (agrees) return;
    if (mismatches++ == 0) first = description;
  }
  void merge(const Tally& other) {
    if (mismatches == 0) first = other.first;
    cases += other.cases;
    mismatches += other.mismatches;
  }
};

inline oracle::X87Bits bitsOf(Extended x) {
  return {x.signAndExponentBits(), x.significandBits()};
}
inline long double hardware(Extended x) {
  return oracle::fromBits(bitsOf(x));
}

inline std::string describe(Extended x) {
  char text[48];
  std::snprintf(text, sizeof text, "%04x:%016llx", x.signAndExponentBits(),
                static_cast<unsigned long long>(x.significandBits()));
  return text;
}

// NaNs agree as NaNs; which NaN the x87 unit passes on is not the program's concern.
inline bool sameResult(Extended software, long double x87) {
  if (std::isnan(x87)) return software.isNaN();
  return bitsOf(software) == oracle::bitsOf(x87);
}

inline bool sameDouble(double a, double b) {
  if (std::isnan(a)) return std::isnan(b);
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// The four operations, the comparisons and the three conversions on one pair of operands.
inline void checkArithmetic(CaseSource& source, Tally& tally) {
  const Extended a = hardOperand(source);
  const Extended b = partnerOperand(source, a);
  const long double x = hardware(a), y = hardware(b);
  const std::string pair = describe(a) + " " + describe(b);
  tally.record(sameResult(a + b, x + y), "add " + pair);
  tally.record(sameResult(a - b, x - y), "subtract " + pair);
  tally.record(sameResult(a * b, x * y), "multiply " + pair);
  tally.record(sameResult(a / b, x / y), "divide " + pair);
  tally.record((a < b) == (x < y) && (a == b) == (x == y) && (a <= b) == (x <= y) &&
                   (a > b) == (x > y) && (a >= b) == (x >= y),
               "compare " + pair);
  tally.record(sameDouble(a.toDouble(), static_cast<double>(x)), "toDouble " + describe(a));
  if (std::fabs(x) < 0x1p63L) {
    tally.record(truncateToInteger(a) == static_cast<std::int64_t>(x), "truncate " + describe(a));
  }
  const double d = doubleFromBits(source.bits());
  tally.record(sameResult(Extended::fromDouble(d), static_cast<long double>(d)),
               "fromDouble " + std::to_string(d));
}

// A text the program wrote for value, beside the x87 unit's.
inline void checkText(double value, std::string_view software, Tally& tally) {
  const std::string x87 = oracle::formatReal(value);
  if (software == x87) return tally.record(true, {});
  char shown[32];
  std::snprintf(shown, sizeof shown, "%a", value);
  tally.record(false,
               std::string("formatReal ") + shown + ": " + std::string(software) + " vs " + x87);
}

inline void checkFormatOf(double value, Tally& tally) {
  char text[realTextRoom];
  checkText(value, {text, static_cast<std::size_t>(formatReal(value, text) - text)}, tally);
}

inline void checkFormat(CaseSource& source, Tally& tally) {
  checkFormatOf(spreadDouble(source), tally);
}

inline void checkNumber(CaseSource& source, Tally& tally) {
  const std::string text = numberText(source);
  const NumberRead read = readNumberFrom(text);
  const auto expected = oracle::numberValue(text);
  const bool agrees = expected ? read.stored && sameDouble(read.value, *expected)
                               : !read.stored && read.value == 42;
  tally.record(agrees && !read.failed, "readNumber " + text.substr(0, 200));
}

}  // namespace vorla::testSupport

#endif
