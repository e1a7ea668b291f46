#include "textconv/console/fileConsole.hpp"

#include <unistd.h>

#include <cerrno>

namespace vorla {

FileInput::FileInput(int descriptor) : descriptor_(descriptor) {}

SourceRead FileInput::read(char* buffer, std::size_t capacity) {
  for (;;) {
    const ssize_t size = ::read(descriptor_, buffer, capacity);
    if (size >= 0) return {static_cast<std::size_t>(size), 0};
    if (errno != EINTR) return {0, errno};
  }
}

void FileInput::giveBack(std::size_t count) {
  // A pipe or a terminal cannot seek: there the bytes stay read, as they must.
  static_cast<void>(::lseek(descriptor_, -static_cast<off_t>(count), SEEK_CUR));
}

FileOutput::FileOutput(int descriptor) : descriptor_(descriptor) {}

int FileOutput::write(const char* data, std::size_t size) {
  while (size != 0) {
    const ssize_t written = ::write(descriptor_, data, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    data += written;
    size -= static_cast<std::size_t>(written);
  }
  return 0;
}

bool isTerminal(int descriptor) {
  return ::isatty(descriptor) == 1;
}

Showing showingFor(int descriptor) {
  return isTerminal(descriptor) ? Showing::eachWrite : Showing::inBlocks;
}

// A terminal belongs to whoever opened it, and stays when the program ends.
OwnConsoleWindow::OwnConsoleWindow() = default;

int OwnConsoleWindow::keepOpen(int status) const {
  return status;
}

// POSIX descriptors carry bytes as they are.
void prepareStandardStreams() {}

}  // namespace vorla
