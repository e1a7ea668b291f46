// vorla: writes a conversion chart from any unit into Vorla-units.
#include <unistd.h>

#include <string>

#include "dialogue/chartDialogue.hpp"
#include "dialogue/commandLine.hpp"
#include "dialogue/exitStatus.hpp"
#include "dialogue/problemMessage.hpp"
#include "textconv/console/fileConsole.hpp"

namespace {

// A message for a person, in one write, through the console's own output where standard error
// is one, so that a quoted answer shows as typed on a Windows console too. Nothing is left to
// say where that write fails.
void say(const std::string& message) {
  vorla::FileOutput errors(STDERR_FILENO);
  static_cast<void>(errors.write(message.data(), message.size()));
}

// Flushes what is still to be written; the status, or trouble where the output failed, which
// is then the one thing said on standard error.
int finish(vorla::ConsoleOutput& output, int status, const std::string& message = "") {
  if (!output.flush()) {
    say(vorla::writeErrorMessage(output.error()));
    return vorla::exitStatus::trouble;
  }
  say(message);
  return status;
}

// The program: the dialogue, or the answer to its command line; returns the exit status.
int run(int argc, char** argv) {
  vorla::prepareStandardStreams();
  using vorla::CommandLine;
  const CommandLine commandLine = vorla::readCommandLine(vorla::argumentsOf(argc, argv));
  vorla::FileOutput output(STDOUT_FILENO);
  vorla::ConsoleOutput consoleOutput(output, vorla::showingFor(STDOUT_FILENO));

  switch (commandLine.request) {
    case CommandLine::Request::help:
      consoleOutput.write(vorla::helpText());
      return finish(consoleOutput, vorla::exitStatus::answered);
    case CommandLine::Request::version:
      consoleOutput.write(vorla::versionText("vorla"));
      return finish(consoleOutput, vorla::exitStatus::answered);
    case CommandLine::Request::refused:
      say(vorla::refusalText("vorla", commandLine.refusedArgument));
      return vorla::exitStatus::trouble;
    case CommandLine::Request::dialogue:
      break;
  }

  vorla::FileInput input(STDIN_FILENO);
  vorla::ConsoleInput consoleInput(input, consoleOutput);
  const vorla::DialogueResult result = vorla::runChartDialogue(consoleInput, consoleOutput);
  // What the dialogue did not use is left for whoever reads the input next.
  consoleInput.giveBackUnread();
  // The closing prompt ends without a line break. Where a person sees it and no Enter typed
  // after it has moved the cursor on, the line is ended on the terminal through standard error,
  // so that what follows (a message, the shell's prompt) starts a line of its own while
  // standard output keeps its bytes.
  const bool typedLineEnded = vorla::isTerminal(STDIN_FILENO) && result.closingLineRead;
  const bool lineLeftOpen =
      vorla::isTerminal(STDOUT_FILENO) && vorla::isTerminal(STDERR_FILENO) && !typedLineEnded;
  std::string message = lineLeftOpen ? "\n" : "";
  message += vorla::problemMessage(result);
  return finish(consoleOutput, vorla::exitStatus::of(result), message);
}

}  // namespace

int main(int argc, char** argv) {
  const vorla::OwnConsoleWindow window;
  const int status = run(argc, argv);
  // After every byte the program wrote.
  return window.keepOpen(status);
}
