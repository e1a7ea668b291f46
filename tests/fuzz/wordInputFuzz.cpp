// readWord on arbitrary bytes into buffers of every size: the word kept, the flags and what
// stays unread must agree, and the buffer must never be overrun.
#include <cstdint>
#include <memory>
#include <string>

#include "fuzzCheck.hpp"
#include "support/consoleDoubles.hpp"
#include "textconv/consoleInput.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const std::size_t capacity = 1 + data[0] % 40;
  auto source = vorla::testSupport::ScriptedInput::inChunks(
      {reinterpret_cast<const char*>(data + 2), size - 2}, data[1]);
  vorla::testSupport::CapturedOutput shown(0);
  vorla::ConsoleOutput output(shown, vorla::Showing::inBlocks);
  vorla::ConsoleInput input(source, output);
  const std::string text(reinterpret_cast<const char*>(data + 2), size - 2);

  // Exactly the caller's size, so that the address sanitizer sees any overrun.
  const auto buffer = std::make_unique<char[]>(capacity);
  vorla::readWord(input, {buffer.get(), capacity});
  const std::string rest = vorla::testSupport::unreadRest(input);

  std::size_t start = 0;
  while (start < text.size() && vorla::isBlank(static_cast<unsigned char>(text[start]))) ++start;
  std::size_t end = start;
  while (end < text.size() && !vorla::isBlank(static_cast<unsigned char>(text[end]))) ++end;
  const std::string word = text.substr(start, end - start);

  FUZZ_CHECK(rest == text.substr(end));
  FUZZ_CHECK(input.failed() == word.empty());
  FUZZ_CHECK(input.atEnd() == rest.empty());

  // The kept bytes are the word's start: all of it when it fits, else at most three bytes
  // fewer than fit, and then only to end before a UTF-8 lead byte.
  const std::size_t room = capacity - 1;
  const std::size_t most = word.size() < room ? word.size() : room;
  std::size_t least = most;
  if (word.size() > room) least = most < 3 ? 0 : most - 3;
  bool found = false;
  for (std::size_t kept = least; !found && kept <= most; ++kept) {
    found = buffer[kept] == '\0' && word.compare(0, kept, buffer.get(), kept) == 0 &&
            (kept == most || static_cast<unsigned char>(word[kept]) >= 0xC0);
  }
  FUZZ_CHECK(found);
  return 0;
}
