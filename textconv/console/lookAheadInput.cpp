#include "textconv/console/lookAheadInput.hpp"

#include <algorithm>
#include <cstring>

namespace vorla {

void ConsoleInput::noteInputWaiting() {
  waitingTold_ = !sourceEnded_;
  if (waitingTold_) waitingBeforePrompt_ = source_.inputWaiting();
}

bool ConsoleInput::refill() {
  // A terminal can deliver more after an end of file; the answers cannot, so the end stays.
  if (sourceEnded_) return false;
  if (answer_ != nullptr) holdAnswer();
  const bool waiting = waitingTold_ ? waitingBeforePrompt_ : source_.inputWaiting();
  waitingTold_ = false;
  if (!waiting) ++waitingReads_;
  const SourceRead read = source_.read(buffer_.data(), buffer_.size());
  if (read.size == 0) {
    sourceEnded_ = true;
    readError_ = read.error;
    if (answer_ != nullptr) answer_ = last_;
    return false;
  }
  next_ = buffer_.data();
  last_ = next_ + read.size;
  if (answer_ != nullptr) answer_ = next_;
  ++sourceReads_;
  lastReadEndedLine_ = last_[-1] == '\n';
  return true;
}

// The buffer is used up, so all of the answer in it has been consumed: no blank among it.
void ConsoleInput::holdAnswer() {
  const std::size_t size =
      std::min(static_cast<std::size_t>(last_ - answer_), held_.size() - heldSize_);
  std::memcpy(held_.data() + heldSize_, answer_, size);
  heldSize_ += size;
}

AnswerStart ConsoleInput::answerStart() const {
  AnswerStart start;
  if (answer_ == nullptr) return start;
  const auto keep = [&start](char c) {
    if (start.size == AnswerStart::room) {
      start.cut = true;
      return false;
    }
    start.bytes[start.size++] = c;
    return true;
  };
  for (std::size_t i = 0; i < heldSize_; ++i) {
    if (!keep(held_[i])) return start;
  }
  for (const char* c = answer_; c != last_ && !isBlank(static_cast<unsigned char>(*c)); ++c) {
    if (!keep(*c)) return start;
  }
  return start;
}

void ConsoleInput::giveBackUnread() {
  if (next_ != last_) source_.giveBack(static_cast<std::size_t>(last_ - next_));
  next_ = last_;
}

bool ConsoleInput::beginRead() {
  answer_ = nullptr;
  heldSize_ = 0;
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
  answer_ = next_;
  return true;
}

}  // namespace vorla
