// The console's ends in memory, for the tests and the fuzzers: input handed out in chunks, as
// a person types lines, and output captured up to a bound.
#pragma once

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "textconv/console/consoleOutput.hpp"
#include "textconv/consoleInput.hpp"

namespace vorla::testSupport {

// Keeps what is written, up to room bytes; a write that would go beyond them fails with error,
// as a full disk fails it. The default room is far more than any dialogue of the tests writes,
// so that a chart that never ends fails its test at once instead of filling the memory.
class CapturedOutput final : public OutputSink {
 public:
  static constexpr std::size_t defaultRoom = std::size_t{16} << 20;

  explicit CapturedOutput(std::size_t room = defaultRoom, int error = ENOSPC)
      : room_(room), error_(error) {}
  int write(const char* data, std::size_t size) override {
    ++writes;
    if (size > room_) return error_;
    room_ -= size;
    text.append(data, size);
    return 0;
  }
  std::string text;
  int writes = 0;

 private:
  std::size_t room_;
  int error_;
};

// Hands out its chunks one per read, as a person typing lines would; a read after the last
// chunk is the end of input, or fails with readError where that is not 0. Each read records
// what the output showed when it was asked for.
class ScriptedInput final : public InputSource {
 public:
  explicit ScriptedInput(std::vector<std::string> chunks, const CapturedOutput* shown = nullptr,
                         int readError = 0)
      : chunks_(std::move(chunks)), shown_(shown), readError_(readError) {}

  // bytes in chunks of the given size (at least 1), the last one shorter.
  static ScriptedInput inChunks(std::string_view bytes, std::size_t chunk) {
    chunk = std::max<std::size_t>(chunk, 1);
    std::vector<std::string> chunks;
    for (std::size_t at = 0; at < bytes.size(); at += chunk) {
      chunks.emplace_back(bytes.substr(at, chunk));
    }
    return ScriptedInput(std::move(chunks));
  }

  SourceRead read(char* buffer, std::size_t capacity) override {
    shownAtRead.push_back(shown_ != nullptr ? shown_->text : std::string());
    if (next_ == chunks_.size()) return {0, readError_};
    const std::string& chunk = chunks_[next_];
    const std::size_t size = std::min(capacity, chunk.size() - offset_);
    std::memcpy(buffer, chunk.data() + offset_, size);
    offset_ += size;
    if (offset_ == chunk.size()) {
      ++next_;
      offset_ = 0;
    }
    return {size, 0};
  }
  // The first chunks typed before the first read, as a paste or keys typed while the chart
  // runs: a read finds input waiting while one of them is left.
  void typeAhead(std::size_t chunks) { typedAhead_ = chunks; }
  [[nodiscard]] bool inputWaiting() const override { return next_ < typedAhead_; }
  // How many reads the input was asked for; one more than the chunks means it met the end.
  [[nodiscard]] std::size_t reads() const { return shownAtRead.size(); }
  std::vector<std::string> shownAtRead;

 private:
  std::vector<std::string> chunks_;
  const CapturedOutput* shown_;
  int readError_;
  std::size_t next_ = 0;
  std::size_t offset_ = 0;
  std::size_t typedAhead_ = 0;
};

// What the reads so far left: everything the console input still holds, up to its end.
inline std::string unreadRest(ConsoleInput& input) {
  std::string rest;
  for (int c = input.peek(); c != ConsoleInput::end; c = input.peek()) {
    rest += static_cast<char>(c);
    input.consume();
  }
  return rest;
}

// One number read from a text that is the whole input. The target starts at 42, so that a read
// that stores nothing leaves a value to tell by.
struct NumberRead {
  bool stored;
  double value;
  bool failed;
};

inline NumberRead readNumberFrom(const std::string& text) {
  CapturedOutput shown;
  ConsoleOutput out(shown, Showing::inBlocks);
  ScriptedInput typed({text});
  ConsoleInput in(typed, out);
  double value = 42;
  const bool stored = readNumber(in, value);
  return {stored, value, in.failed()};
}

}  // namespace vorla::testSupport
