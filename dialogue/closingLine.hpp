// Whether the program ends the line of its closing prompt. The prompt ends without a line
// break; where a person sees it on a terminal and no Enter typed after it has moved the cursor
// on, the line is ended on the terminal through standard error, so that what follows (a
// message, the shell's prompt) starts a line of its own while standard output keeps its bytes.
#pragma once

namespace vorla {

// Where the standard streams go, and what the closing word's read took in.
struct ClosingPrompt {
  bool inputIsTerminal = false;
  bool outputIsTerminal = false;
  bool errorIsTerminal = false;
  // The read took in a line that ended in a line feed (DialogueResult::closingLineRead).
  bool closingLineRead = false;
};

constexpr bool closingLineLeftOpen(const ClosingPrompt& prompt) {
  // A line read from a terminal was typed there, after the prompt, and its Enter moved the
  // cursor on; one read from a pipe or a file never showed.
  const bool typedLineEnded = prompt.inputIsTerminal && prompt.closingLineRead;
  // The prompt shows only on a terminal, and only standard error there can end its line.
  return prompt.outputIsTerminal && prompt.errorIsTerminal && !typedLineEnded;
}

}  // namespace vorla
