// The shape of a UTF-8 sequence, as the console's conversions and the messages that quote an
// answer tell valid text from bytes that are none.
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

}  // namespace vorla
