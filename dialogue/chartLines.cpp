#include "dialogue/chartLines.hpp"

#include <cstring>
#include <string_view>

#include "dialogue/noExcessPrecision.hpp"
#include "textconv/realFormat.hpp"

namespace vorla {
namespace {

char* append(char* out, std::string_view text) {
  std::memcpy(out, text.data(), text.size());
  return out + text.size();
}

// The unit as its whole word buffer, copied in one fixed-size move, of which the line keeps
// the word's own length.
struct Unit {
  const char (&buffer)[wordBufferSize];
  std::size_t length;
};

char* append(char* out, Unit unit) {
  std::memcpy(out, unit.buffer, wordBufferSize);
  return out + unit.length;
}

// Room for the longest line: two numbers, the unit's buffer twice, and the texts between.
constexpr std::size_t chartLineRoom =
    2 * realTextRoom + 2 * wordBufferSize + std::string_view(" = Vorla-!\n").size();

// The line is made in place in the output, and taken whole, so that a terminal shows it whole
// and a pipe gets it without a copy. Its left number comes from the one before where it can,
// and its product is written with what the one before worked out for its run of values.
void writeChartLine(ConsoleOutput& out, CountingText& left, double value, Unit unit,
                    RunningText& product, double Vorla) {
  char* const line = out.room(chartLineRoom);
  char* next = left.write(value, line);
  next = append(next, unit);
  next = append(next, " = ");
  next = product.write(value * Vorla, next);
  next = append(next, "Vorla-");
  next = append(next, unit);
  next = append(next, "!\n");
  out.take(next);
}

}  // namespace

void writeChartLines(ConsoleOutput& out, const char (&unit)[wordBufferSize], double inputLow,
                     double inputHigh, double Vorla) {
  const Unit unitText{unit, std::strlen(unit)};
  CountingText left;
  RunningText product;
  while (inputLow <= inputHigh && out.good()) {
    const double next = inputLow + 1;
    writeChartLine(out, left, inputLow, unitText, product, Vorla);
    if (next == inputLow) break;
    inputLow = next;
  }
}

}  // namespace vorla
