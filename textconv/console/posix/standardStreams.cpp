// The standard streams on POSIX systems: the descriptors themselves, which carry the bytes as
// they are.
#include "textconv/console/standardStreams.hpp"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace vorla {
namespace {

class DescriptorInput final : public InputSource {
 public:
  explicit DescriptorInput(int descriptor)
      : descriptor_(descriptor), terminal_(::isatty(descriptor) == 1) {}

  SourceRead read(char* buffer, std::size_t capacity) override {
    // A signal that arrives before any byte makes the call fail with EINTR. Returning that would
    // end the input for good, since ConsoleInput takes size 0 as its end, so the read is tried
    // again.
    for (;;) {
      const ssize_t size = ::read(descriptor_, buffer, capacity);
      if (size >= 0) return {static_cast<std::size_t>(size), 0};
      if (errno != EINTR) return {0, errno};
    }
  }

  // Asked of a terminal alone, where what was typed ahead shows before a prompt; in its line
  // mode, only a whole line typed ahead is there to read. A pipe or a file costs no call.
  [[nodiscard]] bool inputWaiting() const override {
    if (!terminal_) return false;
    pollfd input{descriptor_, POLLIN, 0};
    return ::poll(&input, 1, 0) == 1 && (input.revents & POLLIN) != 0;
  }

  void giveBack(std::size_t count) override {
    // A pipe or a terminal cannot seek: there the bytes stay read, as they must.
    static_cast<void>(::lseek(descriptor_, -static_cast<off_t>(count), SEEK_CUR));
  }

 private:
  int descriptor_;
  bool terminal_;
};

class DescriptorOutput final : public OutputSink {
 public:
  explicit DescriptorOutput(int descriptor) : descriptor_(descriptor) {}

  int write(const char* data, std::size_t size) override {
    // The system may take fewer bytes than offered: if 4096 of 65536 go out, the next round starts
    // at the remaining 61440.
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

 private:
  int descriptor_;
};

}  // namespace

StandardStreams::StandardStreams()
    : input_(std::make_unique<DescriptorInput>(descriptorOf(StandardStream::input))),
      output_(std::make_unique<DescriptorOutput>(descriptorOf(StandardStream::output))),
      error_(std::make_unique<DescriptorOutput>(descriptorOf(StandardStream::error))) {}

bool StandardStreams::isTerminal(StandardStream stream) const {
  return ::isatty(descriptorOf(stream)) == 1;
}

// A descriptor that isatty cannot examine counts as no terminal, so its output goes in blocks.
Showing StandardStreams::showing(StandardStream stream) const {
  return isTerminal(stream) ? Showing::eachWrite : Showing::inBlocks;
}

}  // namespace vorla
