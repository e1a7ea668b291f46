// vorla: writes a conversion chart from any unit into Vorla-units.
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "dialogue/chartDialogue.hpp"
#include "textconv/fileConsole.hpp"

int main() {
  vorla::FileInput input(STDIN_FILENO);
  vorla::FileOutput output(STDOUT_FILENO);
  vorla::ConsoleOutput consoleOutput(output, vorla::isTerminal(STDOUT_FILENO));
  vorla::ConsoleInput consoleInput(input, consoleOutput);

  vorla::runChartDialogue(consoleInput, consoleOutput);

  if (!consoleOutput.flush()) {
    std::fprintf(stderr, "vorla: write error: %s\n", std::strerror(consoleOutput.error()));
    return 1;
  }
  return 0;
}
