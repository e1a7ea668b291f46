#include "dialogue/chartLines.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "support/caseNames.hpp"
#include "support/consoleDoubles.hpp"
#include "textconv/realFormat.hpp"

namespace vorla {
namespace {

using testSupport::CapturedOutput;

constexpr double Vorla = 5555.55;

// The lines as their definition has them: each number written afresh by formatReal, up to
// where adding one no longer moves the value.
std::string linesOneByOne(const char* unit, double low, double high) {
  std::string lines;
  for (double value = low; value <= high; ++value) {
    lines += formatReal(value) + unit + " = " + formatReal(value * Vorla) + "Vorla-" + unit + "!\n";
    if (value + 1 == value) break;
  }
  return lines;
}

std::string chartLines(const char (&unit)[wordBufferSize], double low, double high) {
  CapturedOutput shown;
  ConsoleOutput out(shown, Showing::inBlocks);
  writeChartLines(out, unit, low, high, Vorla);
  out.flush();
  return shown.text;
}

struct RangeCase {
  double low;
  double high;
};

void PrintTo(const RangeCase& c, std::ostream* os) {
  *os << formatReal(c.low) << " to " << formatReal(c.high);
}

class ChartLinesTest : public ::testing::TestWithParam<RangeCase> {};

// Lines made in place, left numbers counted from the line before and products worked out a line
// ahead write what writing each number afresh writes: across many output buffers, integer parts
// that gain a digit, the switch to exponent notation, the products that the scaling algorithm
// decides, and where the counting text is made afresh.
TEST_P(ChartLinesTest, AreTheNumbersWrittenOneByOne) {
  const RangeCase& c = GetParam();
  const char unit[wordBufferSize] = "feet";
  EXPECT_EQ(chartLines(unit, c.low, c.high), linesOneByOne(unit, c.low, c.high));
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, ChartLinesTest,
    ::testing::Values(RangeCase{1, 20000}, RangeCase{-1000.25, 1000}, RangeCase{0.000001, 99.5},
                      RangeCase{3090, 3110}, RangeCase{16777200, 16777300},
                      RangeCase{99999990, 100000300}, RangeCase{9999999.5, 10000010},
                      RangeCase{8388600, 8388620}, RangeCase{1e15, 1e15 + 50},
                      RangeCase{9007199254740980, 9007199254740992}, RangeCase{-0.0, 3},
                      RangeCase{-0.5, 3}, RangeCase{-3000.5, -2990}, RangeCase{179000, 181000}),
    testSupport::CaseName());

TEST(ChartLinesTest, KeepTheUnitToItsWord) {
  // What lies in the unit's buffer after its terminator is no part of the unit.
  char unit[wordBufferSize];
  std::memset(unit, 'x', sizeof unit);
  std::memcpy(unit, "m", 2);
  EXPECT_EQ(chartLines(unit, 1, 2), linesOneByOne("m", 1, 2));
  const char longest[wordBufferSize] = "abcdefghijklmnopqrs";
  EXPECT_EQ(chartLines(longest, 7, 7), linesOneByOne(longest, 7, 7));
}

TEST(ChartLinesTest, WriteOneLineWhereAddingOneNoLongerMovesTheValue) {
  const char unit[wordBufferSize] = "feet";
  EXPECT_EQ(chartLines(unit, 0x1p60, 0x1p61), linesOneByOne(unit, 0x1p60, 0x1p60));
}

TEST(ChartLinesTest, StopAtTheFirstFailedWrite) {
  // A chart of 10^15 lines would take days; it must end at the write that failed, the lines
  // before it whole and in order, wherever in a block of lines it came.
  const char unit[wordBufferSize] = "feet";
  const std::string start = linesOneByOne(unit, 1, 100000);
  for (const std::size_t room : {std::size_t{1} << 20, std::size_t{100000}}) {
    CapturedOutput sink(room, EPIPE);
    ConsoleOutput out(sink, Showing::inBlocks);
    writeChartLines(out, unit, 1, 1e15, Vorla);
    EXPECT_EQ(out.error(), EPIPE);
    EXPECT_LE(sink.text.size(), room);
    EXPECT_EQ(sink.text, start.substr(0, sink.text.size()));
  }
}

// A terminal gets each line in a write of its own, whole; other outputs get lines gathered, a
// console whose writes cost much too while its clock stands.
TEST(ChartLinesTest, GiveATerminalAWriteALine) {
  class StandingClock final : public OutputClock {
   public:
    std::uint64_t milliseconds() override { return 0; }
  } clock;
  const char unit[wordBufferSize] = "feet";
  for (const Showing showing : {Showing::eachWrite, Showing::inBlocks, Showing::inTimelyBlocks}) {
    CapturedOutput sink;
    ConsoleOutput out(sink, showing, clock);
    writeChartLines(out, unit, 99990, 100089, Vorla);
    EXPECT_EQ(sink.writes, showing == Showing::eachWrite ? 100 : 0);
    out.flush();
    EXPECT_EQ(sink.text, linesOneByOne(unit, 99990, 100089));
  }
}

}  // namespace
}  // namespace vorla
