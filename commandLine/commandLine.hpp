// What the command line asks of vorla and of vorla-window: the program's own work, which takes
// no arguments, or one of the two options every program of this kind answers. Each program has
// its own texts for them. Options are read as getopt_long reads them: a long option may be
// shortened to any start of its name that no other option shares (--vers, --he), and -- ends
// the options.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace vorla {

struct CommandLine {
  // dialogue: no arguments, so the program does its own work (vorla's dialogue, or the window
  // that runs it).
  enum class Request { dialogue, help, version, refused };
  Request request = Request::dialogue;
  std::string_view refusedArgument;  // the first argument not taken, for refused
};

// The arguments after the program's name: --help (or, on Windows, /? or -?) or --version first is
// answered, whatever follows it; any other first argument is refused.
CommandLine readCommandLine(std::span<const char* const> arguments);

// The arguments of main after the program's name.
std::span<const char* const> argumentsOf(int argc, char** argv);

// What --version writes for a program (vorla, vorla-window): its name and the project's
// version, then the copyright and the licence.
std::string versionText(std::string_view program);

// The two lines with which a program (vorla, vorla-window) refuses an argument, for standard
// error: the argument quoted as the messages quote an answer (textconv/console/quotedBytes.hpp).
std::string refusalText(std::string_view program, std::string_view argument);

}  // namespace vorla
