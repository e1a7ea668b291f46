#include "textconv/console/lookAheadInput.hpp"

namespace vorla {

bool ConsoleInput::refill() {
  // A terminal can deliver more after an end of file; the answers cannot, so the end stays.
  if (sourceEnded_) return false;
  const SourceRead read = source_.read(buffer_.data(), buffer_.size());
  if (read.size == 0) {
    sourceEnded_ = true;
    readError_ = read.error;
    return false;
  }
  next_ = buffer_.data();
  last_ = next_ + read.size;
  return true;
}

void ConsoleInput::giveBackUnread() {
  if (next_ != last_) source_.giveBack(static_cast<std::size_t>(last_ - next_));
  next_ = last_;
}

bool ConsoleInput::beginRead() {
  if (failed_ || atEnd_) return false;
  // Output that can no longer be written ends the dialogue: nobody sees the prompt to answer.
  if (!output_.flush()) {
    failed_ = true;
    return false;
  }
  int c = peek();
  while (isBlank(c)) {
    consume();
    c = peek();
  }
  if (c == end) {
    failed_ = true;
    atEnd_ = true;
    return false;
  }
  return true;
}

}  // namespace vorla
