// The standard streams in the web page: the page's terminal in place of the process's
// descriptors. The page hands over what was typed a line at a time, once Enter is pressed, and
// shows standard output and standard error as they are written, each a stream of its own; it
// keeps standard output's bytes, and only those, for the saved chart. While the page waits for
// a line, or for the terminal to catch up with the output, it keeps the program suspended (web/
// builds the program so that these two calls can wait), so the page goes on answering meanwhile.
#include "textconv/console/standardStreams.hpp"

#include <cstddef>

// What the page provides, for a descriptor of the program's (0 standard input, 1 standard
// output, 2 standard error). read waits until a line has been typed and returns at most
// capacity of its bytes, 0 at the end of the input; write takes all the bytes and returns 0, or
// the errno value of a failure.
extern "C" __attribute__((import_module("page"), import_name("read"))) std::size_t pageRead(
    int descriptor, char* buffer, std::size_t capacity);
extern "C" __attribute__((import_module("page"), import_name("write"))) int pageWrite(
    int descriptor, const char* data, std::size_t size);

namespace vorla {
namespace {

// Lines typed into the page cannot be given back: nobody reads them after the program.
class PageInput final : public InputSource {
 public:
  explicit PageInput(int descriptor) : descriptor_(descriptor) {}

  SourceRead read(char* buffer, std::size_t capacity) override {
    return {pageRead(descriptor_, buffer, capacity), 0};
  }

 private:
  int descriptor_;
};

class PageOutput final : public OutputSink {
 public:
  explicit PageOutput(int descriptor) : descriptor_(descriptor) {}

  int write(const char* data, std::size_t size) override {
    return pageWrite(descriptor_, data, size);
  }

 private:
  int descriptor_;
};

}  // namespace

StandardStreams::StandardStreams()
    : input_(std::make_unique<PageInput>(descriptorOf(StandardStream::input))),
      output_(std::make_unique<PageOutput>(descriptorOf(StandardStream::output))),
      error_(std::make_unique<PageOutput>(descriptorOf(StandardStream::error))) {}

// The page, not the program, is the terminal here. It keeps standard output's bytes as the chart
// to save, the very bytes a file or a pipe would get, and shows them as they come; so the program
// writes as into a file, in large blocks (every read still shows the prompt first), and leaves
// it to the page to put a message on standard error on a line of its own.
bool StandardStreams::isTerminal(StandardStream stream) const {
  static_cast<void>(stream);
  return false;
}

Showing StandardStreams::showing(StandardStream stream) const {
  static_cast<void>(stream);
  return Showing::inBlocks;
}

}  // namespace vorla
