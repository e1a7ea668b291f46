// vorla: writes a conversion chart from any unit into Vorla-units.
#include <string>

#include "commandLine/commandLine.hpp"
#include "dialogue/chartDialogue.hpp"
#include "dialogue/closingLine.hpp"
#include "dialogue/exitStatus.hpp"
#include "dialogue/optionTexts.hpp"
#include "dialogue/problemMessage.hpp"
#include "dialogue/process/process.hpp"
#include "textconv/console/standardStreams.hpp"

namespace {

using vorla::StandardStream;

// A message for a person, in one write, through the console's own output where standard error
// is one, so that a quoted answer shows as typed on a Windows console too. Nothing is left to
// say where that write fails.
void say(vorla::StandardStreams& streams, const std::string& message) {
  static_cast<void>(streams.error().write(message.data(), message.size()));
}

// Flushes what is still to be written; the status, or trouble where the output failed, which
// is then the one thing said on standard error.
int finish(vorla::StandardStreams& streams, vorla::ConsoleOutput& output, int status,
           const std::string& message = "") {
  if (!output.flush()) {
    say(streams, vorla::writeErrorMessage(output.error()));
    return vorla::exitStatus::trouble;
  }
  say(streams, message);
  return status;
}

// The program: the dialogue, or the answer to its command line; returns the exit status.
int run(int argc, char** argv) {
  vorla::prepareStandardStreams();
  using vorla::CommandLine;
  const CommandLine commandLine = vorla::readCommandLine(vorla::argumentsOf(argc, argv));
  vorla::StandardStreams streams;
  vorla::ConsoleOutput consoleOutput(streams.output(), streams.showing(StandardStream::output));

  switch (commandLine.request) {
    case CommandLine::Request::help:
      consoleOutput.write(vorla::helpText());
      return finish(streams, consoleOutput, vorla::exitStatus::answered);
    case CommandLine::Request::version:
      consoleOutput.write(vorla::versionText("vorla"));
      return finish(streams, consoleOutput, vorla::exitStatus::answered);
    case CommandLine::Request::refused:
      say(streams, vorla::refusalText("vorla", commandLine.refusedArgument));
      return vorla::exitStatus::trouble;
    case CommandLine::Request::dialogue:
      break;
  }

  vorla::ConsoleInput consoleInput(streams.input(), consoleOutput);
  const vorla::DialogueResult result = vorla::runChartDialogue(consoleInput, consoleOutput);
  // What the dialogue did not use is left for whoever reads the input next.
  consoleInput.giveBackUnread();
  const bool lineLeftOpen = vorla::closingLineLeftOpen({
      .inputIsTerminal = streams.isTerminal(StandardStream::input),
      .outputIsTerminal = streams.isTerminal(StandardStream::output),
      .errorIsTerminal = streams.isTerminal(StandardStream::error),
      .closingLineRead = result.closingLineRead,
      .closingReadWaited = result.closingReadWaited,
  });
  std::string message = lineLeftOpen ? "\n" : "";
  message += vorla::problemMessage(result);
  return finish(streams, consoleOutput, vorla::exitStatus::of(result), message);
}

}  // namespace

int main(int argc, char** argv) {
  const vorla::OwnConsoleWindow window;
  const int status = run(argc, argv);
  // After every byte the program wrote.
  return window.keepOpen(status);
}
