// The console as the process's standard input and output, given by their file descriptors:
// the descriptors themselves on POSIX systems (fileConsole.cpp). On Windows (windowsConsole.cpp)
// their handles carry the bytes unchanged through pipes and files, and a console is read and
// written through its own calls, in UTF-16, so that UTF-8 text shows and types as itself.
#pragma once

#include "textconv/console/consoleOutput.hpp"
#include "textconv/console/lookAheadInput.hpp"
#ifdef _WIN32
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
  void* handle_;
  bool console_;
  TypedTextDecoder typed_;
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

// Whether a person watches the descriptor's output: a terminal, or a Windows console.
bool isTerminal(int descriptor);

// Readies the standard descriptors for the program's bytes: on Windows, binary mode, so that
// the C library's own writes to them (error messages) change no "\n" into "\r\n".
void prepareStandardStreams();

}  // namespace vorla
