// The console on Windows: the standard descriptors' handles, read and written with the system's
// own calls, so that the C library's text mode (which would turn "\n" into "\r\n" and end the
// input at a Ctrl-Z byte) never sees the bytes. Through pipes and files the bytes go as they
// are, as on every other system. A console is read in its line mode (the console echoes and
// edits the line) and written in UTF-16, so that neither depends on its code pages.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "textconv/console/fileConsole.hpp"

namespace vorla {
namespace {

HANDLE handleOf(int descriptor) {
  return reinterpret_cast<HANDLE>(::_get_osfhandle(descriptor));
}

bool isConsole(HANDLE handle) {
  DWORD mode;
  return ::GetConsoleMode(handle, &mode) != 0;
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

}  // namespace

FileInput::FileInput(int descriptor)
    : handle_(handleOf(descriptor)), console_(isConsole(handle_)) {}

SourceRead FileInput::read(char* buffer, std::size_t capacity) {
  if (!console_) {
    DWORD size = 0;
    const DWORD most = static_cast<DWORD>(std::min<std::size_t>(capacity, 1 << 30));
    if (::ReadFile(handle_, buffer, most, &size, nullptr) != 0) return {size, 0};
    // A pipe whose writer has gone fails with ERROR_BROKEN_PIPE: the end of the input.
    const DWORD error = ::GetLastError();
    if (error == ERROR_BROKEN_PIPE || error == ERROR_HANDLE_EOF) return {};
    return {0, errnoOf(error)};
  }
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

void FileInput::giveBack(std::size_t count) {
  // Only a file on disk can seek; pipes and consoles keep the bytes read.
  if (console_ || ::GetFileType(handle_) != FILE_TYPE_DISK) return;
  LARGE_INTEGER back;
  back.QuadPart = -static_cast<LONGLONG>(count);
  static_cast<void>(::SetFilePointerEx(handle_, back, nullptr, FILE_CURRENT));
}

FileOutput::FileOutput(int descriptor)
    : handle_(handleOf(descriptor)), console_(isConsole(handle_)) {}

int FileOutput::write(const char* data, std::size_t size) {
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

bool isTerminal(int descriptor) {
  return isConsole(handleOf(descriptor));
}

void prepareStandardStreams() {
  for (std::FILE* stream : {stdin, stdout, stderr}) {
    static_cast<void>(::_setmode(::_fileno(stream), _O_BINARY));
  }
}

}  // namespace vorla
