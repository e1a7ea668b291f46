// The three runs whose digests tell whether a platform computes the bits that the x87 unit
// does: the arithmetic, the number format and the number syntax, on the first of the cases of
// differential.hpp, from the seeds that X87AgreementTest takes. Each run's cases go in chunks
// of a fixed count, each chunk with a digest of its own. The same-bits test holds the digests
// (tests/textconv/sameBitsDigests.hpp), which sameBitsDigests prints afresh.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>

#include "support/consoleDoubles.hpp"
#include "support/differential.hpp"
#include "textconv/consoleInput.hpp"
#include "textconv/numberText/extended/extended.hpp"
#include "textconv/realFormat.hpp"

namespace vorla::testSupport {

// Where a case's inputs and results are shown, one line a case, for comparing two machines'
// results line by line; nullptr where they are only digested.
using CaseLine = std::string*;

inline std::string shownBits(Extended x) {
  char text[24];
  std::snprintf(text, sizeof text, "%04x:%016llx", x.signAndExponentBits(),
                static_cast<unsigned long long>(x.significandBits()));
  return text;
}

inline std::string shownBits(double x) {
  char text[32];
  std::snprintf(text, sizeof text, "%a", x);
  return text;
}

// The four operations, the comparisons and the two conversions on one pair of operands.
inline void arithmeticCase(CaseSource& source, Digest& digest, CaseLine line) {
  const Extended a = hardOperand(source);
  const Extended b = partnerOperand(source, a);
  const Extended results[] = {a + b, a - b, a * b, a / b};
  for (const Extended result : results) digest.add(result);
  const double narrowed = a.toDouble();
  digest.add(narrowed);
  const auto order = static_cast<std::uint64_t>((a < b) | (a == b) << 1 | (a > b) << 2);
  digest.addInteger(order, 1);
  const double d = doubleFromBits(source.bits());
  const Extended widened = Extended::fromDouble(d);
  digest.add(widened);
  if (line == nullptr) return;
  // Appended piece by piece: GCC 12 takes a literal added to a string for an overlapping copy.
  *line = shownBits(a);
  for (const Extended x : {b, results[0], results[1], results[2], results[3]}) {
    line->append(" ").append(shownBits(x));
  }
  line->append(" ").append(shownBits(narrowed)).append(" order ").append(std::to_string(order));
  line->append("; ").append(shownBits(d)).append(" ").append(shownBits(widened));
}

inline void formatCase(CaseSource& source, Digest& digest, CaseLine line) {
  const double value = spreadDouble(source);
  const std::string text = formatReal(value);
  digest.add(text);
  if (line == nullptr) return;
  char shown[32];
  std::snprintf(shown, sizeof shown, "%a", value);
  line->assign(shown).append(" -> ").append(text);
}

inline void numberCase(CaseSource& source, Digest& digest, CaseLine line) {
  const std::string text = numberText(source);
  const NumberRead read = readNumberFrom(text);
  const char* const outcome = read.stored ? "stored" : "no number";
  digest.add(outcome);
  digest.add(read.value);
  if (line == nullptr) return;
  char bits[32];
  std::snprintf(bits, sizeof bits, "%a", read.value);
  line->assign(text, 0, 200).append(" -> ").append(outcome).append(" ").append(bits);
}

struct SameBitsRun {
  const char* name;  // as the digests' array and the test are named
  std::uint64_t seed;
  int casesPerChunk;
  void (*addCase)(CaseSource&, Digest&, CaseLine);
};

inline constexpr std::array<SameBitsRun, 3> sameBitsRuns = {{
    {"arithmetic", 1, 5'000, arithmeticCase},
    {"format", 2, 20'000, formatCase},
    {"numbers", 3, 2'000, numberCase},
}};

inline constexpr int sameBitsChunks = 10;

// The digest of each chunk of a run, in order, from source on; line, where given, is called
// with each case's line, as case number, chunk and line.
template <typename Line>
std::array<std::uint64_t, sameBitsChunks> chunkDigests(const SameBitsRun& run, Line line) {
  CaseSource source(run.seed);
  std::array<std::uint64_t, sameBitsChunks> digests{};
  std::string shown;
  for (int chunk = 0; chunk < sameBitsChunks; ++chunk) {
    Digest digest;
    for (int i = 0; i < run.casesPerChunk; ++i) {
      run.addCase(source, digest, &shown);
      line(chunk * run.casesPerChunk + i, chunk, shown);
    }
    digests[static_cast<std::size_t>(chunk)] = digest.value();
  }
  return digests;
}

inline std::array<std::uint64_t, sameBitsChunks> chunkDigests(const SameBitsRun& run) {
  CaseSource source(run.seed);
  std::array<std::uint64_t, sameBitsChunks> digests{};
  for (int chunk = 0; chunk < sameBitsChunks; ++chunk) {
    Digest digest;
    for (int i = 0; i < run.casesPerChunk; ++i) run.addCase(source, digest, nullptr);
    digests[static_cast<std::size_t>(chunk)] = digest.value();
  }
  return digests;
}

}  // namespace vorla::testSupport
