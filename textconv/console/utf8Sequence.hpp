// What is UTF-8 and what is not, for all that tells the two apart: the word reader, which
// splits no character where it cuts a word; the Windows console, which shows each character as
// itself; and the messages, which quote each as it was typed.
#pragma once

#include <cstddef>

namespace vorla {

// How a UTF-8 sequence starts: its length (0 for a byte that starts none) and the range its
// second byte must lie in, which leaves out overlong forms, the surrogates and whatever lies
// beyond U+10FFFF.
struct SequenceStart {
  std::size_t length;
  unsigned char low;
  unsigned char high;
};

constexpr SequenceStart sequenceStart(unsigned char byte) {
  if (byte < 0x80) return {1, 0, 0};
  if (byte < 0xC2) return {0, 0, 0};
  if (byte < 0xE0) return {2, 0x80, 0xBF};
  if (byte == 0xE0) return {3, 0xA0, 0xBF};
  if (byte == 0xED) return {3, 0x80, 0x9F};
  if (byte < 0xF0) return {3, 0x80, 0xBF};
  if (byte == 0xF0) return {4, 0x90, 0xBF};
  if (byte < 0xF4) return {4, 0x80, 0xBF};
  if (byte == 0xF4) return {4, 0x80, 0x8F};
  return {0, 0, 0};
}

// Whether byte can stand at position (1 to length - 1) of the sequence that start begins.
constexpr bool continuesSequence(const SequenceStart& start, std::size_t position,
                                 unsigned char byte) {
  return byte >= (position == 1 ? start.low : 0x80) && byte <= (position == 1 ? start.high : 0xBF);
}

// The sequence at the front of the size bytes byteAt(0), byteAt(1), ...: its character and the
// bytes it takes where all of it is there and valid; otherwise the bytes of its longest valid
// start (at least one), and whether the first byte starts a sequence at all.
struct Utf8Character {
  char32_t value = 0;
  std::size_t length = 0;
  bool complete = false;
  bool startsSequence = false;
};

template <typename ByteAt>
constexpr Utf8Character decodeUtf8(ByteAt byteAt, std::size_t size) {
  const unsigned char first = byteAt(std::size_t{0});
  const SequenceStart start = sequenceStart(first);
  // The lead byte's own bits: all of an ASCII byte, fewer the longer its sequence.
  const unsigned lead = start.length == 1 ? first : first & (0x7Fu >> start.length);
  Utf8Character character{lead, 1, false, start.length != 0};
  while (character.length < start.length && character.length < size &&
         continuesSequence(start, character.length, byteAt(character.length))) {
    character.value = character.value << 6 | (byteAt(character.length) & 0x3F);
    ++character.length;
  }
  character.complete = start.length != 0 && character.length == start.length;
  return character;
}

}  // namespace vorla
