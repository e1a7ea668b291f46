// The characters that the answers' syntax tells apart: the blanks that separate answers, and
// the decimal digits of a number.
#pragma once

namespace vorla {

// Space, tab, line feed, vertical tab, form feed and carriage return; nothing else.
constexpr bool isBlank(int c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}
constexpr bool isDigit(int c) {
  return c >= '0' && c <= '9';
}

}  // namespace vorla
