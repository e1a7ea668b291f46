// In-memory ends of the console for tests: scripted input and captured output.
#pragma once

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "textconv/consoleInput.hpp"
#include "textconv/consoleOutput.hpp"

namespace vorla::testing {

class CapturedOutput final : public OutputSink {
 public:
  int write(const char* data, std::size_t size) override {
    text.append(data, size);
    ++writes;
    return 0;
  }
  std::string text;
  int writes = 0;
};

// Hands out its chunks one per read, as a person typing lines would; a read after the last
// chunk is the end of input. Each read records what the output showed when it was asked for.
class ScriptedInput final : public InputSource {
 public:
  explicit ScriptedInput(std::vector<std::string> chunks, const CapturedOutput* shown = nullptr)
      : chunks_(std::move(chunks)), shown_(shown) {}
  std::size_t read(char* buffer, std::size_t capacity) override {
    shownAtRead.push_back(shown_ != nullptr ? shown_->text : std::string());
    if (next_ == chunks_.size()) return 0;
    std::string& chunk = chunks_[next_];
    const std::size_t size = std::min(capacity, chunk.size() - offset_);
    std::memcpy(buffer, chunk.data() + offset_, size);
    offset_ += size;
    if (offset_ == chunk.size()) {
      ++next_;
      offset_ = 0;
    }
    return size;
  }
  // How many reads the input was asked for; one more than the chunks means it met the end.
  [[nodiscard]] std::size_t reads() const { return shownAtRead.size(); }
  std::vector<std::string> shownAtRead;

 private:
  std::vector<std::string> chunks_;
  const CapturedOutput* shown_;
  std::size_t next_ = 0;
  std::size_t offset_ = 0;
};

}  // namespace vorla::testing

namespace vorla::testing {

// Takes bytes until it has room for no more, then fails every write with the given error.
class FullOutput final : public OutputSink {
 public:
  FullOutput(std::size_t room, int error) : room_(room), error_(error) {}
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

}  // namespace vorla::testing
