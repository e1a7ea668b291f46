#include "textconv/console/consoleOutput.hpp"

#include <cstring>

namespace vorla {

void ConsoleOutput::send(const char* data, std::size_t size) {
  if (error_ == 0 && size != 0) error_ = sink_.write(data, size);
}

// A full buffer, a text too long for it, a terminal, or a failed write.
void ConsoleOutput::writeWithFlush(std::string_view text) {
  if (error_ != 0) return;
  if (text.size() > capacity - used_) {
    if (!flush()) return;
    if (text.size() >= capacity) {
      send(text.data(), text.size());
      return;
    }
  }
  std::memcpy(buffer_.data() + used_, text.data(), text.size());
  used_ += text.size();
  if (showAtOnce_) flush();
}

bool ConsoleOutput::flush() {
  send(buffer_.data(), used_);
  used_ = 0;
  return error_ == 0;
}

}  // namespace vorla
