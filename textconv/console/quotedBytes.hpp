// Bytes that a person typed or passed, quoted for a message on a terminal so that every one of
// them can be told and none acts on the terminal: the answers that the dialogue's messages name,
// and the arguments that vorla and vorla-window refuse.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "textconv/console/utf8Sequence.hpp"

namespace vorla {

namespace detail {

inline void appendEscaped(std::string& text, unsigned char byte) {
  constexpr char digits[] = "0123456789ABCDEF";
  text += "\\x";
  text += digits[byte >> 4];
  text += digits[byte & 0xF];
}

// Control characters would act on the terminal instead of showing: C0, DEL and C1.
constexpr bool isControl(char32_t character) {
  return character < 0x20 || (character >= 0x7F && character < 0xA0);
}

}  // namespace detail

// The bytes between single quotes, their characters shown as themselves where they are UTF-8
// and not control characters, every other byte as \xHH; a backslash and a quote are escaped, so
// that the text says exactly which bytes they were. Bytes that were cut from a longer text
// (cut) are followed by "...", a character that the cut split dropped.
inline std::string quotedBytes(std::string_view bytes, bool cut = false) {
  using detail::appendEscaped;
  std::string text = "'";
  const auto byteAt = [bytes](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
  std::size_t at = 0;
  while (at < bytes.size()) {
    const Utf8Character character =
        decodeUtf8([&](std::size_t i) { return byteAt(at + i); }, bytes.size() - at);
    if (!character.complete) {
      // A character that the cut split is dropped; any other broken sequence shows its bytes.
      if (cut && character.startsSequence && at + character.length == bytes.size()) break;
      appendEscaped(text, byteAt(at));
      ++at;
      continue;
    }
    if (detail::isControl(character.value)) {
      for (std::size_t i = 0; i < character.length; ++i) appendEscaped(text, byteAt(at + i));
    } else {
      if (character.value == '\\' || character.value == '\'') text += '\\';
      text.append(bytes.substr(at, character.length));
    }
    at += character.length;
  }
  text += '\'';
  if (cut) text += "...";
  return text;
}

}  // namespace vorla
