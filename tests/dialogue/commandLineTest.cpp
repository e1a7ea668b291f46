/*
 * Checks how a list of arguments becomes one request, and the texts that answer it. The table's
 * rows each go through readCommandLine, which is handed the arguments without the program's name:
 * an empty list asks for the dialogue. The help, version and refusal texts are then checked on
 * their own, without a command line.
 */
#include "dialogue/commandLine.hpp"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace vorla {
namespace {

using Request = CommandLine::Request;

// An empty refused text stands both for nothing refused and for an empty argument that was
// refused, so the request has to be compared too.
struct ArgumentsCase {
  std::vector<const char*> arguments;
  Request request;
  std::string_view refused;
};

void PrintTo(const ArgumentsCase& c, std::ostream* os) {
  *os << ::testing::PrintToString(c.arguments);
}

class CommandLineTest : public ::testing::TestWithParam<ArgumentsCase> {};

// Windows' way of asking for help, an argument like any other elsewhere.
#ifdef _WIN32
const ArgumentsCase slashQuestion{{"/?"}, Request::help, ""};
#else
const ArgumentsCase slashQuestion{{"/?"}, Request::refused, "/?"};
#endif

TEST_P(CommandLineTest, AnswersTheOptionsAndRefusesTheRest) {
  const CommandLine commandLine = readCommandLine(GetParam().arguments);
  EXPECT_EQ(commandLine.request, GetParam().request);
  EXPECT_EQ(commandLine.refusedArgument, GetParam().refused);
}

// The first argument decides: "--help" before "feet" gives help, while "feet" before "--help" is
// refused as "feet". Options match only when whole, so "--hel" and "/?x" are refused.
INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLineTest,
    ::testing::Values(ArgumentsCase{{}, Request::dialogue, ""},
                      ArgumentsCase{{"--help"}, Request::help, ""},
                      ArgumentsCase{{"--version"}, Request::version, ""},
                      ArgumentsCase{{"--help", "feet"}, Request::help, ""},
                      ArgumentsCase{{"feet", "--help"}, Request::refused, "feet"},
                      ArgumentsCase{{"feet", "1", "3"}, Request::refused, "feet"},
                      ArgumentsCase{{"--hel"}, Request::refused, "--hel"},
                      ArgumentsCase{{"-h"}, Request::refused, "-h"},
                      ArgumentsCase{{"--"}, Request::refused, "--"},
                      ArgumentsCase{{""}, Request::refused, ""}, slashQuestion,
                      ArgumentsCase{{"/h"}, Request::refused, "/h"},
                      ArgumentsCase{{"/?x"}, Request::refused, "/?x"}));

TEST(CommandLineTextTest, SaysWhatTheProgramIsAndWhatWasRefused) {
  EXPECT_TRUE(helpText().starts_with("Usage: vorla [--help | --version]\n"));
  EXPECT_NE(helpText().find("standard input"), std::string_view::npos);
  EXPECT_NE(helpText().find("Exit status:"), std::string_view::npos);
  // VORLA_VERSION is joined to its neighbours as adjacent literals, so it has to be defined as a
  // string literal.
  EXPECT_EQ(versionText(), "vorla " VORLA_VERSION "\n");
  EXPECT_EQ(refusalText("feet"), "vorla: unexpected argument 'feet'\nTry 'vorla --help'.\n");
}

}  // namespace
}  // namespace vorla
