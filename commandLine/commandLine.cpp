#include "commandLine/commandLine.hpp"

#include "textconv/console/quotedBytes.hpp"

namespace vorla {
namespace {

// Windows' own programs answer /? with their help, and it is what a user there types first;
// -? is the same question in the other switch character that Windows' programs take.
#ifdef _WIN32
constexpr bool questionMarkAsksForHelp = true;
#else
constexpr bool questionMarkAsksForHelp = false;
#endif

// The long options, each answered by its whole name after -- or by any start of it that no
// other option shares, as getopt_long takes them.
struct LongOption {
  std::string_view name;
  CommandLine::Request request;
};
constexpr LongOption longOptions[] = {{"help", CommandLine::Request::help},
                                      {"version", CommandLine::Request::version}};

// What a long option asks for; refused for anything else: an unknown name, a start that two
// options share, or one with a value (--help=x), which neither option takes.
CommandLine::Request longOptionRequest(std::string_view argument) {
  if (!argument.starts_with("--") || argument.size() == 2) return CommandLine::Request::refused;
  const std::string_view name = argument.substr(2);
  CommandLine::Request found = CommandLine::Request::refused;
  int starts = 0;
  for (const LongOption& option : longOptions) {
    if (option.name == name) return option.request;
    if (option.name.starts_with(name)) {
      found = option.request;
      ++starts;
    }
  }
  return starts == 1 ? found : CommandLine::Request::refused;
}

}  // namespace

CommandLine readCommandLine(std::span<const char* const> arguments) {
  if (arguments.empty()) return {};
  // Only the first argument matters: an option is answered at once, whatever follows it.
  const std::string_view first = arguments.front();
  if (questionMarkAsksForHelp && (first == "/?" || first == "-?")) {
    return {CommandLine::Request::help, {}};
  }
  // -- ends the options; the program takes no operand, so the first argument after it is
  // refused as any other is.
  if (first == "--") {
    if (arguments.size() == 1) return {};
    return {CommandLine::Request::refused, arguments[1]};
  }
  const CommandLine::Request request = longOptionRequest(first);
  return {request, request == CommandLine::Request::refused ? first : std::string_view()};
}

std::span<const char* const> argumentsOf(int argc, char** argv) {
  if (argc <= 0) return {};
  return {argv + 1, static_cast<std::size_t>(argc - 1)};
}

std::string versionText(std::string_view program) {
  std::string text(program);
  text += " " VORLA_VERSION "\n" VORLA_COPYRIGHT "\n";
  text += "Free software under the Expat (MIT) licence, with no warranty.\n";
  return text;
}

std::string refusalText(std::string_view program, std::string_view argument) {
  std::string text(program);
  text += ": unexpected argument ";
  text += quotedBytes(argument);
  text += "\nTry '";
  text += program;
  text += " --help'.\n";
  return text;
}

}  // namespace vorla
