// The process's standard input, output and error as the console's input and output. Each
// system has a unit of its own that makes them, and the build takes the one of the system it
// builds for: posix/, the descriptors themselves; windows/, a Windows console through its own
// calls in UTF-16, pipes and files through their handles; web/, the web page's terminal.
#pragma once

#include <memory>

#include "textconv/console/consoleOutput.hpp"
#include "textconv/console/lookAheadInput.hpp"

namespace vorla {

enum class StandardStream { input, output, error };

class StandardStreams {
 public:
  // The system's own input and outputs, made by its unit.
  StandardStreams();

  InputSource& input() { return *input_; }
  OutputSink& output() { return *output_; }
  OutputSink& error() { return *error_; }

  // Whether a person watches the stream: a terminal, or a Windows console.
  [[nodiscard]] bool isTerminal(StandardStream stream) const;
  // How output to the stream is best shown: each write at once on a terminal, where a person
  // watches it; in timely blocks on a Windows console, whose every write costs much; in large
  // blocks into pipes and files.
  [[nodiscard]] Showing showing(StandardStream stream) const;

 private:
  std::unique_ptr<InputSource> input_;
  std::unique_ptr<OutputSink> output_;
  std::unique_ptr<OutputSink> error_;
};

// The stream's descriptor, numbered as the C library numbers them on every system.
constexpr int descriptorOf(StandardStream stream) {
  switch (stream) {
    case StandardStream::input:
      return 0;
    case StandardStream::output:
      return 1;
    case StandardStream::error:
      break;
  }
  return 2;
}

}  // namespace vorla
