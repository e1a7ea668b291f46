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
// turn; then whether the closing word's read took in a line, and whether it waited for it.
void PrintTo(const ClosingCase& c, std::ostream* os) {
  const auto where = [](bool terminal) { return terminal ? "T " : "F "; };
  *os << where(c.prompt.inputIsTerminal) << where(c.prompt.outputIsTerminal)
      << where(c.prompt.errorIsTerminal) << (c.prompt.closingLineRead ? "read " : "none ")
      << (c.prompt.closingReadWaited ? "waited" : "ahead");
}

class ClosingLineTest : public ::testing::TestWithParam<ClosingCase> {};

TEST_P(ClosingLineTest, LeftOpenWhereSeen) {
  EXPECT_EQ(closingLineLeftOpen(GetParam().prompt), GetParam().leftOpen);
}

constexpr bool terminal = true;
constexpr bool file = false;  // a pipe, a file or a device that is no terminal

// What the closing word's read took in: no line of its own (the word was there already, or the
// input ended); a line typed ahead of the prompt; a line typed after it; and, having waited,
// no line (the input ended after the word, without an Enter).
struct ClosingRead {
  bool lineRead;
  bool waited;
};
constexpr ClosingRead noLine{false, false};
constexpr ClosingRead lineTypedAhead{true, false};
constexpr ClosingRead lineTyped{true, true};
constexpr ClosingRead waitedNoLine{false, true};

ClosingCase closingCase(bool input, bool output, bool error, ClosingRead read, bool leftOpen) {
  return {{input, output, error, read.lineRead, read.waited}, leftOpen};
}

// Every way the three streams can go, each with every way the closing word's read can end: only
// a prompt on a terminal, with standard error there too, is left open, unless a line typed at a
// terminal after the prompt ended it.
INSTANTIATE_TEST_SUITE_P(
    Streams, ClosingLineTest,
    ::testing::Values(closingCase(terminal, terminal, terminal, noLine, true),
                      closingCase(terminal, terminal, terminal, lineTypedAhead, true),
                      closingCase(terminal, terminal, terminal, lineTyped, false),
                      closingCase(terminal, terminal, terminal, waitedNoLine, true),
                      closingCase(terminal, terminal, file, noLine, false),
                      closingCase(terminal, terminal, file, lineTypedAhead, false),
                      closingCase(terminal, terminal, file, lineTyped, false),
                      closingCase(terminal, terminal, file, waitedNoLine, false),
                      closingCase(terminal, file, terminal, noLine, false),
                      closingCase(terminal, file, terminal, lineTypedAhead, false),
                      closingCase(terminal, file, terminal, lineTyped, false),
                      closingCase(terminal, file, terminal, waitedNoLine, false),
                      closingCase(terminal, file, file, noLine, false),
                      closingCase(terminal, file, file, lineTypedAhead, false),
                      closingCase(terminal, file, file, lineTyped, false),
                      closingCase(terminal, file, file, waitedNoLine, false),
                      closingCase(file, terminal, terminal, noLine, true),
                      closingCase(file, terminal, terminal, lineTypedAhead, true),
                      closingCase(file, terminal, terminal, lineTyped, true),
                      closingCase(file, terminal, terminal, waitedNoLine, true),
                      closingCase(file, terminal, file, noLine, false),
                      closingCase(file, terminal, file, lineTypedAhead, false),
                      closingCase(file, terminal, file, lineTyped, false),
                      closingCase(file, terminal, file, waitedNoLine, false),
                      closingCase(file, file, terminal, noLine, false),
                      closingCase(file, file, terminal, lineTypedAhead, false),
                      closingCase(file, file, terminal, lineTyped, false),
                      closingCase(file, file, terminal, waitedNoLine, false),
                      closingCase(file, file, file, noLine, false),
                      closingCase(file, file, file, lineTypedAhead, false),
                      closingCase(file, file, file, lineTyped, false),
                      closingCase(file, file, file, waitedNoLine, false)),
    testSupport::CaseName());

}  // namespace
}  // namespace vorla
