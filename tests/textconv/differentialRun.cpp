// The long differential run: the program's arithmetic, number format and number syntax beside
// the x87 unit on as many cases as asked for, spread over the machine's cores.
//   differentialRun [cases of each kind, default 10^8] [first seed, default 1000]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include "support/x87Agreement.hpp"

#ifdef VORLA_HAVE_X87_ORACLE

namespace {

using vorla::testing::CaseSource;
using vorla::testing::Tally;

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
  bool agree = report("arithmetic", runSpread(vorla::testing::checkArithmetic, count, seed));
  agree &= report("formatReal", runSpread(vorla::testing::checkFormat, count, seed + 100));
  agree &= report("readNumber", runSpread(vorla::testing::checkNumber, count, seed + 200));
  return agree ? 0 : 1;
}

#else

int main() {
  std::puts(
      "differentialRun: this compiler's long double is not the x87 format; nothing to compare");
  return 0;
}

#endif
