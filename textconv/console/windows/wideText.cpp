/*
 * Turns UTF-16 into UTF-8 and back, one piece of text at a time. Two decoders and one encoder keep
 * in their members whatever the end of a piece leaves undecided, so an object serves one stream
 * and must be given its pieces in order. The decoders need finish after the last piece, or what
 * they hold is lost. For stored input, byteOrderMarkOf comes first, and sizeOf tells how many
 * bytes to skip before decoding.
 */
#include "textconv/console/windows/wideText.hpp"

#include "textconv/console/utf8Sequence.hpp"

namespace vorla {
namespace {

constexpr char16_t replacement = 0xFFFD;
constexpr char16_t controlZ = 0x1A;

constexpr bool isHighSurrogate(char16_t unit) {
  return unit >= 0xD800 && unit <= 0xDBFF;
}
constexpr bool isLowSurrogate(char16_t unit) {
  return unit >= 0xDC00 && unit <= 0xDFFF;
}

// Writes the character's UTF-8.
char* write(char32_t character, char* out) {
  // Takes one to four bytes of out and does not look for surrogates, so callers replace a lone one
  // first. U+20AC becomes E2 82 AC.
  if (character < 0x80) {
    *out++ = static_cast<char>(character);
  } else if (character < 0x800) {
    *out++ = static_cast<char>(0xC0 | character >> 6);
    *out++ = static_cast<char>(0x80 | (character & 0x3F));
  } else if (character < 0x10000) {
    *out++ = static_cast<char>(0xE0 | character >> 12);
    *out++ = static_cast<char>(0x80 | (character >> 6 & 0x3F));
    *out++ = static_cast<char>(0x80 | (character & 0x3F));
  } else {
    *out++ = static_cast<char>(0xF0 | character >> 18);
    *out++ = static_cast<char>(0x80 | (character >> 12 & 0x3F));
    *out++ = static_cast<char>(0x80 | (character >> 6 & 0x3F));
    *out++ = static_cast<char>(0x80 | (character & 0x3F));
  }
  return out;
}

// Both halves must have been checked already. D83D and DE00 give 0x10000 + 0xF400 + 0x200 =
// U+1F600.
constexpr char32_t pairOf(char16_t high, char16_t low) {
  return 0x10000 + ((char32_t{high} - 0xD800) << 10) + (low - 0xDC00);
}

}  // namespace

// What was held back turned out to be no pair's first half, or no line end.
char* TypedTextDecoder::releaseHeld(char* out) {
  // At most one of the two is held, since decode releases both before it holds another.
  if (heldSurrogate_ != 0) out = write(replacement, out);
  if (heldReturn_) *out++ = '\r';
  heldSurrogate_ = 0;
  heldReturn_ = false;
  return out;
}

std::size_t TypedTextDecoder::decode(std::u16string_view units, char* out) {
  char* next = out;
  for (const char16_t unit : units) {
    if (ended_) break;
    // Must come before releaseHeld, which would turn the waiting half into U+FFFD.
    if (heldSurrogate_ != 0 && isLowSurrogate(unit)) {
      next = write(pairOf(heldSurrogate_, unit), next);
      heldSurrogate_ = 0;
      continue;
    }
    if (heldReturn_ && unit == u'\n') {
      heldReturn_ = false;
      *next++ = '\n';
      // The continue skips the general update below, so the line start is noted here.
      atLineStart_ = true;
      continue;
    }
    next = releaseHeld(next);
    // The first unit of the input counts as a line start too; the units after the Ctrl-Z are
    // dropped.
    if (unit == controlZ && atLineStart_) {
      ended_ = true;
      break;
    }
    atLineStart_ = unit == u'\n';
    if (isHighSurrogate(unit)) {
      heldSurrogate_ = unit;
    } else if (unit == u'\r') {
      heldReturn_ = true;
    } else {
      next = write(isLowSurrogate(unit) ? replacement : unit, next);
    }
  }
  return static_cast<std::size_t>(next - out);
}

std::size_t TypedTextDecoder::finish(char* out) {
  // After a Ctrl-Z nothing is held, and a second finish writes nothing.
  char* const next = ended_ ? out : releaseHeld(out);
  ended_ = true;
  return static_cast<std::size_t>(next - out);
}

std::size_t ShownTextEncoder::encode(std::string_view bytes, char16_t* out) {
  // The bytes held from the last write, then these, as one text.
  const std::size_t total = heldSize_ + bytes.size();
  auto byteAt = [&](std::size_t i) {
    return i < heldSize_ ? held_[i] : static_cast<unsigned char>(bytes[i - heldSize_]);
  };
  char16_t* next = out;
  std::size_t at = 0;
  while (at < total) {
    const Utf8Character character =
        decodeUtf8([&](std::size_t i) { return byteAt(at + i); }, total - at);
    if (character.complete) {
      // U+1F600 becomes D83D DE00; taking off 0x10000 leaves the low ten bits unchanged.
      if (character.value < 0x10000) {
        *next++ = static_cast<char16_t>(character.value);
      } else {
        *next++ = static_cast<char16_t>(0xD800 + ((character.value - 0x10000) >> 10));
        *next++ = static_cast<char16_t>(0xDC00 + (character.value & 0x3FF));
      }
    } else if (character.startsSequence && at + character.length == total) {
      // Cut off by the end of the write: the rest may come with the next one.
      std::array<unsigned char, 3> cut{};
      // Three places are enough, because a fourth byte would complete the longest sequence. E2 82
      // is held here, and AC in the next write makes it one unit, U+20AC.
      for (std::size_t i = 0; i < character.length; ++i) cut[i] = byteAt(at + i);
      held_ = cut;
      heldSize_ = character.length;
      return static_cast<std::size_t>(next - out);
    } else {
      *next++ = replacement;
    }
    at += character.length;
  }
  heldSize_ = 0;
  return static_cast<std::size_t>(next - out);
}

ByteOrderMark byteOrderMarkOf(std::string_view first, bool more) {
  constexpr std::string_view utf8 = "\xEF\xBB\xBF";
  constexpr std::string_view utf16 = "\xFF\xFE";
  if (first.starts_with(utf8)) return ByteOrderMark::utf8;
  if (first.starts_with(utf16)) return ByteOrderMark::utf16;
  // Empty input also counts as a start, so it stays undecided until more comes or the input ends.
  const bool startOfOne = utf8.starts_with(first) || utf16.starts_with(first);
  return more && startOfOne ? ByteOrderMark::undecided : ByteOrderMark::none;
}

std::size_t sizeOf(ByteOrderMark mark) {
  switch (mark) {
    case ByteOrderMark::utf8:
      return 3;
    case ByteOrderMark::utf16:
      return 2;
    case ByteOrderMark::undecided:
    case ByteOrderMark::none:
      break;
  }
  return 0;
}

char* WideFileDecoder::take(char16_t unit, char* out) {
  if (heldSurrogate_ != 0) {
    const char16_t high = heldSurrogate_;
    heldSurrogate_ = 0;
    if (isLowSurrogate(unit)) return write(pairOf(high, unit), out);
    // The unit after a lone half is still handled itself: D83D, 0041 gives EF BF BD 41.
    out = write(replacement, out);
  }
  if (isHighSurrogate(unit)) {
    heldSurrogate_ = unit;
    return out;
  }
  return write(isLowSurrogate(unit) ? replacement : unit, out);
}

std::size_t WideFileDecoder::decode(std::string_view bytes, char* out) {
  char* next = out;
  for (const char byte : bytes) {
    // A flag tells whether a byte is held, as zero is a valid low byte. 41 then 00 makes unit
    // 0041, even across two calls.
    if (!holdsByte_) {
      heldByte_ = static_cast<unsigned char>(byte);
      holdsByte_ = true;
      continue;
    }
    holdsByte_ = false;
    next = take(static_cast<char16_t>(heldByte_ | static_cast<unsigned char>(byte) << 8), next);
  }
  return static_cast<std::size_t>(next - out);
}

std::size_t WideFileDecoder::finish(char* out) {
  char* next = out;
  if (heldSurrogate_ != 0) next = write(replacement, next);
  if (holdsByte_) next = write(replacement, next);
  heldSurrogate_ = 0;
  holdsByte_ = false;
  return static_cast<std::size_t>(next - out);
}

}  // namespace vorla
