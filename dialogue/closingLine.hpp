// Whether the program ends the line of its closing prompt. The prompt ends without a line
// break; where a person sees it on a terminal and no Enter typed after it has moved the cursor
// on (an Enter typed ahead of it showed before it), the line is ended on the terminal through
// standard error, so that what follows (a message, the shell's prompt) starts a line of its own
// while standard output keeps its bytes.
#pragma once

namespace vorla {

// Where the standard streams go, and what the closing word's read took in.
struct ClosingPrompt {
  bool inputIsTerminal = false;
  bool outputIsTerminal = false;
  bool errorIsTerminal = false;
  // The read took in a line that ended in a line feed (DialogueResult::closingLineRead).
  bool closingLineRead = false;
  // The read waited for its input, which was not typed ahead of the prompt
  // (DialogueResult::closingReadWaited).
  bool closingReadWaited = false;
};

constexpr bool closingLineLeftOpen(const ClosingPrompt& prompt) {
  // A line read from a terminal, typed there after the prompt, moved the cursor on with its
  // Enter; one typed ahead echoed its Enter before the prompt, and one read from a pipe or a
  // file never showed.
  const bool typedLineEnded =
      prompt.inputIsTerminal && prompt.closingLineRead && prompt.closingReadWaited;
  // The prompt shows only on a terminal, and only standard error there can end its line.
  return prompt.outputIsTerminal && prompt.errorIsTerminal && !typedLineEnded;
}

}  // namespace vorla
