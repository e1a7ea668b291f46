/*
 * Sorts the command line into one request and makes the texts that answer it. argumentsOf takes
 * the program's name off argv, readCommandLine turns the rest into a request, and refusalText
 * quotes the argument that came with a refusal. Nothing here writes or exits: the caller does
 * both, going by the request.
 */
#include "dialogue/commandLine.hpp"

#include "textconv/console/quotedBytes.hpp"

namespace vorla {
namespace {

// Windows' own programs answer /? with their help, and it is what a user there types first.
#ifdef _WIN32
constexpr bool slashQuestionAsksForHelp = true;
#else
constexpr bool slashQuestionAsksForHelp = false;
#endif

}  // namespace

// An option has to match whole: "--help feet" asks for help, "feet --help" is refused for "feet",
// and "--hel" is refused too.
CommandLine readCommandLine(std::span<const char* const> arguments) {
  // front() needs an element, so no arguments are answered first, with the default result, which
  // asks for the dialogue.
  if (arguments.empty()) return {};
  // Only the first argument matters: an option is answered at once, whatever follows it.
  const std::string_view first = arguments.front();
  if (first == "--help" || (slashQuestionAsksForHelp && first == "/?")) {
    return {CommandLine::Request::help, {}};
  }
  if (first == "--version") return {CommandLine::Request::version, {}};
  // An empty argument ends here as well, so the request, not the text, tells a refusal.
  return {CommandLine::Request::refused, first};
}

// The #ifdef between the joined literals has to test the same macro as slashQuestionAsksForHelp,
// or the help would offer an option that is refused.
std::string_view helpText() {
  return "Usage: vorla [--help | --version]\n"
         "Write a conversion chart from any unit into Vorla-units: one unit of anything\n"
         "is worth 5555.55 of them.\n"
         "\n"
         "vorla asks three questions and reads the answers from standard input: the name\n"
         "of the unit, the low end and the high end of a range. It then writes to\n"
         "standard output one line for every value from the low end upward in steps of\n"
         "one, and waits for a closing word.\n"
         "\n"
         "A far high end gives a chart that runs for years: from 1 to 1e20, 1e400 or an\n"
         "end of hundreds of digits, it runs on to 2^53, where it stops: about 9e15\n"
         "lines, some 14 years at 20 million lines a second; sent to a file, it fills a\n"
         "terabyte in half an hour. Ctrl+C stops it.\n"
         "\n"
#ifdef _WIN32
         "  /?, --help     show this help and exit\n"
#else
         "      --help     show this help and exit\n"
#endif
         "      --version  show the version and exit\n"
         "\n"
         "Exit status:\n"
         "  0  the chart was written\n"
         "  1  no chart: the low end was above the high end, or, on standard error,\n"
         "       vorla: the low end is not a number: 'TEXT'\n"
         "       vorla: the low end has too many digits to be read: 'TEXT'\n"
         "         (or the high end; TEXT is the answer up to the next blank)\n"
         "       vorla: the input ended before the unit was given\n"
         "         (or the low end, or the high end)\n"
         "  2  trouble, on standard error:\n"
         "       vorla: read error: REASON         the input could not be read\n"
         "       vorla: write error: REASON        the output could not be written\n"
         "       vorla: unexpected argument 'ARG'  an argument was refused\n";
}

std::string versionText(std::string_view program) {
  std::string text(program);
  text += " " VORLA_VERSION "\n" VORLA_COPYRIGHT "\n";
  text += "Free software under the Expat (MIT) licence, with no warranty.\n";
  return text;
}

std::span<const char* const> argumentsOf(int argc, char** argv) {
  // With argc 0, argc - 1 would turn into a huge size; argc 3 gives the two arguments from argv[1]
  // on.
  if (argc <= 0) return {};
  return {argv + 1, static_cast<std::size_t>(argc - 1)};
}

std::string refusalText(std::string_view program, std::string_view argument) {
  std::string text(program);
  text += ": unexpected argument ";
  // Quoted, a line feed in the argument shows as \x0A and cannot break the message's two lines.
  text += quotedBytes(argument);
  text += "\nTry '";
  text += program;
  text += " --help'.\n";
  return text;
}

}  // namespace vorla
