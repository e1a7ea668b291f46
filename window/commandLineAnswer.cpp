/*
 * Turns the parsed arguments into an exit status or none: help and version go to standard output,
 * giving 0, or 2 if the write fails; a refusal goes to standard error and gives 2.
 */
#include "window/commandLineAnswer.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "commandLine/commandLine.hpp"
#include "window/optionTexts.hpp"

namespace vorla::window {
namespace {

// What --help and --version write: all of it, or the status of trouble, with the reason on
// standard error.
int writeAll(std::string_view text) {
  // Output is buffered, so a full disk may show only at the flush; without it, a lost text could
  // still return 0.
  if (std::fwrite(text.data(), 1, text.size(), stdout) == text.size() && std::fflush(stdout) == 0) {
    return 0;
  }
  std::fprintf(stderr, "vorla-window: write error: %s\n", std::strerror(errno));
  return 2;
}

}  // namespace

std::optional<int> answerCommandLine(int argc, char** argv) {
  const vorla::CommandLine commandLine = vorla::readCommandLine(vorla::argumentsOf(argc, argv));
  switch (commandLine.request) {
    case vorla::CommandLine::Request::help:
      return writeAll(helpText());
    case vorla::CommandLine::Request::version:
      return writeAll(vorla::versionText("vorla-window"));
    case vorla::CommandLine::Request::refused:
      std::fputs(vorla::refusalText("vorla-window", commandLine.refusedArgument).c_str(), stderr);
      return 2;
    // Leads to the empty result, which differs from status 0: callers must test for presence, not
    // for zero.
    case vorla::CommandLine::Request::dialogue:
      break;
  }
  return std::nullopt;
}

}  // namespace vorla::window
