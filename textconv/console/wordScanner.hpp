// An answer taken as one word: everything up to the next blank.
#pragma once

#include <span>

#include "textconv/console/lookAheadInput.hpp"

namespace vorla {

// Stores the next blank-delimited word, terminated, in buffer (at least one character long).
// The blank after the word stays unread. A longer word than the buffer holds is consumed
// whole; the buffer keeps its start, cut back so that no UTF-8 character is split, and keeps
// bytes that are not UTF-8 as they are.
void readWord(ConsoleInput& input, std::span<char> buffer);

}  // namespace vorla
