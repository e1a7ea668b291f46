#include "dialogue/chartDialogue.hpp"

#include <cstddef>

#include "textconv/realFormat.hpp"

namespace vorla {
namespace {

constexpr std::size_t wordBufferSize = 20;

void writeNumber(ConsoleOutput& out, double value) {
  char text[realTextCapacity];
  out.write({text, formatReal(value, text)});
}

void writeChartLine(ConsoleOutput& out, double value, const char* unit, double Vorla) {
  writeNumber(out, value);
  out.write(unit);
  out.write(" = ");
  writeNumber(out, value * Vorla);
  out.write("Vorla-");
  out.write(unit);
  out.write("!\n");
}

}  // namespace

void runChartDialogue(ConsoleInput& in, ConsoleOutput& out) {
  const double Vorla = 5555.55;
  char unit[wordBufferSize];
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
  if (lowTyped && highTyped) {
    if (inputLow > inputHigh) {
      out.write("The high end has to be higher than the low end, stupid!\n");
    } else {
      // Stops early when nobody can read the chart any more, and where adding one no longer
      // moves the running value (from 2^53 on), which would otherwise repeat for ever.
      while (inputLow <= inputHigh && out.good()) {
        writeChartLine(out, inputLow, unit, Vorla);
        const double next = inputLow + 1;
        if (next == inputLow) break;
        inputLow = next;
      }
      out.write("I hope this makes the transition to Vorlas a little easier for you.\n");
    }
  }

  out.write("Press any key followed by [Enter] to exit");
  readWord(in, ok);
}

}  // namespace vorla
