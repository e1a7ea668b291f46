// The long differential run: the program's arithmetic, number format and number syntax beside
// the x87 unit on as many cases as asked for, spread over the machine's cores; then, whatever
// the count, the charts' numbers exhaustively: the left numbers of charts of 2^24 lines, as the
// counting text writes them, from whole, fractional and exponent notation's low ends, and the
// products of all of them with the rate.
//   differentialRun [cases of each kind, default 10^8] [first seed, default 1000]
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include "support/x87Agreement.hpp"
#include "textconv/numberText/countingText.hpp"

#ifdef VORLA_HAVE_X87_ORACLE

namespace {

using vorla::testSupport::CaseSource;
using vorla::testSupport::Tally;

template <typename Check>
Tally runSpread(Check check, std::uint64_t count, std::uint64_t seed) {
  const unsigned threads = std::max(1u, std::thread::hardware_concurrency());
  std::vector<Tally> tallies(threads);
  std::vector<std::thread> workers;
  for (unsigned t = 0; t < threads; ++t) {
    workers.emplace_back([&, t] {
      CaseSource source(seed + t);
      for (std::uint64_t i = t; i < count; i += threads) check(source, tallies[t]);
    });
  }
  Tally total;
  for (unsigned t = 0; t < threads; ++t) {
    workers[t].join();
    total.merge(tallies[t]);
  }
  return total;
}

// Each thread takes one stretch of values from low up, count of them in all, and the check
// sees them in order, with a counting text of its own.
template <typename Check>
Tally runStretches(Check check, double low, std::uint64_t count,
                   unsigned threads = std::max(1u, std::thread::hardware_concurrency())) {
  const std::uint64_t stretch = (count + threads - 1) / threads;
  std::vector<Tally> tallies(threads);
  std::vector<std::thread> workers;
  for (unsigned t = 0; t < threads; ++t) {
    workers.emplace_back([&, t] {
      vorla::CountingText counting;
      const std::uint64_t first = t * stretch;
      const std::uint64_t last = std::min(count, first + stretch);
      for (std::uint64_t i = first; i < last; ++i) {
        check(low + static_cast<double>(i), counting, tallies[t]);
      }
    });
  }
  Tally total;
  for (unsigned t = 0; t < threads; ++t) {
    workers[t].join();
    total.merge(tallies[t]);
  }
  return total;
}

// A left number as the counting text writes it, and its product as formatReal does, beside the
// x87 unit.
void checkChartLine(double value, vorla::CountingText& counting, Tally& tally) {
  char text[vorla::realTextRoom];
  const char* const end = counting.write(value, text);
  vorla::testSupport::checkText(value, {text, static_cast<std::size_t>(end - text)}, tally);
  vorla::testSupport::checkFormatOf(value * 5555.55, tally);
}

bool report(const char* kind, const Tally& tally) {
  std::printf("%-12s %12llu cases, %llu differ%s%s\n", kind,
              static_cast<unsigned long long>(tally.cases),
              static_cast<unsigned long long>(tally.mismatches),
              tally.mismatches ? "; first: " : "", tally.first.c_str());
  std::fflush(stdout);
  return tally.mismatches == 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::uint64_t count = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 100'000'000;
  const std::uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1000;
  bool agree = report("arithmetic", runSpread(vorla::testSupport::checkArithmetic, count, seed));
  agree &= report("formatReal", runSpread(vorla::testSupport::checkFormat, count, seed + 100));
  agree &= report("readNumber", runSpread(vorla::testSupport::checkNumber, count, seed + 200));
  constexpr std::uint64_t below2To24 = (1 << 24) - 1;
  agree &= report("wholeChart", runStretches(checkChartLine, 1, below2To24));
  agree &= report("fractional", runStretches(checkChartLine, 0.123456789, below2To24));
  agree &= report("fractional2", runStretches(checkChartLine, 7.000000499, below2To24 - 7));
  agree &= report("exponent", runStretches(checkChartLine, 100'000'000, below2To24));
  // Across binades and stretches of the exponent notation's steps, and one stretch longer than
  // the counting text steps without computing afresh.
  agree &= report("exponent2", runStretches(checkChartLine, 16'777'216.25, below2To24));
  agree &=
      report("exponent3", runStretches(checkChartLine, 0x1p53 - 0x1p24 - 0.5 * 0x1p24, below2To24));
  agree &= report("exponent4", runStretches(checkChartLine, 999'999'999.5, below2To24 + 1, 1));
  return agree ? 0 : 1;
}

#else

int main() {
  std::puts(
      "differentialRun: this compiler's long double is not the x87 format; nothing to compare");
  return 0;
}

#endif
