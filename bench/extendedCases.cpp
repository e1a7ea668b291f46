// The benchmark cases of one version of the arithmetic: the operations of Extended, the number
// format and the parser. Compiled twice, once as vorla over the program's own Extended and once
// as vorlaHardware over the long-double one, so that the same cases measure both.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "benchData.hpp"
#include "support/extendedTruncation.hpp"
#include "textconv/console/consoleOutput.hpp"
#include "textconv/consoleInput.hpp"
#include "textconv/numberText/countingText.hpp"
#include "textconv/numberText/exact/exactDigits.hpp"
#include "textconv/numberText/extended/extended.hpp"
#include "textconv/numberText/formatReal.hpp"
#include "textconv/numberText/scaling/formatRealByScaling.hpp"
#include "textconv/numberText/scaling/mantissaDigits.hpp"

namespace vorla {

std::vector<benchdata::Case> benchCases();
std::vector<benchdata::Case> fallbackCases();

namespace {

using benchdata::operandCount;
using benchdata::operandMask;

// 10^count, exact up to 10^27.
Extended exactPowerOfTen(int count) {
  Extended power = Extended::fromInteger(1);
  for (int i = 0; i < count; ++i) power = power * Extended::fromInteger(10);
  return power;
}

// The operands that the formatter and the parser meet: chart values, their mantissas in
// [1, 20) with all 64 significand bits in use, the powers of ten that scale them, the halves
// of a unit that round them, their leading digits, and mantissas below 10 to take digits off.
struct Operands {
  std::vector<double> doubles;
  std::vector<Extended> chart;
  std::vector<Extended> mantissas;
  std::vector<Extended> belowTen;
  std::vector<Extended> powers;
  std::vector<ExtendedDivisor> divisors;
  std::vector<Extended> halfUnits;
  std::vector<Extended> leadingDigits;
  std::vector<std::int32_t> integers;

  Operands() : doubles(benchdata::sampledChartValues()) {
    for (std::size_t i = 0; i < operandCount; ++i) {
      const Extended value = Extended::fromDouble(doubles[i]);
      const int exponent = benchdata::estimatedDecimalExponent(doubles[i]);
      const Extended power = exactPowerOfTen(exponent);
      const Extended mantissa = value / power;
      const std::int64_t digit = testSupport::truncateToInteger(mantissa);
      chart.push_back(value);
      mantissas.push_back(mantissa);
      belowTen.push_back(
          mantissa < Extended::fromInteger(10) ? mantissa : mantissa / Extended::fromInteger(10));
      powers.push_back(power);
      divisors.emplace_back(power);
      halfUnits.push_back(Extended::fromDouble(5 * std::pow(10.0, -1 - static_cast<int>(i % 12))));
      leadingDigits.push_back(Extended::fromInteger(static_cast<std::int32_t>(digit)));
      integers.push_back(static_cast<std::int32_t>(i % 10));
    }
  }
};

const Operands& operands() {
  static const Operands instance;
  return instance;
}

// One operation a step on independent operands, so the time is that of a call in a stream of
// them.
template <typename Operation>
void eachOperand(benchmark::State& state, Operation operation) {
  std::size_t i = 0;
  for (auto _ : state) {
    auto result = operation(i);
    benchmark::DoNotOptimize(result);
    i = (i + 1) & operandMask;
  }
}

void add(benchmark::State& state) {
  const Operands& o = operands();
  eachOperand(state, [&o](std::size_t i) { return o.mantissas[i] + o.halfUnits[i]; });
}

void subtract(benchmark::State& state) {
  const Operands& o = operands();
  eachOperand(state, [&o](std::size_t i) { return o.mantissas[i] - o.leadingDigits[i]; });
}

void multiply(benchmark::State& state) {
  const Operands& o = operands();
  eachOperand(state, [&o](std::size_t i) { return o.mantissas[i] * o.powers[i]; });
}

void divide(benchmark::State& state) {
  const Operands& o = operands();
  eachOperand(state, [&o](std::size_t i) { return o.chart[i] / o.powers[i]; });
}

// Division by a divisor prepared once, as the formatter divides by its powers of ten.
void divideByDivisor(benchmark::State& state) {
  const Operands& o = operands();
  eachOperand(state, [&o](std::size_t i) { return o.chart[i] / o.divisors[i]; });
}

void compare(benchmark::State& state) {
  const Operands& o = operands();
  eachOperand(state,
              [&o](std::size_t i) { return o.mantissas[i] < o.mantissas[(i + 1) & operandMask]; });
}

void toDouble(benchmark::State& state) {
  const Operands& o = operands();
  eachOperand(state, [&o](std::size_t i) { return o.mantissas[i].toDouble(); });
}

void fromDouble(benchmark::State& state) {
  const Operands& o = operands();
  eachOperand(state, [&o](std::size_t i) { return Extended::fromDouble(o.doubles[i]); });
}

void fromInteger(benchmark::State& state) {
  const Operands& o = operands();
  eachOperand(state, [&o](std::size_t i) { return Extended::fromInteger(o.integers[i]); });
}

// The thirteen digits of a fixed text with seven integer digits, as the chart has them.
void takeThirteenDigits(benchmark::State& state) {
  const Operands& o = operands();
  eachOperand(state, [&o](std::size_t i) { return takeDigits(o.belowTen[i], 13); });
}

char* formatInto(double value, char* text) {
  return formatReal(value, text);
}

void formatChart(benchmark::State& state) {
  benchdata::formatChart(state, formatInto);
}

void formatAllBinades(benchmark::State& state) {
  benchdata::formatAllBinades(state, formatInto);
}

// The scaling algorithm alone, as formatReal takes it near rounding boundaries.
char* scalingInto(double value, char* text) {
  return formatRealByScaling(value, text);
}

// The exact digits alone, on the chart's numbers and on doubles from all binades.
char* exactDigitsInto(double value, char* text) {
  const FormatDigits digits = exactDigits(std::fabs(value));
  return text + digits.digits % 2 + static_cast<int>(digits.decided);
}

// The left numbers of a chart, counted up by one from line to line.
void countingChart(benchmark::State& state) {
  CountingText counting;
  double value = 0.123456789;
  char text[benchdata::textCapacity];
  for (auto _ : state) {
    benchmark::DoNotOptimize(counting.write(value, text));
    benchmark::ClobberMemory();
    value = value >= benchdata::chartHighEnd ? 0.123456789 : value + 1;
  }
}

// How often a chart's numbers are left to the scaling algorithm: those whose exact digits are
// undecided, of the left numbers (which the counting text steps from line to line, deciding
// them as the exact digits do) and of the products. One iteration is a whole chart.
void chartFallbacks(benchmark::State& state, double low, double high) {
  for (auto _ : state) {
    std::int64_t lines = 0, left = 0, right = 0;
    for (double value = low; value <= high; value += 1, ++lines) {
      left += !exactDigits(value).decided;
      right += !exactDigits(value * benchdata::vorlaFactor).decided;
    }
    // A label, not counters, which the CSV format would want in every row.
    state.SetLabel(std::to_string(lines) + " lines: " + std::to_string(left) + " left and " +
                   std::to_string(right) + " right numbers fell back");
  }
}

class NoOutput final : public OutputSink {
 public:
  int write(const char*, std::size_t) override { return 0; }
};

// Hands out the same texts over and over, as much as a read asks for; never ends.
class RepeatedInput final : public InputSource {
 public:
  explicit RepeatedInput(std::string texts) : texts_(std::move(texts)) {}
  SourceRead read(char* buffer, std::size_t capacity) override {
    const std::size_t size = std::min(capacity, texts_.size() - offset_);
    std::memcpy(buffer, texts_.data() + offset_, size);
    offset_ = (offset_ + size) % texts_.size();
    return {size, 0};
  }

 private:
  std::string texts_;
  std::size_t offset_ = 0;
};

template <benchdata::TextKind kind>
void readNumbers(benchmark::State& state) {
  RepeatedInput source(benchdata::numberTexts(kind));
  NoOutput sink;
  auto output = std::make_unique<ConsoleOutput>(sink, Showing::inBlocks);
  auto input = std::make_unique<ConsoleInput>(source, *output);
  double value = 0;
  for (auto _ : state) {
    if (!readNumber(*input, value)) {
      state.SkipWithError("a number text was not read as a number");
      break;
    }
    benchmark::DoNotOptimize(value);
  }
}

}  // namespace

std::vector<benchdata::Case> benchCases() {
  using benchdata::TextKind;
  return {
      {"add", add},
      {"subtract", subtract},
      {"multiply", multiply},
      {"divide", divide},
      {"divideByDivisor", divideByDivisor},
      {"compare", compare},
      {"toDouble", toDouble},
      {"fromDouble", fromDouble},
      {"fromInteger", fromInteger},
      {"takeDigits13", takeThirteenDigits},
      {"formatReal/chart", formatChart},
      {"formatReal/allBinades", formatAllBinades},
      {"formatRealByScaling/chart",
       [](benchmark::State& s) { benchdata::formatChart(s, scalingInto); }},
      {"formatRealByScaling/allBinades",
       [](benchmark::State& s) { benchdata::formatAllBinades(s, scalingInto); }},
      {"exactDigits/chart",
       [](benchmark::State& s) { benchdata::formatChart(s, exactDigitsInto); }},
      {"exactDigits/allBinades",
       [](benchmark::State& s) { benchdata::formatAllBinades(s, exactDigitsInto); }},
      {"countingText/chart", countingChart},
      {"readNumber/short", readNumbers<TextKind::shortNumber>},
      {"readNumber/long30", readNumbers<TextKind::longNumber>},
      {"readNumber/exponent", readNumbers<TextKind::withExponent>},
  };
}

// The three charts of bench/chartSpeed.py, counted once each.
std::vector<benchdata::Case> fallbackCases() {
  return {
      {"chartFallbacks/wholeNumbers",
       [](benchmark::State& state) { chartFallbacks(state, 1, 2'000'000); }},
      {"chartFallbacks/fractionalLowEnd",
       [](benchmark::State& state) { chartFallbacks(state, 0.123456789, 2'000'000); }},
      {"chartFallbacks/exponentNotation",
       [](benchmark::State& state) { chartFallbacks(state, 100'000'000, 102'000'000); }},
  };
}

}  // namespace vorla
