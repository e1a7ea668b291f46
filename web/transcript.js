// The dialogue for screen readers, to which the terminal's rows are no text: its lines kept as
// text in a log, bounded like the terminal's scrollback, that is read at will and not spoken of
// itself, and a live region that says each new question and each message as it comes. The chart
// is kept, not spoken.
"use strict";
(function (vorla) {
  // How long a line of the log may be, and how long what is said at once: a longer one is cut,
  // its cut marked.
  const mostLineLength = 10000;
  const mostSaidLength = 1000;
  // How long output may wait before the log shows it, in milliseconds. The log shows the rest
  // at once when the program waits for an answer, says something, or ends. While a long chart
  // comes, the log takes all its lines anew each time, which keeps the browser busy for a
  // quarter of a second: so not more often than this.
  const logDelay = 3000;
  // How long the log waits, at most, for the terminal when the program waits for an answer.
  const catchUpDelay = 500;

  const lineFeed = 0x0a;

  const cut = (text, most) => (text.length > most ? text.slice(0, most) + "\u2026" : text);

  // The text of a line of the program's output, from the pieces of bytes it was written in.
  function lineText(pieces) {
    const text = new vorla.ProgramText();
    return pieces.map((piece) => text.text(piece)).join("");
  }

  class Transcript {
    // log: the element that holds a line for each line of the dialogue; said: the live region;
    // mostLines: how many lines the log keeps.
    constructor(log, said, mostLines) {
      this.log = log;
      this.said = said;
      this.mostLines = mostLines;
      this.pending = new vorla.TextTail();
      this.atLineStart = true;
      // The last line of the log does not end yet: what comes next goes on it.
      this.lineOpen = false;
      this.showPlanned = null;
      // The program's output since the last line handed over: the line being written, and the
      // last whole one, each as the pieces of bytes it was written in. The question is the first
      // of these that is not empty.
      this.outputLine = [];
      this.lastOutputLine = [];
      this.disposed = false;
      log.replaceChildren();
      said.replaceChildren();
    }

    // A span of the program's output (OutputBytes). Only the question, the last lines written,
    // is followed as it comes; the rest is decoded once shown.
    output(span) {
      if (span.end === span.start) return;
      const bytes = span.chunk.bytes.subarray(span.start, span.end);
      this.adding();
      this.pending.appendOutput(span);
      this.atLineStart = bytes[bytes.length - 1] === lineFeed;
      this.pending.keepLinesNowAndThen(this.mostLines);
      const end = bytes.lastIndexOf(lineFeed);
      if (end === -1) {
        this.outputLine.push(bytes.slice());
        return;
      }
      const start = end === 0 ? -1 : bytes.lastIndexOf(lineFeed, end - 1);
      this.lastOutputLine = start === -1 ? [...this.outputLine, bytes.slice(0, end)] :
        [bytes.slice(start + 1, end)];
      this.outputLine = [bytes.slice(end + 1)];
    }

    // A message of the program's: on a line of its own, and said at once.
    message(text) {
      if (!this.atLineStart) this.add("\n");
      this.add(text);
      this.show();
      this.say(text.split("\n").filter((line) => line !== "").join(" "));
    }

    handedOver(text) {
      this.add(text);
      this.outputLine = [];
      this.lastOutputLine = [];
    }

    // The program waits for an answer: its question is said at once, and the log catches up
    // once the terminal has taken in its text (terminalShown, a promise), or, should the terminal
    // wait (its view scrolled back), a moment later. The log taking all its lines anew just
    // before costs the terminal ten times as much to take in its last 10,000 lines.
    waitingForAnswer(terminalShown) {
      const [line, lastLine] = [this.outputLine, this.lastOutputLine].map(lineText);
      const question = line.trim() !== "" ? line : lastLine;
      if (question.trim() !== "") this.say(question);
      const moment = new Promise((resolve) => setTimeout(resolve, catchUpDelay));
      Promise.race([terminalShown, moment]).then(() => this.show());
    }

    add(text) {
      if (text.length === 0) return;
      this.adding();
      this.pending.append(text);
      this.atLineStart = text.endsWith("\n");
      this.pending.keepLinesNowAndThen(this.mostLines);
    }

    adding() {
      // Busy while lines wait to be shown: a screen reader waits for the rest.
      if (this.pending.length === 0) this.log.setAttribute("aria-busy", "true");
      if (this.showPlanned === null) this.showPlanned = setTimeout(() => this.show(), logDelay);
    }

    say(text) {
      // A new element each time, so that the same words twice are said twice.
      const words = document.createElement("p");
      words.textContent = cut(text, mostSaidLength);
      this.said.replaceChildren(words);
    }

    // A new run has the log: nothing more of this one goes into it.
    dispose() {
      this.disposed = true;
      clearTimeout(this.showPlanned);
    }

    // Puts what has come into the log.
    show() {
      if (this.disposed) return;
      clearTimeout(this.showPlanned);
      this.showPlanned = null;
      this.pending.keepLines(this.mostLines);
      this.log.setAttribute("aria-busy", "false");
      if (this.pending.cut) {
        this.log.replaceChildren();
        this.lineOpen = false;
      }
      if (this.pending.length === 0) return;
      const lines = this.pending.take().split("\n");
      const added = document.createDocumentFragment();
      lines.forEach((line, index) => {
        const last = index === lines.length - 1;
        if (index === 0 && this.lineOpen) {
          const open = this.log.lastElementChild;
          open.textContent = cut(open.textContent + line, mostLineLength);
        } else if (!last || line !== "") {
          const element = document.createElement("div");
          element.textContent = cut(line, mostLineLength);
          added.append(element);
        }
      });
      this.lineOpen = lines[lines.length - 1] !== "" || (lines.length === 1 && this.lineOpen);
      this.log.append(added);
      const extra = this.log.childElementCount - this.mostLines;
      if (extra > 0) {
        const oldest = document.createRange();
        oldest.setStartBefore(this.log.firstElementChild);
        oldest.setEndAfter(this.log.children[extra - 1]);
        oldest.deleteContents();
      }
    }
  }

  vorla.Transcript = Transcript;
})((globalThis.vorla = globalThis.vorla || {}));
