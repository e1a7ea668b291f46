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
    const Utf8Character character =
        decodeUtf8([&](std::size_t i) { return byteAt(at + i); }, answer.size - at);
    if (!character.complete) {
      // A character that the cut split is dropped; any other broken sequence shows its bytes.
      if (answer.cut && character.startsSequence && at + character.length == answer.size) break;
      appendEscaped(text, byteAt(at));
      ++at;
      continue;
    }
    if (isControl(character.value)) {
      for (std::size_t i = 0; i < character.length; ++i) appendEscaped(text, byteAt(at + i));
    } else {
      if (character.value == '\\' || character.value == '\'') text += '\\';
      text.append(answer.bytes.data() + at, character.length);
    }
    at += character.length;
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
