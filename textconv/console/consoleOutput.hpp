// The console's standard output: texts gathered in one buffer and handed to the sink in large
// writes, or each at once when a person watches the output on a terminal.
#pragma once

#include <array>
#include <cstddef>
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

class ConsoleOutput {
 public:
  // showAtOnce: every write goes straight to the sink, as a terminal wants it.
  ConsoleOutput(OutputSink& sink, bool showAtOnce) : sink_(sink), showAtOnce_(showAtOnce) {}
  ConsoleOutput(const ConsoleOutput&) = delete;
  ConsoleOutput& operator=(const ConsoleOutput&) = delete;

  // After a failed write, nothing more is written.
  void write(std::string_view text) {
    if (!showAtOnce_ && error_ == 0 && text.size() <= capacity - used_) {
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
    used_ = static_cast<std::size_t>(end - buffer_.data());
    if (showAtOnce_ || error_ != 0) flush();
  }
  // Returns false once a write has failed.
  bool flush();

  [[nodiscard]] bool good() const { return error_ == 0; }
  // The errno value of the write that failed, 0 while all writes succeeded.
  [[nodiscard]] int error() const { return error_; }

 private:
  static constexpr std::size_t capacity = 64 * 1024;

  // A write that needs a flush before or after it.
  void writeWithFlush(std::string_view text);
  void send(const char* data, std::size_t size);

  OutputSink& sink_;
  bool showAtOnce_;
  int error_ = 0;
  std::size_t used_ = 0;
  std::array<char, capacity> buffer_;
};

}  // namespace vorla
