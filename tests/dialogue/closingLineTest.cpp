#include "dialogue/closingLine.hpp"

#include <gtest/gtest.h>

#include <ostream>

#include "support/caseNames.hpp"

namespace vorla {
namespace {

struct ClosingCase {
  ClosingPrompt prompt;
  bool leftOpen;
};

// T for a terminal, F for a file, a pipe or any other stream, for input, output and error in
// turn; then whether the closing word's read took in a line.
void PrintTo(const ClosingCase& c, std::ostream* os) {
  const auto where = [](bool terminal) { return terminal ? "T " : "F "; };
  *os << where(c.prompt.inputIsTerminal) << where(c.prompt.outputIsTerminal)
      << where(c.prompt.errorIsTerminal) << (c.prompt.closingLineRead ? "read" : "none");
}

class ClosingLineTest : public ::testing::TestWithParam<ClosingCase> {};

TEST_P(ClosingLineTest, LeftOpenWhereSeen) {
  EXPECT_EQ(closingLineLeftOpen(GetParam().prompt), GetParam().leftOpen);
}

constexpr bool terminal = true;
constexpr bool file = false;  // a pipe, a file or a device that is no terminal
constexpr bool lineRead = true;
constexpr bool noLine = false;

// Every way the three streams can go, each with and without a line taken in by the closing
// word's read: only a prompt on a terminal, with standard error there too, is left open, unless
// the line was typed at a terminal.
INSTANTIATE_TEST_SUITE_P(
    Streams, ClosingLineTest,
    ::testing::Values(ClosingCase{{terminal, terminal, terminal, noLine}, true},
                      ClosingCase{{terminal, terminal, terminal, lineRead}, false},
                      ClosingCase{{file, terminal, terminal, noLine}, true},
                      ClosingCase{{file, terminal, terminal, lineRead}, true},
                      ClosingCase{{terminal, file, terminal, noLine}, false},
                      ClosingCase{{terminal, file, terminal, lineRead}, false},
                      ClosingCase{{file, file, terminal, noLine}, false},
                      ClosingCase{{file, file, terminal, lineRead}, false},
                      ClosingCase{{terminal, terminal, file, noLine}, false},
                      ClosingCase{{terminal, terminal, file, lineRead}, false},
                      ClosingCase{{file, terminal, file, noLine}, false},
                      ClosingCase{{file, terminal, file, lineRead}, false},
                      ClosingCase{{terminal, file, file, noLine}, false},
                      ClosingCase{{terminal, file, file, lineRead}, false},
                      ClosingCase{{file, file, file, noLine}, false},
                      ClosingCase{{file, file, file, lineRead}, false}),
    testSupport::CaseName());

}  // namespace
}  // namespace vorla
