/*
 * Gathers text in a buffer and passes it to the sink through send, which does nothing once error_
 * is set, so the first failure is the one kept. Short unwatched texts are copied inline in the
 * header and reach this code only at a later flush. Flushing empties the buffer even when the sink
 * fails, so the text is dropped and room() still has space to offer.
 */
#include "textconv/console/consoleOutput.hpp"

#include <chrono>
#include <cstring>

namespace vorla {
namespace {

class SteadyClock final : public OutputClock {
 public:
  std::uint64_t milliseconds() override {
    const auto sinceStart = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(sinceStart).count());
  }
};

}  // namespace

OutputClock& OutputClock::steady() {
  // It keeps nothing: one for all.
  static SteadyClock clock;
  return clock;
}

void ConsoleOutput::send(const char* data, std::size_t size) {
  if (error_ == 0 && size != 0) error_ = sink_.write(data, size);
}

// A full buffer, a text too long for it, a watched output, or a failed write.
void ConsoleOutput::writeWithFlush(std::string_view text) {
  if (error_ != 0) return;
  if (text.size() > capacity - used_) {
    if (!flush()) return;
    if (text.size() >= capacity) {
      send(text.data(), text.size());
      return;
    }
  }
  const bool gatheringStarts = used_ == 0;
  std::memcpy(buffer_.data() + used_, text.data(), text.size());
  used_ += text.size();
  if (watched()) afterWatchedWrite(gatheringStarts);
}

void ConsoleOutput::afterWatchedWrite(bool gatheringStarts) {
  if (showing_ != Showing::inTimelyBlocks || error_ != 0) {
    flush();
    return;
  }
  // The clock is read only when a write comes: with gathering begun at 1000 ms, a write at 1049
  // stays back and one at 1050 flushes.
  const std::uint64_t now = clock_.milliseconds();
  if (gatheringStarts) {
    gatheredSince_ = now;
  } else if (now - gatheredSince_ >= longestWait) {
    flush();
  }
}

bool ConsoleOutput::flush() {
  send(buffer_.data(), used_);
  used_ = 0;
  return error_ == 0;
}

}  // namespace vorla
