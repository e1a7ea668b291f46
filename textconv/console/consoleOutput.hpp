// The console's standard output: texts gathered in one buffer and handed to the sink in large
// writes, or each at once when a person watches the output on a terminal, or in large writes
// that are never kept back long on a console whose every write costs much.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "textconv/contract/precondition.hpp"

namespace vorla {

class OutputSink {
 public:
  virtual ~OutputSink() = default;
  // Writes all of the bytes; returns 0, or the errno value of the failure.
  virtual int write(const char* data, std::size_t size) = 0;
};

// What output kept back waits by: milliseconds from any fixed start.
class OutputClock {
 public:
  virtual ~OutputClock() = default;
  virtual std::uint64_t milliseconds() = 0;
  // The system's steady clock.
  static OutputClock& steady();
};

// How the output reaches its sink.
enum class Showing {
  // In large writes: pipes and files.
  inBlocks,
  // Each write at once: a terminal, where a write costs little and a person watches each line
  // come.
  eachWrite,
  // In large writes, but none kept back longer than a person would notice: a Windows console,
  // where each write costs as much as thousands of bytes do. Writes are looked at as they come,
  // and the program writes without pause while the chart runs.
  inTimelyBlocks,
};

class ConsoleOutput {
 public:
  // The longest that inTimelyBlocks keeps a byte back, in milliseconds.
  static constexpr std::uint64_t longestWait = 50;

  ConsoleOutput(OutputSink& sink, Showing showing, OutputClock& clock = OutputClock::steady())
      : sink_(sink), clock_(clock), showing_(showing) {}
  ConsoleOutput(const ConsoleOutput&) = delete;
  ConsoleOutput& operator=(const ConsoleOutput&) = delete;

  // After a failed write, nothing more is written.
  void write(std::string_view text) {
    if (!watched() && error_ == 0 && text.size() <= capacity - used_) {
      std::memcpy(buffer_.data() + used_, text.data(), text.size());
      used_ += text.size();
      return;
    }
    writeWithFlush(text);
  }
  // Room for a text of up to size bytes (at most 64 KiB), written in place and then handed to
  // take: a text made straight into the buffer, without a copy. Once a write has failed, what
  // is written there is dropped.
  char* room(std::size_t size) {
    VORLA_PRECONDITION(size <= capacity);
    if (capacity - used_ < size) flush();
    return buffer_.data() + used_;
  }
  // The text written at room(), up to end, taken as write() takes a text.
  void take(const char* end) {
    VORLA_PRECONDITION(end >= buffer_.data() + used_ && end <= buffer_.data() + capacity);
    const bool gatheringStarts = used_ == 0;
    used_ = static_cast<std::size_t>(end - buffer_.data());
    if (watched() || error_ != 0) afterWatchedWrite(gatheringStarts);
  }
  // Returns false once a write has failed.
  bool flush();

  [[nodiscard]] bool good() const { return error_ == 0; }
  // Each write goes to the sink at once (a terminal): a text that should show as a whole is
  // best written or taken in one piece, and only once it is whole.
  [[nodiscard]] bool showsEachWrite() const { return showing_ == Showing::eachWrite; }
  // The errno value of the write that failed, 0 while all writes succeeded.
  [[nodiscard]] int error() const { return error_; }

 private:
  static constexpr std::size_t capacity = 64 * 1024;

  // Each write is looked at as it comes: all but inBlocks.
  [[nodiscard]] bool watched() const { return showing_ != Showing::inBlocks; }
  // A write that needs a flush before or after it.
  void writeWithFlush(std::string_view text);
  // After a write that gathered its text, where each write is looked at, or after a failure
  // (what was written since is dropped): hands the text over if it is time to.
  void afterWatchedWrite(bool gatheringStarts);
  void send(const char* data, std::size_t size);

  OutputSink& sink_;
  OutputClock& clock_;
  Showing showing_;
  std::uint64_t gatheredSince_ = 0;  // when the first byte now gathered came, inTimelyBlocks
  int error_ = 0;
  std::size_t used_ = 0;
  std::array<char, capacity> buffer_;
};

}  // namespace vorla
