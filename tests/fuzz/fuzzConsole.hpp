// The console ends the fuzz targets share: input from the fuzzer's bytes, and output that
// refuses more than a set number of bytes, so that a long chart ends at its failed write.
#pragma once

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "textconv/consoleInput.hpp"
#include "textconv/consoleOutput.hpp"

namespace vorla::fuzzing {

class BytesInput final : public InputSource {
 public:
  // Delivers at most chunk bytes a read, as a terminal delivers a line at a time.
  BytesInput(const std::uint8_t* data, std::size_t size, std::size_t chunk)
      : data_(data), size_(size), chunk_(chunk == 0 ? 1 : chunk) {}
  std::size_t read(char* buffer, std::size_t capacity) override {
    std::size_t n = size_ - offset_;
    if (n > capacity) n = capacity;
    if (n > chunk_) n = chunk_;
    if (n != 0) std::memcpy(buffer, data_ + offset_, n);
    offset_ += n;
    return n;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t chunk_;
  std::size_t offset_ = 0;
};

class BoundedOutput final : public OutputSink {
 public:
  explicit BoundedOutput(std::size_t room) : room_(room) {}
  int write(const char* data, std::size_t size) override {
    if (size > room_) return ENOSPC;
    room_ -= size;
    text.append(data, size);
    return 0;
  }
  std::string text;

 private:
  std::size_t room_;
};

// What a read left: everything the console input still holds, up to its end.
inline std::string unreadRest(ConsoleInput& input) {
  std::string rest;
  for (int c = input.peek(); c != ConsoleInput::end; c = input.peek()) {
    rest += static_cast<char>(c);
    input.consume();
  }
  return rest;
}

}  // namespace vorla::fuzzing

#define FUZZ_CHECK(condition)                                                            \
  do {                                                                                   \
    if (!(condition)) {                                                                  \
      std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition); \
      std::abort();                                                                      \
    }                                                                                    \
  } while (false)
