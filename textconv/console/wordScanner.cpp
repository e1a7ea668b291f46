#include "textconv/console/wordScanner.hpp"

#include <cstddef>
#include <span>

namespace vorla {
namespace {

constexpr bool isContinuationByte(int byte) {
  return (byte & 0xC0) == 0x80;
}

// The length of the UTF-8 sequence a byte starts; 1 for ASCII and for bytes that start none.
constexpr std::size_t sequenceLength(int byte) {
  if (byte >= 0xC0 && byte <= 0xDF) return 2;
  if (byte >= 0xE0 && byte <= 0xEF) return 3;
  if (byte >= 0xF0 && byte <= 0xF7) return 4;
  return 1;
}

// Where a word that no longer fits must end so that no UTF-8 sequence is split: before the
// sequence that the first dropped byte continues, when that sequence began among the last
// three kept bytes. Bytes that are not valid UTF-8 are kept as they are.
std::size_t characterBoundary(std::span<const char> kept, int firstDropped) {
  if (!isContinuationByte(firstDropped)) return kept.size();
  for (std::size_t back = 1; back <= 3 && back <= kept.size(); ++back) {
    const int byte = static_cast<unsigned char>(kept[kept.size() - back]);
    if (isContinuationByte(byte)) continue;
    return sequenceLength(byte) > back ? kept.size() - back : kept.size();
  }
  return kept.size();
}

}  // namespace

void readWord(ConsoleInput& input, std::span<char> buffer) {
  VORLA_PRECONDITION(!buffer.empty());
  std::size_t length = 0;
  if (input.beginRead()) {
    const std::size_t room = buffer.size() - 1;
    bool cut = false;
    int c = input.peek();
    for (; c != ConsoleInput::end && !isBlank(c); c = input.peek()) {
      // The rest of a word that does not fit is consumed, never held.
      if (!cut && length < room) {
        buffer[length++] = static_cast<char>(c);
      } else if (!cut) {
        length = characterBoundary(buffer.first(length), c);
        cut = true;
      }
      input.consume();
    }
    if (c == ConsoleInput::end) input.setAtEnd();
  }
  buffer[length] = '\0';
}

}  // namespace vorla
