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

}  // namespace

CommandLine readCommandLine(std::span<const char* const> arguments) {
  if (arguments.empty()) return {};
  // Only the first argument matters: an option is answered at once, whatever follows it.
  const std::string_view first = arguments.front();
  if (first == "--help" || (questionMarkAsksForHelp && (first == "/?" || first == "-?"))) {
    return {CommandLine::Request::help, {}};
  }
  if (first == "--version") return {CommandLine::Request::version, {}};
  return {CommandLine::Request::refused, first};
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
