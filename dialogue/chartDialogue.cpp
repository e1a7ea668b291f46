#include "dialogue/chartDialogue.hpp"

#include <cmath>
#include <cstddef>
#include <cstring>
#include <string_view>

#include "dialogue/binary64.hpp"
#include "textconv/format/countingText.hpp"
#include "textconv/format/exactDigits.hpp"
#include "textconv/realFormat.hpp"

namespace vorla {
namespace {

constexpr std::size_t wordBufferSize = 20;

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
// and a pipe gets it without a copy. Its left number comes from the one before where it can.
void writeChartLine(ConsoleOutput& out, CountingText& left, double value, Unit unit, double Vorla,
                    FormatDigits product) {
  char* const line = out.room(chartLineRoom);
  char* next = left.write(value, line);
  next = append(next, unit);
  next = append(next, " = ");
  next = formatReal(value * Vorla, product, next);
  next = append(next, "Vorla-");
  next = append(next, unit);
  next = append(next, "!\n");
  out.take(next);
}

}  // namespace

DialogueOutcome runChartDialogue(ConsoleInput& in, ConsoleOutput& out) {
  const double Vorla = 5555.55;
  char unit[wordBufferSize] = {};
  char ok[wordBufferSize];
  double inputLow = 0;
  double inputHigh = 0;

  out.write(
      "This program will create an easy to read conversion chart \n"
      "from any type of unit to Vorla-units.\n");
  out.write("What kind of unit would you like to convert?\n");
  readWord(in, unit);
  out.write("What is the low range of ");
  out.write(unit);
  out.write(" that you would like to convert?\n");
  const bool lowTyped = readNumber(in, inputLow);
  out.write("What is the high range?\n");
  const bool highTyped = readNumber(in, inputHigh);

  // A range with an end that was never typed gives no chart and no verdict on its order.
  DialogueOutcome outcome = DialogueOutcome::noChart;
  if (lowTyped && highTyped) {
    if (inputLow > inputHigh) {
      out.write("The high end has to be higher than the low end, stupid!\n");
    } else {
      // Stops early when nobody can read the chart any more, and where adding one no longer
      // moves the running value (from 2^53 on), which would otherwise repeat for ever.
      // Each line's product has its digits worked out while the line before it is written, so
      // that the processor works on both at once.
      const Unit unitText{unit, std::strlen(unit)};
      CountingText left;
      FormatDigits product = exactDigits(std::fabs(inputLow * Vorla));
      while (inputLow <= inputHigh && out.good()) {
        const double next = inputLow + 1;
        const FormatDigits nextProduct = exactDigits(std::fabs(next * Vorla));
        writeChartLine(out, left, inputLow, unitText, Vorla, product);
        product = nextProduct;
        if (next == inputLow) break;
        inputLow = next;
      }
      out.write("I hope this makes the transition to Vorlas a little easier for you.\n");
      outcome = DialogueOutcome::chartWritten;
    }
  }

  out.write("Press any key followed by [Enter] to exit");
  readWord(in, ok);
  return outcome;
}

}  // namespace vorla
