// The one line on standard error that says what went wrong: with an answer, or with the
// console itself.
#pragma once

#include <string>

#include "dialogue/chartDialogue.hpp"

namespace vorla {

// The line, ending in "\n", that tells the dialogue's problem with an answer; empty where
// there was none.
std::string problemMessage(const DialogueResult& result);

// The line that says the output could not be written, with the errno value's text.
std::string writeErrorMessage(int error);

}  // namespace vorla
