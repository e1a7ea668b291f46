// The console as the process's standard input and output, given by their file descriptors:
// the descriptors themselves on POSIX systems (fileConsole.cpp). On Windows (windowsConsole.cpp)
// their handles carry the bytes unchanged through pipes and files, but for the byte order mark
// that Windows' editors and shells may begin a text with (UTF-16 text is read as its UTF-8),
// and a console is read and written through its own calls, in UTF-16, so that UTF-8 text shows
// and types as itself. In the web page (webConsole.cpp) they are the page's terminal.
#pragma once

#include "textconv/console/consoleOutput.hpp"
#include "textconv/console/lookAheadInput.hpp"
#ifdef _WIN32
#include <string>

#include "textconv/console/wideText.hpp"
#endif

namespace vorla {

class FileInput final : public InputSource {
 public:
  explicit FileInput(int descriptor);
  SourceRead read(char* buffer, std::size_t capacity) override;
  void giveBack(std::size_t count) override;

 private:
#ifdef _WIN32
  // A pipe's or a file's bytes, after a byte order mark, if any.
  SourceRead readStored(char* buffer, std::size_t capacity);
  SourceRead readWide(char* buffer, std::size_t capacity);

  void* handle_;
  bool console_;
  TypedTextDecoder typed_;
  ByteOrderMark mark_ = ByteOrderMark::undecided;
  WideFileDecoder wide_;
#else
  int descriptor_;
#endif
};

class FileOutput final : public OutputSink {
 public:
  explicit FileOutput(int descriptor);
  int write(const char* data, std::size_t size) override;

 private:
#ifdef _WIN32
  void* handle_;
  bool console_;
  ShownTextEncoder shown_;
#else
  int descriptor_;
#endif
};

// Whether a person watches the descriptor: a terminal, or a Windows console.
bool isTerminal(int descriptor);

// How the descriptor's output is best shown: each write at once on a terminal, where a person
// watches it; in timely blocks on a Windows console, whose every write costs much; in large
// blocks into pipes and files.
Showing showingFor(int descriptor);

// The console window of a program that has it to itself, as Windows opens one for a program
// started from Explorer, the Start menu or a shortcut: titled with the program's path while the
// program runs, its screen buffer as long as a console's can be (32766 lines), and kept open
// once it is done, titled "(Inactive <path>)", with all its text, until the user closes it.
// A console shared with a shell, standard handles that are not all the console, and every
// system but Windows are left as they are.
class OwnConsoleWindow {
 public:
  // Titles the window and lengthens its buffer, where the program has one to itself.
  OwnConsoleWindow();
  OwnConsoleWindow(const OwnConsoleWindow&) = delete;
  OwnConsoleWindow& operator=(const OwnConsoleWindow&) = delete;

  // Once the program is done, after the last byte it writes: keeps its own window open, keys
  // doing nothing, until the user closes it, which ends the process with status (0 to 255).
  // Returns status where there is no such window, or once its console has gone.
  [[nodiscard]] int keepOpen(int status) const;

 private:
#ifdef _WIN32
  std::wstring path_;  // empty unless the window is the program's own
#endif
};

// Readies the standard descriptors for the program's bytes: on Windows, binary mode, so that
// the C library's own writes to them (error messages) change no "\n" into "\r\n".
void prepareStandardStreams();

}  // namespace vorla
