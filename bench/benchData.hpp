// What every benchmark of the arithmetic, the formatter and the parser works on, the same for
// each version of them: the chart's values, doubles from all binades and number texts, all
// from fixed seeds so that every run measures the same operands.
#pragma once

#include <benchmark/benchmark.h>

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "textconv/numberText/rules/decimalExponent.hpp"

namespace benchdata {

struct Case {
  std::string_view name;
  void (*run)(benchmark::State&);
};

// Operand arrays hold this many entries, a power of two so that the index wraps with a mask.
inline constexpr std::size_t operandCount = 1024;
inline constexpr std::size_t operandMask = operandCount - 1;

inline constexpr double vorlaFactor = 5555.55;
inline constexpr double chartHighEnd = 2'000'000;

// The numbers of a chart from 1 to chartHighEnd in order: each value, then its product.
class ChartValues {
 public:
  double next() {
    const double result = product_ ? value_ * vorlaFactor : value_;
    if (product_) value_ = value_ >= chartHighEnd ? 1 : value_ + 1;
    product_ = !product_;
    return result;
  }

 private:
  double value_ = 1;
  bool product_ = false;
};

// Chart values picked at random from the whole chart: values and products alternately.
inline std::vector<double> sampledChartValues(std::size_t count = operandCount) {
  std::mt19937_64 random(20240601);
  std::uniform_int_distribution<int> line(1, static_cast<int>(chartHighEnd));
  std::vector<double> values(count);
  for (std::size_t i = 0; i < count; ++i) {
    const double value = line(random);
    values[i] = i % 2 == 0 ? value : value * vorlaFactor;
  }
  return values;
}

// Finite doubles of either sign with every exponent field equally likely, subnormals included.
inline std::vector<double> allBinadeDoubles(std::size_t count = 4 * operandCount) {
  std::mt19937_64 random(19700101);
  std::vector<double> values;
  values.reserve(count);
  while (values.size() < count) {
    const std::uint64_t bits = random();
    if ((bits >> 52 & 0x7ff) == 0x7ff) continue;
    values.push_back(std::bit_cast<double>(bits));
  }
  return values;
}

// The decimal exponent that the formatter first estimates for a positive value: its mantissa
// then lies in [1, 20).
inline int estimatedDecimalExponent(double value) {
  return vorla::estimateDecimalExponent(std::ilogb(value));
}

enum class TextKind { shortNumber, longNumber, withExponent };

// Number texts, one a line, as a person would type them: "123.5"-like short ones, 30 digits
// with a point among them, or up to 17 digits with an exponent.
inline std::string numberTexts(TextKind kind, std::size_t count = 4 * operandCount) {
  std::mt19937_64 random(kind == TextKind::shortNumber ? 1 : kind == TextKind::longNumber ? 2 : 3);
  auto below = [&random](int bound) {
    return static_cast<int>(random() % static_cast<std::uint64_t>(bound));
  };
  auto digits = [&](int n) {
    std::string text;
    text += static_cast<char>('1' + below(9));
    for (int i = 1; i < n; ++i) text += static_cast<char>('0' + below(10));
    return text;
  };
  std::string texts;
  for (std::size_t i = 0; i < count; ++i) {
    if (kind == TextKind::shortNumber) {
      texts += digits(1 + below(7));
      if (below(2) == 0) texts += '.' + digits(1 + below(2));
    } else if (kind == TextKind::longNumber) {
      std::string text = digits(30);
      text.insert(static_cast<std::size_t>(1 + below(29)), 1, '.');
      texts += text;
    } else {
      const int n = 1 + below(17);
      std::string text = digits(n);
      if (n > 1) text.insert(1, 1, '.');
      char exponent[8];
      std::snprintf(exponent, sizeof exponent, "e%d", below(601) - 300);
      texts += text + exponent;
    }
    texts += '\n';
  }
  return texts;
}

// A formatter (double, char* of room for 64 characters) over the chart's numbers in order, and
// over doubles from all binades.
inline constexpr std::size_t textCapacity = 64;

template <typename Format>
void formatChart(benchmark::State& state, Format format) {
  ChartValues values;
  char text[textCapacity];
  for (auto _ : state) {
    benchmark::DoNotOptimize(format(values.next(), text));
    benchmark::ClobberMemory();
  }
}

template <typename Format>
void formatAllBinades(benchmark::State& state, Format format) {
  const std::vector<double> values = allBinadeDoubles();
  const std::size_t mask = values.size() - 1;
  char text[textCapacity];
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(format(values[i], text));
    benchmark::ClobberMemory();
    i = (i + 1) & mask;
  }
}

}  // namespace benchdata
