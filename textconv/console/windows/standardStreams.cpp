// The standard streams on Windows: their handles, read and written with the system's own
// calls, so that the C library's text mode (which would turn "\n" into "\r\n" and end the input
// at a Ctrl-Z byte) never sees the bytes. Through pipes and files the bytes go as they are, as
// on every other system, but for a byte order mark at the start of the input, as Windows'
// editors and shells write one: UTF-8's is skipped, and UTF-16 is read as its UTF-8. A console
// is read in its line mode (the console echoes and edits the line) and written in UTF-16, so
// that neither depends on its code pages.
#include "textconv/console/standardStreams.hpp"

#include <io.h>
#include <windows.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <string_view>

#include "textconv/console/windows/consoleHandle.hpp"
#include "textconv/console/windows/wideText.hpp"
#include "textconv/contract/precondition.hpp"

namespace vorla {
namespace {

HANDLE handleOf(int descriptor) {
  return reinterpret_cast<HANDLE>(::_get_osfhandle(descriptor));
}

// The errno value whose text says what went wrong, as the same failure says on Linux.
int errnoOf(DWORD error) {
  switch (error) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return ENOSPC;
    case ERROR_BROKEN_PIPE:
    case ERROR_NO_DATA:  // the pipe's reading end is closed (wine: not connected)
    case ERROR_PIPE_NOT_CONNECTED:
      return EPIPE;
    case ERROR_INVALID_HANDLE:
    case ERROR_ACCESS_DENIED:  // not open for writing
      return EBADF;
    default:
      return EIO;
  }
}

// UTF-16 units a console read or write handles at a time.
constexpr std::size_t pieceUnits = 4096;

// Reads what a pipe or a file has, up to capacity bytes. A pipe whose writer has gone fails with
// ERROR_BROKEN_PIPE: that is the end of the input; any other failure is a read error.
SourceRead readFrom(HANDLE handle, char* buffer, std::size_t capacity) {
  DWORD size = 0;
  const DWORD most = static_cast<DWORD>(std::min<std::size_t>(capacity, 1 << 30));
  if (::ReadFile(handle, buffer, most, &size, nullptr) != 0) return {size, 0};
  const DWORD error = ::GetLastError();
  if (error == ERROR_BROKEN_PIPE || error == ERROR_HANDLE_EOF) return {};
  return {0, errnoOf(error)};
}

class HandleInput final : public InputSource {
 public:
  explicit HandleInput(int descriptor);
  SourceRead read(char* buffer, std::size_t capacity) override;
  void giveBack(std::size_t count) override;

 private:
  // A pipe's or a file's bytes, after a byte order mark, if any.
  SourceRead readStored(char* buffer, std::size_t capacity);
  SourceRead readWide(char* buffer, std::size_t capacity);

  HANDLE handle_;
  bool console_;
  TypedTextDecoder typed_;
  ByteOrderMark mark_ = ByteOrderMark::undecided;
  WideFileDecoder wide_;
};

class HandleOutput final : public OutputSink {
 public:
  explicit HandleOutput(int descriptor);
  int write(const char* data, std::size_t size) override;

 private:
  HANDLE handle_;
  bool console_;
  ShownTextEncoder shown_;
};

}  // namespace

HandleInput::HandleInput(int descriptor)
    : handle_(handleOf(descriptor)), console_(isConsole(handle_)) {}

SourceRead HandleInput::read(char* buffer, std::size_t capacity) {
  if (!console_) return readStored(buffer, capacity);
  // The console holds the rest of a line that did not fit; a read that gives only a held-back
  // half of a pair or "\r" reads on, which never waits within a line. The console input's
  // buffer holds far more than the few bytes of one unit.
  const std::size_t units = std::min(pieceUnits, capacity / 3 - 1);
  while (!typed_.ended()) {
    wchar_t wide[pieceUnits];
    DWORD size = 0;
    if (::ReadConsoleW(handle_, wide, static_cast<DWORD>(units), &size, nullptr) == 0 ||
        size == 0) {
      return {typed_.finish(buffer), 0};
    }
    char16_t read[pieceUnits];
    std::copy(wide, wide + size, read);
    const std::size_t bytes = typed_.decode({read, size}, buffer);
    if (bytes != 0) return {bytes, 0};
  }
  return {};
}

// The first read takes no more than the longest mark, to tell whether one is there and which; a
// pipe may hand out its bytes one at a time.
SourceRead HandleInput::readStored(char* buffer, std::size_t capacity) {
  VORLA_PRECONDITION(capacity >= WideFileDecoder::mostBytes(longestByteOrderMark));
  if (mark_ == ByteOrderMark::undecided) {
    std::size_t first = 0;
    do {
      const SourceRead read = readFrom(handle_, buffer + first, longestByteOrderMark - first);
      if (read.error != 0) return read;
      first += read.size;
      mark_ = byteOrderMarkOf({buffer, first}, read.size != 0);
    } while (mark_ == ByteOrderMark::undecided);
    // What came after the mark: UTF-8 as it is, or at most one byte of UTF-16, held back.
    const std::string_view after(buffer + sizeOf(mark_), first - sizeOf(mark_));
    std::size_t size = after.size();
    if (mark_ == ByteOrderMark::utf16) {
      size = wide_.decode(after, buffer);
    } else {
      std::memmove(buffer, after.data(), after.size());
    }
    if (size != 0) return {size, 0};
  }
  if (mark_ == ByteOrderMark::utf16) return readWide(buffer, capacity);
  return readFrom(handle_, buffer, capacity);
}

// UTF-16 in pieces whose UTF-8 fits the buffer; a piece that completes no character reads on.
SourceRead HandleInput::readWide(char* buffer, std::size_t capacity) {
  std::array<char, 16 * 1024> wide;
  const std::size_t most = std::min(wide.size(), 2 * ((capacity - 3) / 3) - 1);
  for (;;) {
    const SourceRead read = readFrom(handle_, wide.data(), most);
    if (read.error != 0) return read;
    if (read.size == 0) return {wide_.finish(buffer), 0};
    const std::size_t decoded = wide_.decode({wide.data(), read.size}, buffer);
    if (decoded != 0) return {decoded, 0};
  }
}

void HandleInput::giveBack(std::size_t count) {
  // Only a file on disk can seek; pipes and consoles keep the bytes read, and so does UTF-16
  // text, whose bytes are not the ones the dialogue read.
  if (console_ || mark_ == ByteOrderMark::utf16 || ::GetFileType(handle_) != FILE_TYPE_DISK) {
    return;
  }
  LARGE_INTEGER back;
  back.QuadPart = -static_cast<LONGLONG>(count);
  static_cast<void>(::SetFilePointerEx(handle_, back, nullptr, FILE_CURRENT));
}

HandleOutput::HandleOutput(int descriptor)
    : handle_(handleOf(descriptor)), console_(isConsole(handle_)) {}

int HandleOutput::write(const char* data, std::size_t size) {
  if (!console_) {
    while (size != 0) {
      DWORD written = 0;
      const DWORD most = static_cast<DWORD>(std::min<std::size_t>(size, 1 << 30));
      if (::WriteFile(handle_, data, most, &written, nullptr) == 0) {
        return errnoOf(::GetLastError());
      }
      data += written;
      size -= written;
    }
    return 0;
  }
  // In pieces, each at most pieceUnits units once encoded.
  constexpr std::size_t pieceBytes = pieceUnits - ShownTextEncoder::mostUnits(0);
  while (size != 0) {
    const std::size_t piece = std::min(size, pieceBytes);
    char16_t units[pieceUnits];
    const std::size_t count = shown_.encode({data, piece}, units);
    wchar_t wide[pieceUnits];
    std::copy(units, units + count, wide);
    for (std::size_t done = 0; done < count;) {
      DWORD written = 0;
      if (::WriteConsoleW(handle_, wide + done, static_cast<DWORD>(count - done), &written,
                          nullptr) == 0) {
        return errnoOf(::GetLastError());
      }
      if (written == 0) return EIO;
      done += written;
    }
    data += piece;
    size -= piece;
  }
  return 0;
}

StandardStreams::StandardStreams()
    : input_(std::make_unique<HandleInput>(descriptorOf(StandardStream::input))),
      output_(std::make_unique<HandleOutput>(descriptorOf(StandardStream::output))),
      error_(std::make_unique<HandleOutput>(descriptorOf(StandardStream::error))) {}

bool StandardStreams::isTerminal(StandardStream stream) const {
  return isConsole(handleOf(descriptorOf(stream)));
}

Showing StandardStreams::showing(StandardStream stream) const {
  return isTerminal(stream) ? Showing::inTimelyBlocks : Showing::inBlocks;
}

}  // namespace vorla
