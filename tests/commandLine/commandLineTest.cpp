#include "commandLine/commandLine.hpp"

#include <gtest/gtest.h>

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
                      ArgumentsCase{{"/?x"}, Request::refused, "/?x"}),
    testSupport::CaseName());

}  // namespace
}  // namespace vorla
