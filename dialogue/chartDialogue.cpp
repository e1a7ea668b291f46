#include "dialogue/chartDialogue.hpp"

#include "dialogue/chartLines.hpp"

namespace vorla {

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
      writeChartLines(out, unit, inputLow, inputHigh, Vorla);
      out.write("I hope this makes the transition to Vorlas a little easier for you.\n");
      outcome = DialogueOutcome::chartWritten;
    }
  }

  out.write("Press any key followed by [Enter] to exit");
  readWord(in, ok);
  return outcome;
}

}  // namespace vorla
