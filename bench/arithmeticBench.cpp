// The extended arithmetic, the number format and the parser, each case run over the program's
// own Extended ("software") and beside it over the processor's long double ("longDouble"),
// with the C and C++ libraries' conversions over the same numbers as references. Ends with a
// table of the ratios of the two versions, measured in this one run.
//
//     build/bench/arithmeticBench [--benchmark_filter=REGEX] [--benchmark_repetitions=N]
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <ostream>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "benchData.hpp"

namespace vorla {
std::vector<benchdata::Case> benchCases();
std::vector<benchdata::Case> fallbackCases();
}  // namespace vorla
#ifdef VORLA_BENCH_HARDWARE
namespace vorlaHardware {
std::vector<benchdata::Case> benchCases();
}
#endif

namespace {

using benchdata::formatAllBinades;
using benchdata::formatChart;
using benchdata::textCapacity;

int printfFormat(double value, char* text) {
  return std::snprintf(text, textCapacity, "%.7g", value);
}
char* shortestFormat(double value, char* text) {
  return std::to_chars(text, text + textCapacity, value).ptr;
}
char* precisionFormat(double value, char* text) {
  return std::to_chars(text, text + textCapacity, value, std::chars_format::general, 7).ptr;
}

// Reads the texts one after the other, again from the start after the last.
template <benchdata::TextKind kind, typename Parse>
void parseTexts(benchmark::State& state, Parse parse) {
  const std::string texts = benchdata::numberTexts(kind);
  const char* const first = texts.data();
  const char* const last = first + texts.size();
  const char* next = first;
  for (auto _ : state) {
    double value = 0;
    next = parse(next, last, value);
    if (next == nullptr) {
      state.SkipWithError("a number text was not read as a number");
      break;
    }
    benchmark::DoNotOptimize(value);
    next = next + 1 == last ? first : next + 1;  // past the line end
  }
}

const char* strtodParse(const char* next, const char*, double& value) {
  char* end = nullptr;
  value = std::strtod(next, &end);
  return end == next ? nullptr : end;
}
const char* fromCharsParse(const char* next, const char* last, double& value) {
  const std::from_chars_result result = std::from_chars(next, last, value);
  return result.ec == std::errc() ? result.ptr : nullptr;
}

using Run = void (*)(benchmark::State&);

// The references, each after the pair of rows whose numbers it works on.
std::multimap<std::string, std::pair<std::string, Run>> references() {
  using benchdata::TextKind;
  return {
      {"formatReal/chart",
       {"snprintf%.7g/chart", [](benchmark::State& s) { formatChart(s, printfFormat); }}},
      {"formatReal/chart",
       {"toCharsShortest/chart", [](benchmark::State& s) { formatChart(s, shortestFormat); }}},
      {"formatReal/chart",
       {"toCharsPrecision7/chart", [](benchmark::State& s) { formatChart(s, precisionFormat); }}},
      {"formatReal/allBinades",
       {"snprintf%.7g/allBinades", [](benchmark::State& s) { formatAllBinades(s, printfFormat); }}},
      {"formatReal/allBinades",
       {"toCharsShortest/allBinades",
        [](benchmark::State& s) { formatAllBinades(s, shortestFormat); }}},
      {"formatReal/allBinades",
       {"toCharsPrecision7/allBinades",
        [](benchmark::State& s) { formatAllBinades(s, precisionFormat); }}},
      {"readNumber/short",
       {"strtod/short",
        [](benchmark::State& s) { parseTexts<TextKind::shortNumber>(s, strtodParse); }}},
      {"readNumber/short",
       {"fromChars/short",
        [](benchmark::State& s) { parseTexts<TextKind::shortNumber>(s, fromCharsParse); }}},
      {"readNumber/long30",
       {"strtod/long30",
        [](benchmark::State& s) { parseTexts<TextKind::longNumber>(s, strtodParse); }}},
      {"readNumber/long30",
       {"fromChars/long30",
        [](benchmark::State& s) { parseTexts<TextKind::longNumber>(s, fromCharsParse); }}},
      {"readNumber/exponent",
       {"strtod/exponent",
        [](benchmark::State& s) { parseTexts<TextKind::withExponent>(s, strtodParse); }}},
      {"readNumber/exponent",
       {"fromChars/exponent",
        [](benchmark::State& s) { parseTexts<TextKind::withExponent>(s, fromCharsParse); }}},
  };
}

// The usual console table, then the two versions' times side by side and their ratio. With
// repetitions, each row's time is its fastest.
class RatioReporter final : public benchmark::ConsoleReporter {
 public:
  RatioReporter(std::vector<std::string> cases, OutputOptions options)
      : ConsoleReporter(options), cases_(std::move(cases)) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
      const double ns = run.GetAdjustedCPUTime() * nanosecondsPer(run.time_unit);
      auto [entry, inserted] = nanoseconds_.try_emplace(run.run_name.function_name, ns);
      if (!inserted) entry->second = std::min(entry->second, ns);
    }
  }

  void Finalize() override {
    std::ostream& out = GetOutputStream();
    char line[128];
    std::snprintf(line, sizeof line, "\n%-32s %12s %12s %20s\n", "CPU ns per call", "software",
                  "longDouble", "software/longDouble");
    out << line;
    for (const std::string& name : cases_) {
      const auto software = nanoseconds_.find(name + "/software");
      const auto hardware = nanoseconds_.find(name + "/longDouble");
      if (software == nanoseconds_.end() || hardware == nanoseconds_.end()) continue;
      std::snprintf(line, sizeof line, "%-32s %12.2f %12.2f %20.2f\n", name.c_str(),
                    software->second, hardware->second, software->second / hardware->second);
      out << line;
    }
  }

 private:
  static double nanosecondsPer(benchmark::TimeUnit unit) {
    switch (unit) {
      case benchmark::kSecond:
        return 1e9;
      case benchmark::kMillisecond:
        return 1e6;
      case benchmark::kMicrosecond:
        return 1e3;
      case benchmark::kNanosecond:
        break;
    }
    return 1;
  }

  std::vector<std::string> cases_;
  std::map<std::string, double> nanoseconds_;
};

}  // namespace

int main(int argc, char** argv) {
  const std::vector<benchdata::Case> software = vorla::benchCases();
#ifdef VORLA_BENCH_HARDWARE
  const std::vector<benchdata::Case> hardware = vorlaHardware::benchCases();
#endif
  const auto referenceRows = references();
  std::vector<std::string> names;
  for (std::size_t i = 0; i < software.size(); ++i) {
    const std::string name(software[i].name);
    names.push_back(name);
    benchmark::RegisterBenchmark((name + "/software").c_str(), software[i].run);
#ifdef VORLA_BENCH_HARDWARE
    benchmark::RegisterBenchmark((name + "/longDouble").c_str(), hardware[i].run);
#endif
    const auto [first, last] = referenceRows.equal_range(name);
    for (auto reference = first; reference != last; ++reference) {
      benchmark::RegisterBenchmark(reference->second.first.c_str(), reference->second.second);
    }
  }

  // Counts rather than times: one iteration each, over the program's own arithmetic only.
  for (const benchdata::Case& counted : vorla::fallbackCases()) {
    benchmark::RegisterBenchmark(std::string(counted.name).c_str(), counted.run)->Iterations(1);
  }

  // The ratio table follows the console format; another format asked for gets its own reporter.
  // Colours as the library's own console reporter chooses them: on a terminal, unless asked
  // otherwise.
  bool console = true;
  bool colour = isatty(STDOUT_FILENO) != 0;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument(argv[i]);
    if (argument.starts_with("--benchmark_format=")) console = argument.ends_with("=console");
    if (argument.starts_with("--benchmark_color=")) {
      const std::string_view value = argument.substr(argument.find('=') + 1);
      if (value == "true" || value == "yes" || value == "1" || value == "always") colour = true;
      if (value == "false" || value == "no" || value == "0" || value == "never") colour = false;
    }
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter(names, colour ? benchmark::ConsoleReporter::OO_ColorTabular
                                       : benchmark::ConsoleReporter::OO_Tabular);
  benchmark::RunSpecifiedBenchmarks(console ? &reporter : nullptr);
  benchmark::Shutdown();
  return 0;
}
