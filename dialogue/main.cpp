// vorla: writes a conversion chart from any unit into Vorla-units.
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <span>

#include "dialogue/chartDialogue.hpp"
#include "dialogue/commandLine.hpp"
#include "dialogue/exitStatus.hpp"
#include "textconv/console/fileConsole.hpp"

namespace {

// Flushes what is still to be written; the status, or trouble where the output failed.
int finish(vorla::ConsoleOutput& output, int status) {
  if (output.flush()) return status;
  std::fprintf(stderr, "vorla: write error: %s\n", std::strerror(output.error()));
  return vorla::exitStatus::trouble;
}

// The program: the dialogue, or the answer to its command line; returns the exit status.
int run(int argc, char** argv) {
  vorla::prepareStandardStreams();
  using vorla::CommandLine;
  const std::span<const char* const> arguments(argv + (argc > 0 ? 1 : 0),
                                               static_cast<std::size_t>(argc > 0 ? argc - 1 : 0));
  const CommandLine commandLine = vorla::readCommandLine(arguments);
  vorla::FileOutput output(STDOUT_FILENO);
  vorla::ConsoleOutput consoleOutput(output, vorla::showingFor(STDOUT_FILENO));

  switch (commandLine.request) {
    case CommandLine::Request::help:
      consoleOutput.write(vorla::helpText());
      return finish(consoleOutput, vorla::exitStatus::answered);
    case CommandLine::Request::version:
      consoleOutput.write(vorla::versionText());
      return finish(consoleOutput, vorla::exitStatus::answered);
    case CommandLine::Request::refused:
      std::fputs(vorla::refusalText(commandLine.refusedArgument).c_str(), stderr);
      return vorla::exitStatus::trouble;
    case CommandLine::Request::dialogue:
      break;
  }

  vorla::FileInput input(STDIN_FILENO);
  vorla::ConsoleInput consoleInput(input, consoleOutput);
  const vorla::DialogueOutcome outcome = vorla::runChartDialogue(consoleInput, consoleOutput);
  // What the dialogue did not use is left for whoever reads the input next.
  consoleInput.giveBackUnread();
  return finish(consoleOutput, vorla::exitStatus::of(outcome));
}

}  // namespace

int main(int argc, char** argv) {
  const vorla::OwnConsoleWindow window;
  const int status = run(argc, argv);
  // After every byte the program wrote.
  return window.keepOpen(status);
}
