#include "textconv/console/consoleOutput.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <string>
#include <vector>

#include "support/consoleDoubles.hpp"

namespace vorla {
namespace {

using testSupport::CapturedOutput;

TEST(ConsoleOutputTest, GathersWritesUntilFlushed) {
  CapturedOutput sink;
  ConsoleOutput out(sink, Showing::inBlocks);
  for (int i = 0; i < 1000; ++i) out.write("1feet = 5555.55Vorla-feet!\n");
  EXPECT_EQ(sink.writes, 0);
  EXPECT_TRUE(out.flush());
  EXPECT_EQ(sink.writes, 1);
  EXPECT_EQ(sink.text.size(), 1000 * std::string("1feet = 5555.55Vorla-feet!\n").size());
}

TEST(ConsoleOutputTest, KeepsOrderAcrossFullBuffersAndOversizedTexts) {
  CapturedOutput sink;
  ConsoleOutput out(sink, Showing::inBlocks);
  std::string expected;
  for (std::size_t size : {1000u, 70000u, 3u, 65536u, 65535u, 1u, 200000u}) {
    const std::string text(size, static_cast<char>('a' + size % 26));
    out.write(text);
    expected += text;
  }
  out.flush();
  EXPECT_EQ(sink.text, expected);
  EXPECT_LT(sink.writes, 10);
}

TEST(ConsoleOutputTest, ShowsEveryWriteAtOnceOnATerminal) {
  CapturedOutput sink;
  ConsoleOutput out(sink, Showing::eachWrite);
  out.write("What is the high range?\n");
  EXPECT_EQ(sink.text, "What is the high range?\n");
  out.write("Press any key");
  EXPECT_EQ(sink.writes, 2);
}

// Texts made in place keep their order with written ones, a full buffer is sent first, and a
// terminal gets each text in a write of its own.
TEST(ConsoleOutputTest, TakesTextsMadeInPlace) {
  for (const Showing showing : {Showing::inBlocks, Showing::eachWrite}) {
    CapturedOutput sink;
    ConsoleOutput out(sink, showing);
    std::string expected;
    for (int i = 0; i < 3000; ++i) {
      out.write("<");
      char* const room = out.room(100);
      const std::string text = std::to_string(i) + "feet\n";
      text.copy(room, text.size());
      out.take(room + text.size());
      expected += "<" + text;
    }
    out.flush();
    EXPECT_EQ(sink.text, expected);
    EXPECT_EQ(sink.writes, showing == Showing::eachWrite ? 6000 : 1);
  }
}

// A clock that stands until the test moves it on.
class StandingClock final : public OutputClock {
 public:
  std::uint64_t milliseconds() override { return now; }
  std::uint64_t now = 1000;
};

// On a console whose every write costs much, texts are gathered, written ones and ones made in
// place alike, until a write comes 50 ms or more after the first byte still gathered: that write
// hands everything over, and the next one starts a new gathering.
TEST(ConsoleOutputTest, HandsOverTimelyBlocksBeforeAnyTextWaitsLong) {
  struct Step {
    std::uint64_t later;  // milliseconds since the step before
    bool inPlace;
    const char* text;
    const char* shown;  // everything the sink has been given after the step
  };
  const std::vector<Step> steps = {
      {0, false, "a", ""},          {49, false, "b", ""},     {1, false, "c", "abc"},
      {30, true, "d", "abc"},       {49, true, "e", "abc"},   {1, true, "f", "abcdef"},
      {5000, false, "g", "abcdef"}, {0, true, "h", "abcdef"}, {50, false, "i", "abcdefghi"},
  };
  CapturedOutput sink;
  StandingClock clock;
  ConsoleOutput out(sink, Showing::inTimelyBlocks, clock);
  for (const Step& step : steps) {
    clock.now += step.later;
    if (step.inPlace) {
      char* const room = out.room(1);
      *room = *step.text;
      out.take(room + 1);
    } else {
      out.write(step.text);
    }
    EXPECT_EQ(sink.text, step.shown) << "after " << step.text;
  }
  EXPECT_EQ(sink.writes, 3);
}

// While the clock stands, a chart goes out in full buffers, as into a file.
TEST(ConsoleOutputTest, HandsOverTimelyBlocksWhenTheBufferIsFull) {
  CapturedOutput sink;
  StandingClock clock;
  ConsoleOutput out(sink, Showing::inTimelyBlocks, clock);
  const std::string line = "1feet = 5555.55Vorla-feet!\n";
  for (int i = 0; i < 10000; ++i) out.write(line);
  EXPECT_EQ(sink.writes, static_cast<int>(10000 * line.size() / (64 * 1024)));
  out.flush();
  EXPECT_EQ(sink.text.size(), 10000 * line.size());
}

TEST(ConsoleOutputTest, StopsWritingAfterAFailureAndReportsIt) {
  CapturedOutput sink(10, ENOSPC);
  ConsoleOutput out(sink, Showing::eachWrite);
  out.write("0123456789");
  EXPECT_TRUE(out.good());
  out.write("x");
  EXPECT_FALSE(out.good());
  EXPECT_EQ(out.error(), ENOSPC);
  out.write("more");
  char* const room = out.room(4);
  out.take(room + std::string("made").copy(room, 4));
  EXPECT_FALSE(out.flush());
  EXPECT_EQ(sink.writes, 2);
  EXPECT_EQ(sink.text, "0123456789");
}

}  // namespace
}  // namespace vorla
