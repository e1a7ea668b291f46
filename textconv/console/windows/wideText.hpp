// The text of a Windows console, which its own calls read and write in UTF-16, and of the
// answer files that Windows' editors and shells save, beside the bytes the dialogue takes and
// writes: UTF-8, with "\n" ending a line. The conversions take their text in pieces of any
// size, as the reads and the program's writes come, and carry a character cut between two
// pieces over to the next. They are plain code, tested on every system; only the Windows
// standard streams (standardStreams.cpp beside them) use them.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace vorla {

// What a person typed, as the console's line input hands it out: lines that end in "\r\n",
// which become "\n". A line that begins with Ctrl-Z ends the input, as it does for Windows' own
// programs; a Ctrl-Z elsewhere is a character like any other. A surrogate that is not half of
// a pair becomes U+FFFD.
class TypedTextDecoder {
 public:
  // The most bytes that one call of decode or finish writes, for a piece of units units: three
  // a unit, and three more for a unit held back.
  static constexpr std::size_t mostBytes(std::size_t units) { return 3 * units + 3; }

  // Writes the UTF-8 of the units into out and returns how many bytes it wrote. Once the input
  // has ended, nothing more is written.
  std::size_t decode(std::u16string_view units, char* out);
  // The console's input ended: writes what was still held back, and ends the text.
  std::size_t finish(char* out);
  [[nodiscard]] bool ended() const { return ended_; }

 private:
  char* releaseHeld(char* out);

  char16_t heldSurrogate_ = 0;  // the first half of a pair, until the second comes
  bool heldReturn_ = false;     // a "\r", until it is known whether "\n" follows
  bool atLineStart_ = true;
  bool ended_ = false;
};

// The program's output as the console shows it: UTF-8 into UTF-16. A sequence cut at the end of
// one write is completed by the next; bytes that are no UTF-8 show as U+FFFD, one for each
// longest start of a sequence that cannot go on.
class ShownTextEncoder {
 public:
  // The most units that one call of encode writes, for a piece of bytes bytes: one a byte, and
  // one more for a held start of a sequence.
  static constexpr std::size_t mostUnits(std::size_t bytes) { return bytes + 1; }

  // Writes the UTF-16 of the bytes into out and returns how many units it wrote.
  std::size_t encode(std::string_view bytes, char16_t* out);

 private:
  std::array<unsigned char, 3> held_{};
  std::size_t heldSize_ = 0;
};

// The mark that Windows' editors and shells put at the start of a text they save: Notepad's
// "UTF-8 with BOM", and the UTF-16 (little-endian) of Windows PowerShell's ">".
enum class ByteOrderMark { undecided, none, utf8, utf16 };

inline constexpr std::size_t longestByteOrderMark = 3;

// The mark that the first bytes of an input begin with; undecided while they are the start of
// one and more may follow (more: the input has not ended after them).
ByteOrderMark byteOrderMarkOf(std::string_view first, bool more);
std::size_t sizeOf(ByteOrderMark mark);

// A file or pipe of UTF-16 little-endian text, after its mark, into UTF-8: every character as
// it is, line ends and Ctrl-Z too, as the bytes of any other file are. A surrogate that is not
// half of a pair, and an odd last byte, become U+FFFD.
class WideFileDecoder {
 public:
  // The most bytes that one call of decode or finish writes, for a piece of bytes bytes: three
  // for each unit, one of them completed by a byte held back, and three for a half held back.
  static constexpr std::size_t mostBytes(std::size_t bytes) { return 3 * ((bytes + 1) / 2) + 3; }

  // Writes the UTF-8 of the bytes into out and returns how many bytes it wrote.
  std::size_t decode(std::string_view bytes, char* out);
  // The input ended: writes what was still held back.
  std::size_t finish(char* out);

 private:
  char* take(char16_t unit, char* out);

  char16_t heldSurrogate_ = 0;  // the first half of a pair, until the second comes
  unsigned char heldByte_ = 0;  // the low byte of a unit, until its high byte comes
  bool holdsByte_ = false;
};

}  // namespace vorla
