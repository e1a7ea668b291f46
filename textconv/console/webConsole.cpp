// The console in the web page: the page's terminal in place of the process's descriptors. The
// page hands over what was typed a line at a time, once Enter is pressed, and shows standard
// output and standard error as they are written, each a stream of its own; it keeps standard
// output's bytes, and only those, for the saved chart. While the page waits for a line, or for
// the terminal to catch up with the output, it keeps the program suspended (web/ builds the
// program so that these two calls can wait), so the page goes on answering meanwhile.
#include <cstddef>

#include "textconv/console/fileConsole.hpp"

// What the page provides, for a descriptor of the program's (0 standard input, 1 standard
// output, 2 standard error). read waits until a line has been typed and returns at most
// capacity of its bytes, 0 at the end of the input; write takes all the bytes and returns 0, or
// the errno value of a failure.
extern "C" __attribute__((import_module("page"), import_name("read"))) std::size_t pageRead(
    int descriptor, char* buffer, std::size_t capacity);
extern "C" __attribute__((import_module("page"), import_name("write"))) int pageWrite(
    int descriptor, const char* data, std::size_t size);

namespace vorla {

FileInput::FileInput(int descriptor) : descriptor_(descriptor) {}

SourceRead FileInput::read(char* buffer, std::size_t capacity) {
  return {pageRead(descriptor_, buffer, capacity), 0};
}

// Lines typed into the page cannot be given back: nobody reads them after the program.
void FileInput::giveBack(std::size_t count) {
  static_cast<void>(count);
}

FileOutput::FileOutput(int descriptor) : descriptor_(descriptor) {}

int FileOutput::write(const char* data, std::size_t size) {
  return pageWrite(descriptor_, data, size);
}

// The page, not the program, is the terminal here. It keeps standard output's bytes as the chart
// to save, the very bytes a file or a pipe would get, and shows them as they come; so the program
// writes as into a file, in large blocks (every read still shows the prompt first), and leaves
// it to the page to put a message on standard error on a line of its own.
bool isTerminal(int descriptor) {
  static_cast<void>(descriptor);
  return false;
}

Showing showingFor(int descriptor) {
  static_cast<void>(descriptor);
  return Showing::inBlocks;
}

// The page is its own window, and keeps the text once the program has ended.
OwnConsoleWindow::OwnConsoleWindow() = default;

int OwnConsoleWindow::keepOpen(int status) const {
  return status;
}

// The page takes the bytes as they are.
void prepareStandardStreams() {}

}  // namespace vorla
