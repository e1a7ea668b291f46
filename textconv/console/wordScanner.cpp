#include "textconv/console/wordScanner.hpp"

#include <array>
#include <cstddef>
#include <span>

#include "textconv/console/utf8Sequence.hpp"

namespace vorla {
namespace {

// The first bytes of a word that did not fit: enough to finish any character begun among the
// bytes kept.
struct DroppedStart {
  std::array<unsigned char, 3> bytes{};
  std::size_t size = 0;
};

// Where a word that no longer fits must end so that no UTF-8 character is split: before the
// character that begins among the last three kept bytes and ends among the dropped ones. Bytes
// that are not UTF-8, a sequence cut short among them, are kept as they are.
std::size_t characterBoundary(std::span<const char> kept, const DroppedStart& dropped) {
  for (std::size_t back = 1; back <= 3 && back <= kept.size(); ++back) {
    const std::size_t start = kept.size() - back;
    const auto byteAt = [&](std::size_t i) {
      return i < back ? static_cast<unsigned char>(kept[start + i]) : dropped.bytes[i - back];
    };
    const Utf8Character character = decodeUtf8(byteAt, back + dropped.size);
    if (character.complete && character.length > back) return start;
  }
  return kept.size();
}

}  // namespace

void readWord(ConsoleInput& input, std::span<char> buffer) {
  VORLA_PRECONDITION(!buffer.empty());
  std::size_t length = 0;
  if (input.beginRead()) {
    const std::size_t room = buffer.size() - 1;
    DroppedStart dropped;
    int c = input.peek();
    for (; c != ConsoleInput::end && !isBlank(c); c = input.peek()) {
      // The rest of a word that does not fit is consumed, never held.
      if (length < room) {
        buffer[length++] = static_cast<char>(c);
      } else if (dropped.size < dropped.bytes.size()) {
        dropped.bytes[dropped.size++] = static_cast<unsigned char>(c);
      }
      input.consume();
    }
    if (dropped.size != 0) length = characterBoundary(buffer.first(length), dropped);
    if (c == ConsoleInput::end) input.setAtEnd();
  }
  buffer[length] = '\0';
}

}  // namespace vorla
