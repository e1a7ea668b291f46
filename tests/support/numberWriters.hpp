// Every writer of the chart's number text, each to be held to the one that defines it: the
// scaling algorithm's text (formatRealByScaling). formatReal, CountingText and RunningText are
// the program's; the x87 oracle, where the compiler has that unit, is the processor's; the
// benchmarks' copy of the number text over long double (bench/hardware/) is there where the
// build makes it.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "support/x87Oracle.hpp"
#include "textconv/numberText/scaling/formatRealByScaling.hpp"
#include "textconv/realFormat.hpp"

#ifdef VORLA_HARDWARE_WRITER
// The number text of bench/hardware/, built with its namespace renamed (bench/CMakeLists.txt).
namespace vorlaHardware {
char* formatReal(double value, char* first);
char* formatRealByScaling(double value, char* first);
}  // namespace vorlaHardware
#endif

namespace vorla::testSupport {

// A writer's name, as a failure shows it, and its way to write a value's text at out (room for
// realTextRoom bytes), returning one past its end. A writer that keeps what it wrote last
// keeps it from one value to the next.
struct NumberWriter {
  std::string name;
  std::function<char*(double, char*)> write;
};

// Every writer, each fresh: a CountingText or RunningText that has written nothing yet.
inline std::vector<NumberWriter> numberWriters() {
  auto counting = std::make_shared<CountingText>();
  auto running = std::make_shared<RunningText>();
  std::vector<NumberWriter> writers = {
      {"formatReal", [](double value, char* out) { return formatReal(value, out); }},
      {"CountingText", [counting](double value, char* out) { return counting->write(value, out); }},
      {"RunningText", [running](double value, char* out) { return running->write(value, out); }},
  };
#ifdef VORLA_HAVE_X87_ORACLE
  writers.push_back({"the x87 oracle", [](double value, char* out) {
                       const std::string text = oracle::formatReal(value);
                       std::memcpy(out, text.data(), text.size());
                       return out + text.size();
                     }});
#endif
#ifdef VORLA_HARDWARE_WRITER
  writers.push_back({"the hardware copy's formatReal", vorlaHardware::formatReal});
  writers.push_back(
      {"the hardware copy's formatRealByScaling", vorlaHardware::formatRealByScaling});
#endif
  return writers;
}

// The fresh writer of that name.
inline NumberWriter numberWriter(std::string_view name) {
  for (NumberWriter& writer : numberWriters()) {
    if (writer.name == name) return writer;
  }
  return {std::string(name), nullptr};
}

// The values written in order by each writer, each beside the definition's text, worked out
// once a value; a failure names each writer that differs, and the first value whose text does.
inline ::testing::AssertionResult writeAsDefined(std::span<NumberWriter> writers,
                                                 std::span<const double> values) {
  std::vector<std::string> differences(writers.size());
  for (std::size_t i = 0; i < values.size(); ++i) {
    char defined[realTextRoom];
    const std::string_view definition(defined, formatRealByScaling(values[i], defined));
    for (std::size_t w = 0; w < writers.size(); ++w) {
      if (!differences[w].empty()) continue;
      char written[realTextRoom];
      const std::string_view text(written, writers[w].write(values[i], written));
      if (text == definition) continue;
      char shown[64];
      std::snprintf(shown, sizeof shown, "%a (%.17g)", values[i], values[i]);
      differences[w].append(writers[w].name).append(" at value ").append(std::to_string(i));
      differences[w].append(", ").append(shown).append(": ").append(text);
      differences[w].append(" instead of ").append(definition);
    }
  }
  std::string failures;
  for (const std::string& difference : differences) {
    if (!difference.empty()) failures.append(difference).append("\n");
  }
  if (failures.empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << failures;
}

inline ::testing::AssertionResult writesAsDefined(NumberWriter& writer,
                                                  std::span<const double> values) {
  return writeAsDefined({&writer, 1}, values);
}

// Every writer, each fresh, over the same values.
inline ::testing::AssertionResult allWriteAsDefined(std::span<const double> values) {
  std::vector<NumberWriter> writers = numberWriters();
  return writeAsDefined(writers, values);
}

}  // namespace vorla::testSupport
