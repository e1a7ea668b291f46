#include "dialogue/problemMessage.hpp"

#include <cstring>
#include <string_view>

#include "textconv/console/utf8Sequence.hpp"

namespace vorla {
namespace {

std::string_view nameOf(Answer answer) {
  switch (answer) {
    case Answer::unit:
      return "the unit";
    case Answer::lowEnd:
      return "the low end";
    case Answer::highEnd:
      return "the high end";
    case Answer::closingWord:
      break;
  }
  return "the closing word";
}

void appendEscaped(std::string& text, unsigned char byte) {
  constexpr char digits[] = "0123456789ABCDEF";
  text += "\\x";
  text += digits[byte >> 4];
  text += digits[byte & 0xF];
}

// Control characters would act on the terminal instead of showing: C0, DEL and C1.
constexpr bool isControl(char32_t character) {
  return character < 0x20 || (character >= 0x7F && character < 0xA0);
}

// The answer between single quotes, its characters shown as themselves where they are UTF-8
// and not control characters, every other byte as \xHH; a backslash and a quote are escaped, so
// that the text says exactly which bytes were read. An answer that went on is followed by
// "...", its bytes cut back to a whole character.
std::string quoted(const AnswerStart& answer) {
  std::string text = "'";
  const auto byteAt = [&answer](std::size_t i) {
    return static_cast<unsigned char>(answer.bytes[i]);
  };
  std::size_t at = 0;
  while (at < answer.size) {
    const unsigned char first = byteAt(at);
    const SequenceStart start = sequenceStart(first);
    char32_t character = start.length == 1 ? first : first & (0x7F >> start.length);
    std::size_t length = 1;
    while (length < start.length && at + length < answer.size &&
           continuesSequence(start, length, byteAt(at + length))) {
      character = character << 6 | (byteAt(at + length) & 0x3F);
      ++length;
    }
    if (start.length == 0 || length < start.length) {
      // A character that the cut split is dropped; any other broken sequence shows its bytes.
      if (answer.cut && start.length != 0 && at + length == answer.size) break;
      appendEscaped(text, first);
      ++at;
      continue;
    }
    if (isControl(character)) {
      for (std::size_t i = 0; i < length; ++i) appendEscaped(text, byteAt(at + i));
    } else {
      if (character == '\\' || character == '\'') text += '\\';
      text.append(answer.bytes.data() + at, length);
    }
    at += length;
  }
  text += '\'';
  if (answer.cut) text += "...";
  return text;
}

}  // namespace

std::string problemMessage(const DialogueResult& result) {
  const std::string answer(nameOf(result.answer));
  switch (result.problem) {
    case AnswerProblem::none:
      return "";
    case AnswerProblem::inputEnded:
      return "vorla: the input ended before " + answer + " was given\n";
    case AnswerProblem::notANumber:
      return "vorla: " + answer + " is not a number: " + quoted(result.text) + "\n";
    case AnswerProblem::tooManyDigits:
      return "vorla: " + answer + " has too many digits to be read: " + quoted(result.text) + "\n";
    case AnswerProblem::readError:
      break;
  }
  return "vorla: read error: " + std::string(std::strerror(result.readError)) + "\n";
}

std::string writeErrorMessage(int error) {
  return "vorla: write error: " + std::string(std::strerror(error)) + "\n";
}

}  // namespace vorla
