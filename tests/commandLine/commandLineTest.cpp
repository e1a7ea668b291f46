#include "commandLine/commandLine.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "support/caseNames.hpp"

namespace vorla {
namespace {

using Request = CommandLine::Request;

struct ArgumentsCase {
  std::vector<const char*> arguments;
  Request request;
  std::string_view refused;
};

// The arguments as typed, not as the pointers that hold them.
void PrintTo(const ArgumentsCase& c, std::ostream* os) {
  *os << "[";
  for (const char* argument : c.arguments) *os << " '" << argument << "'";
  *os << " ]";
}

class CommandLineTest : public ::testing::TestWithParam<ArgumentsCase> {};

// Windows' ways of asking for help, arguments like any other elsewhere.
#ifdef _WIN32
const ArgumentsCase slashQuestion{{"/?"}, Request::help, ""};
const ArgumentsCase dashQuestion{{"-?", "feet"}, Request::help, ""};
#else
const ArgumentsCase slashQuestion{{"/?"}, Request::refused, "/?"};
const ArgumentsCase dashQuestion{{"-?", "feet"}, Request::refused, "-?"};
#endif

TEST_P(CommandLineTest, AnswersTheOptionsAndRefusesTheRest) {
  const CommandLine commandLine = readCommandLine(GetParam().arguments);
  EXPECT_EQ(commandLine.request, GetParam().request);
  EXPECT_EQ(commandLine.refusedArgument, GetParam().refused);
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLineTest,
    ::testing::Values(ArgumentsCase{{}, Request::dialogue, ""},
                      ArgumentsCase{{"--help"}, Request::help, ""},
                      ArgumentsCase{{"--version"}, Request::version, ""},
                      ArgumentsCase{{"--help", "feet"}, Request::help, ""},
                      ArgumentsCase{{"feet", "--help"}, Request::refused, "feet"},
                      ArgumentsCase{{"feet", "1", "3"}, Request::refused, "feet"},
                      ArgumentsCase{{"-h"}, Request::refused, "-h"},
                      ArgumentsCase{{""}, Request::refused, ""}, slashQuestion, dashQuestion,
                      ArgumentsCase{{"/h"}, Request::refused, "/h"},
                      ArgumentsCase{{"/?x"}, Request::refused, "/?x"},
                      ArgumentsCase{{"-?x"}, Request::refused, "-?x"},
                      ArgumentsCase{{"?"}, Request::refused, "?"}),
    testSupport::CaseName());

// As getopt_long reads them: a long option by any start of its name that no other shares, and
// -- as the end of the options, after which the program takes no operand.
INSTANTIATE_TEST_SUITE_P(
    LongOptions, CommandLineTest,
    ::testing::Values(ArgumentsCase{{"--h"}, Request::help, ""},
                      ArgumentsCase{{"--hel", "feet"}, Request::help, ""},
                      ArgumentsCase{{"--v"}, Request::version, ""},
                      ArgumentsCase{{"--vers"}, Request::version, ""},
                      ArgumentsCase{{"--versio", "--help"}, Request::version, ""},
                      ArgumentsCase{{"--helps"}, Request::refused, "--helps"},
                      ArgumentsCase{{"--help=x"}, Request::refused, "--help=x"},
                      ArgumentsCase{{"--he=x"}, Request::refused, "--he=x"},
                      ArgumentsCase{{"--x"}, Request::refused, "--x"},
                      ArgumentsCase{{"---help"}, Request::refused, "---help"},
                      ArgumentsCase{{"--HELP"}, Request::refused, "--HELP"},
                      ArgumentsCase{{"-help"}, Request::refused, "-help"},
                      ArgumentsCase{{"-"}, Request::refused, "-"},
                      ArgumentsCase{{"--"}, Request::dialogue, ""},
                      ArgumentsCase{{"--", "feet"}, Request::refused, "feet"},
                      ArgumentsCase{{"--", "--help"}, Request::refused, "--help"},
                      ArgumentsCase{{"--", "--"}, Request::refused, "--"},
                      ArgumentsCase{{"--", ""}, Request::refused, ""},
                      ArgumentsCase{{"--help", "--"}, Request::help, ""}),
    testSupport::CaseName());

// The version, then the licence's copyright line and the licence, as GNU programs say them.
TEST(CommandLineTextTest, VersionNamesTheProgramItsCopyrightAndLicence) {
  for (const std::string_view program : {"vorla", "vorla-window"}) {
    const std::string text = versionText(program);
    EXPECT_TRUE(
        text.starts_with(std::string(program) + " " VORLA_VERSION "\n" VORLA_COPYRIGHT "\n"))
        << text;
    EXPECT_NE(text.find("Expat (MIT) licence"), std::string::npos) << text;
    EXPECT_TRUE(text.ends_with(".\n")) << text;
  }
}

// A refused argument is quoted as an answer is in a message (textconv/console/quotedBytes.hpp):
// nothing in it acts on the terminal or breaks the two lines.
TEST(CommandLineTextTest, RefusalQuotesTheArgumentSoThatItCannotActOnTheTerminal) {
  EXPECT_EQ(refusalText("vorla-window", "bad\x1B[31m\nRED"),
            "vorla-window: unexpected argument 'bad\\x1B[31m\\x0ARED'\n"
            "Try 'vorla-window --help'.\n");
}

}  // namespace
}  // namespace vorla
