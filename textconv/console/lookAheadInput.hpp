// The console's input as the answers' readers take it: characters consumed one at a time with
// one character of look-ahead, so a read never waits for more input than it needs, and two
// flags, failed and atEnd, that only ever become set; once either is set, every read does
// nothing.
#pragma once

#include <array>
#include <cstddef>

#include "textconv/console/answerCharacters.hpp"
#include "textconv/console/consoleOutput.hpp"
#include "textconv/contract/precondition.hpp"

namespace vorla {

// What one read from an input source came to: size bytes; or, with size 0, the end of the
// input when error is 0, else the errno value of the read's failure.
struct SourceRead {
  std::size_t size = 0;
  int error = 0;
};

class InputSource {
 public:
  virtual ~InputSource() = default;
  // Reads at most capacity bytes, waiting only until some are there.
  virtual SourceRead read(char* buffer, std::size_t capacity) = 0;
  // Whether a read now would find input there and not wait for it: on a terminal, a line typed
  // ahead. False where the source does not tell, as for a read that may wait.
  [[nodiscard]] virtual bool inputWaiting() const { return false; }
  // Takes back the last count bytes read, where the source can (a file that can seek), so that
  // whoever reads it next gets them; elsewhere they are gone.
  virtual void giveBack(std::size_t count) { static_cast<void>(count); }
};

// The first bytes of an answer as they were read, up to the blank after it: what a message
// quotes of an answer that could not be used.
struct AnswerStart {
  static constexpr std::size_t room = 40;
  std::array<char, room> bytes{};
  std::size_t size = 0;  // 0 where the read found no answer
  bool cut = false;      // the answer goes on beyond these bytes
};

class ConsoleInput {
 public:
  static constexpr int end = -1;

  // Every read first flushes output, so that a prompt is on the screen before the read waits.
  ConsoleInput(InputSource& source, ConsoleOutput& output) : source_(source), output_(output) {}
  ConsoleInput(const ConsoleInput&) = delete;
  ConsoleInput& operator=(const ConsoleInput&) = delete;

  [[nodiscard]] bool failed() const { return failed_; }
  [[nodiscard]] bool atEnd() const { return atEnd_; }
  // The errno value of a read of the source that failed, 0 while none has. A failed read ends
  // the input as its end does; this tells the two apart.
  [[nodiscard]] int readError() const { return readError_; }

  // The answer that the last read began with, its bytes consumed or not, as far as the input
  // has already brought them: this never waits for more input. Empty where that read found no
  // answer, having met the end, or done nothing.
  [[nodiscard]] AnswerStart answerStart() const;

  // How many reads of the source have brought bytes, and whether the last of them ended in a
  // line feed: on a terminal, whether the line typed last ended with Enter.
  [[nodiscard]] std::size_t sourceReads() const { return sourceReads_; }
  [[nodiscard]] bool lastReadEndedLine() const { return lastReadEndedLine_; }
  // How many reads of the source may have waited for input: those begun with none there that
  // the source told of. Reads that all found their input waiting took only what was typed
  // before they began.
  [[nodiscard]] std::size_t waitingReads() const { return waitingReads_; }
  // Asks the source, before a prompt goes out, whether input is waiting, and tells the next read
  // of the source so, whatever the buffer still holds (the line feed after the last answer,
  // often): a line waiting before the prompt was typed, and echoed, ahead of it, and a reply
  // typed once the prompt shows, however fast, is not taken for one typed ahead. On a terminal
  // the prompt shows as it is written, before the read that flushes it begins.
  void noteInputWaiting();

  // What every read does first: nothing when a flag is set; otherwise flush the output and
  // skip blanks, setting both flags at the end of input. True when a non-blank is next.
  bool beginRead();

  // The next character as an unsigned byte value, or end. Once the end has been met, the
  // input stays at its end.
  int peek() {
    if (next_ == last_ && !refill()) return end;
    return static_cast<unsigned char>(*next_);
  }
  // Only after peek returned a character.
  void consume() {
    VORLA_PRECONDITION(next_ != last_);
    ++next_;
  }

  // What was read from the source but not consumed, the look-ahead included, goes back to it,
  // so that the input is left just after the last character consumed.
  void giveBackUnread();

  void setFailed() { failed_ = true; }
  void setAtEnd() { atEnd_ = true; }

 private:
  static constexpr std::size_t capacity = 64 * 1024;

  bool refill();
  void holdAnswer();

  InputSource& source_;
  ConsoleOutput& output_;
  bool failed_ = false;
  bool atEnd_ = false;
  bool sourceEnded_ = false;
  int readError_ = 0;
  std::size_t sourceReads_ = 0;
  bool lastReadEndedLine_ = false;
  std::size_t waitingReads_ = 0;
  // What noteInputWaiting found, for the next read of the source.
  bool waitingTold_ = false;
  bool waitingBeforePrompt_ = false;
  const char* next_ = nullptr;
  const char* last_ = nullptr;
  // Where the last read's answer goes on in the buffer: its start, or the buffer's, once it has
  // run on into a new one; null where that read found no answer. Its first bytes from buffers
  // read before are held, one more than an AnswerStart takes, to tell whether it goes on.
  const char* answer_ = nullptr;
  std::array<char, AnswerStart::room + 1> held_;
  std::size_t heldSize_ = 0;
  std::array<char, capacity> buffer_;
};

}  // namespace vorla
