// readNumber on arbitrary bytes: the flags, the value and what stays unread must agree with
// each other and with the number syntax; where the x87 unit is there, the value must be its.
#include <cmath>
#include <cstdint>
#include <string>

#include "fuzzCheck.hpp"
#include "support/consoleDoubles.hpp"
#include "support/x87Oracle.hpp"
#include "textconv/consoleInput.hpp"

namespace {

using vorla::isBlank;
using vorla::isDigit;

// The length of the longest number-syntax prefix of text, and whether it is a whole number.
struct Syntax {
  std::size_t length = 0;
  bool complete = false;
};

// Scans greedily and never steps back, so a broken exponent still counts towards length: "1e+x"
// gives length 3 and not complete, rather than the number 1 with "e+x" left over.
Syntax scanSyntax(const std::string& text) {
  std::size_t i = 0;
  auto digits = [&] {
    std::size_t start = i;
    while (i < text.size() && isDigit(static_cast<unsigned char>(text[i]))) ++i;
    return i - start;
  };
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t count = digits();
  if (i < text.size() && text[i] == '.') {
    ++i;
    count += digits();
  }
  // Digits on both sides of the point are counted together, so "5." and ".5" pass here while "-"
  // and "." fail.
  if (count == 0) return {i, false};
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    if (digits() == 0) return {i, false};
  }
  return {i, true};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The first byte sets the chunk size and the rest is the text; without it, size - 1 would wrap
  // round.
  if (size == 0) return 0;
  auto source = vorla::testSupport::ScriptedInput::inChunks(
      {reinterpret_cast<const char*>(data + 1), size - 1}, data[0]);
  vorla::testSupport::CapturedOutput shown(0);
  vorla::ConsoleOutput output(shown, vorla::Showing::inBlocks);
  vorla::ConsoleInput input(source, output);
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);

  constexpr double untouched = 42.5;
  double target = untouched;
  const bool stored = vorla::readNumber(input, target);
  // Both flags are taken before unreadRest drains the input, so that they tell of readNumber
  // alone.
  const bool failed = input.failed();
  const bool atEnd = input.atEnd();
  const std::string rest = vorla::testSupport::unreadRest(input);

  std::size_t start = 0;
  while (start < text.size() && isBlank(static_cast<unsigned char>(text[start]))) ++start;
  const Syntax syntax = scanSyntax(text.substr(start));
  const std::size_t consumed = text.size() - rest.size();

  FUZZ_CHECK(text.ends_with(rest));
  FUZZ_CHECK(consumed == start + syntax.length);
  FUZZ_CHECK(failed == !syntax.complete);
  // Running out of input counts only for a failed read: "1e" must report the end, "12" must not,
  // though both leave nothing unread.
  FUZZ_CHECK(atEnd == (failed && rest.empty()));
  if (!stored) FUZZ_CHECK(target == untouched);
  // The converse is not required: a complete number may go unstored without failing, and then
  // target must keep its old value.
  if (stored) {
    FUZZ_CHECK(!std::isnan(target));
    FUZZ_CHECK(!failed);
  }
#ifdef VORLA_HAVE_X87_ORACLE
  if (syntax.complete) {
    const auto expected = vorla::oracle::numberValue(text.substr(start, syntax.length));
    FUZZ_CHECK(stored == expected.has_value());
    if (stored) {
      FUZZ_CHECK(target == *expected);
      // Since -0.0 == 0.0, only the sign bit tells the two zeros apart.
      FUZZ_CHECK(std::signbit(target) == std::signbit(*expected));
    }
  }
#endif
  return 0;
}
