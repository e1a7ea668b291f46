// The console as the process's own file descriptors.
#pragma once

#include "textconv/consoleInput.hpp"
#include "textconv/consoleOutput.hpp"

namespace vorla {

// Adapts a descriptor supplied by the caller to the console's input interface; only the number is
// kept, so destroying the object does not close it.
class FileInput final : public InputSource {
 public:
  explicit FileInput(int descriptor) : descriptor_(descriptor) {}
  std::size_t read(char* buffer, std::size_t capacity) override;
  void giveBack(std::size_t count) override;

 private:
  int descriptor_;
};

class FileOutput final : public OutputSink {
 public:
  // Explicit, so that a plain int never converts silently into a sink.
  explicit FileOutput(int descriptor) : descriptor_(descriptor) {}
  int write(const char* data, std::size_t size) override;

 private:
  int descriptor_;
};

bool isTerminal(int descriptor);

}  // namespace vorla
