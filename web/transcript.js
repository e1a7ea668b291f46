// The dialogue for screen readers, to which the terminal's rows are no text: its lines kept as
// text in a log, bounded like the terminal's scrollback, that is read at will and not spoken of
// itself, and a live region that says each new question and each message as it comes, and, once
// an answer has been handed over, what the program wrote before its next question: a short
// chart's lines, or how many lines a long one has, its first and its last.
"use strict";
(function (vorla) {
  // How long a line of the log may be, and how long what is said at once: a longer one is cut,
  // its cut marked.
  const mostLineLength = 10000;
  const mostSaidLength = 1000;
  // How many bytes of a line are kept to say it: enough for mostSaidLength characters.
  const mostLineBytes = 4 * mostSaidLength;
  // A chart of at most this many lines is said line by line.
  const mostSaidLines = 10;
  // How long output may wait before the log shows it, in milliseconds. The log shows the rest
  // at once when the program waits for an answer, says something, or ends.
  const logDelay = 3000;
  // How long the log waits, at most, for the terminal when the program waits for an answer.
  const catchUpDelay = 500;

  const lineFeed = 0x0a;

  const cut = (text, most) => (text.length > most ? text.slice(0, most) + "\u2026" : text);

  // How many line feeds bytes hold, four bytes at a time: a chart of millions of lines is
  // counted in a few milliseconds.
  function lineFeedsIn(bytes) {
    let count = 0;
    let at = 0;
    const alignedStart = Math.min(bytes.length, (4 - (bytes.byteOffset & 3)) & 3);
    for (; at < alignedStart; ++at) count += bytes[at] === lineFeed ? 1 : 0;
    const words = new Uint32Array(bytes.buffer, bytes.byteOffset + at, (bytes.length - at) >> 2);
    for (let index = 0; index < words.length; ++index) {
      // A byte of 0x80 where the word has a line feed.
      const x = words[index] ^ 0x0a0a0a0a;
      const found = ~(((x & 0x7f7f7f7f) + 0x7f7f7f7f) | x) & 0x80808080;
      if (found !== 0) count += Math.imul(found >>> 7, 0x01010101) >>> 24;
    }
    for (at += 4 * words.length; at < bytes.length; ++at) count += bytes[at] === lineFeed ? 1 : 0;
    return count;
  }

  // A line of the program's output as pieces of its bytes, its start only, as much as is said.
  class LineStart {
    constructor() {
      this.pieces = [];
      this.length = 0;
    }

    add(bytes) {
      const room = mostLineBytes - this.length;
      if (room <= 0 || bytes.length === 0) return;
      const piece = bytes.slice(0, room);
      this.pieces.push(piece);
      this.length += piece.length;
    }

    text() {
      const text = new vorla.ProgramText();
      return this.pieces.map((piece) => text.text(piece)).join("") + text.text(new Uint8Array(0));
    }
  }

  // What the program wrote since the last answer: how many whole lines, the first of them and
  // the last, and the line it is writing. Looking at the bytes costs little more than counting
  // their line feeds.
  class WrittenLines {
    constructor() {
      this.count = 0;
      this.first = [];
      this.last = [];
      this.open = new LineStart();
    }

    add(bytes) {
      const lineFeeds = lineFeedsIn(bytes);
      this.count += lineFeeds;
      let start = 0;
      // The first lines, while they are wanted; then the last three whole ones.
      let wanted = lineFeeds;
      while (wanted > 3 && this.first.length <= mostSaidLines) {
        const end = bytes.indexOf(lineFeed, start);
        this.open.add(bytes.subarray(start, end));
        this.finishLine();
        start = end + 1;
        --wanted;
      }
      if (wanted > 3) {
        let end = bytes.length;
        for (let left = 4; left > 0; --left) end = bytes.lastIndexOf(lineFeed, end - 1);
        this.open = new LineStart();
        start = end + 1;
      }
      for (let end = bytes.indexOf(lineFeed, start); end !== -1;
           end = bytes.indexOf(lineFeed, start)) {
        this.open.add(bytes.subarray(start, end));
        this.finishLine();
        start = end + 1;
      }
      this.open.add(bytes.subarray(start));
    }

    finishLine() {
      const line = this.open;
      this.open = new LineStart();
      if (this.first.length <= mostSaidLines) this.first.push(line);
      this.last.push(line);
      if (this.last.length > 3) this.last.shift();
    }

    // The question, the last line written that is not blank, and the lines written before it.
    said() {
      const open = this.open.text();
      const questionOpen = open.trim() !== "";
      const lastLine = this.last.length === 0 ? "" : this.last[this.last.length - 1].text();
      const question = questionOpen ? open : lastLine;
      const count = questionOpen || this.count === 0 ? this.count : this.count - 1;
      const text = (line) => line.text();
      if (count <= mostSaidLines) return { question, lines: this.first.slice(0, count).map(text) };
      const last = this.last.slice(0, this.last.length - (questionOpen ? 0 : 1)).slice(-2);
      return {
        question,
        lines: [`${count} lines, the first: ${this.first[0].text()}`,
                `the last: ${last.map(text).join(" ")}`],
      };
    }
  }

  class Transcript {
    // log: the element that holds a line for each line of the dialogue; said: the live region;
    // mostLines: how many lines the log keeps; ready: a promise that the page is ready to be
    // read, before which nothing is said (a screen reader may miss what a live region says
    // while the page loads); onQuestion: told each question, as the program waits for its answer.
    constructor(log, said, mostLines, { ready = Promise.resolve(), onQuestion = () => {} } = {}) {
      this.log = log;
      this.said = said;
      this.mostLines = mostLines;
      this.ready = ready;
      this.onQuestion = onQuestion;
      this.pending = new vorla.TextTail();
      this.atLineStart = true;
      // The last line of the log does not end yet: what comes next goes on it.
      this.lineOpen = false;
      this.showPlanned = null;
      // The catch-up planned when the program last waited for an answer, until it is done.
      this.catchUp = null;
      // What the program wrote since the last line handed over, and whether one has been.
      this.written = new WrittenLines();
      this.answered = false;
      this.disposed = false;
      log.replaceChildren();
      said.replaceChildren();
    }

    // A span of the program's output (OutputBytes). Only what is said of it is followed as it
    // comes; the rest is decoded once shown.
    output(span) {
      if (span.end === span.start) return;
      const bytes = span.chunk.bytes.subarray(span.start, span.end);
      this.adding();
      this.pending.appendOutput(span);
      this.atLineStart = bytes[bytes.length - 1] === lineFeed;
      this.pending.keepLinesNowAndThen(this.mostLines);
      this.written.add(bytes);
    }

    // A message of the program's: on a line of its own, and said at once.
    message(text) {
      if (!this.atLineStart) this.add("\n");
      this.add(text);
      this.show();
      this.say([text.split("\n").filter((line) => line !== "").join(" ")]);
    }

    handedOver(text) {
      this.add(text);
      this.written = new WrittenLines();
      this.answered = true;
      // An answer typed before the terminal had shown its question: the log catches up now,
      // while it has little to take, rather than in the middle of the output that the answer
      // brings (ten thousand lines of a chart, whose layout would hold the page up for a tenth of
      // a second). More lines than it keeps wait for the terminal, as they would have.
      if (this.catchUp === null) return;
      this.pending.keepLines(this.mostLines);
      if (!this.pending.cut) this.show();
    }

    // The program waits for an answer: its question is said at once, after what the program
    // wrote since the last answer, and the log catches up once the terminal has taken in its
    // text (terminalShown, a promise), or, should the terminal wait (its view scrolled back), a
    // moment later. The log taking its lines anew just before costs the terminal ten times as
    // much to take in its last 10,000 lines.
    waitingForAnswer(terminalShown) {
      const { question, lines } = this.written.said();
      this.onQuestion(question);
      const words = [...(this.answered ? lines : []), question].filter((line) => line.trim() !== "");
      if (words.length !== 0) this.say(words);
      const moment = new Promise((resolve) => setTimeout(resolve, catchUpDelay));
      const catchUp = {};
      this.catchUp = catchUp;
      Promise.race([terminalShown, moment]).then(() => {
        if (this.catchUp === catchUp) this.show();
      });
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
      this.planShow();
    }

    planShow() {
      if (this.showPlanned === null) this.showPlanned = setTimeout(() => this.showSome(), logDelay);
    }

    // Each of lines in a paragraph of its own, which a screen reader reads with a pause between.
    say(lines) {
      this.ready.then(() => {
        if (this.disposed) return;
        // New elements each time, so that the same words twice are said twice.
        this.said.replaceChildren(...lines.map((line) => {
          const words = document.createElement("p");
          words.textContent = cut(line, mostSaidLength);
          return words;
        }));
      });
    }

    // A new run has the log: nothing more of this one goes into it.
    dispose() {
      this.disposed = true;
      clearTimeout(this.showPlanned);
    }

    // Shows what has come, now and then, while output comes: lines added to the log, unless
    // more lines came than the log keeps, whose every line would then change. Those are left
    // for the next time the program waits or ends, so that a long chart does not keep the
    // browser (and a screen reader) busy with thousands of lines anew every few seconds.
    showSome() {
      this.showPlanned = null;
      this.pending.keepLines(this.mostLines);
      if (this.pending.cut) {
        this.planShow();
      } else {
        this.show();
      }
    }

    // Puts what has come into the log.
    show() {
      if (this.disposed) return;
      this.catchUp = null;
      clearTimeout(this.showPlanned);
      this.showPlanned = null;
      this.pending.keepLines(this.mostLines);
      this.log.setAttribute("aria-busy", "false");
      if (this.pending.length === 0) return;
      const wasCut = this.pending.cut;
      const text = this.pending.take();
      const lines = text.split("\n");
      if (text.endsWith("\n")) lines.pop();
      if (wasCut) {
        // Every line of the log changes: the lines there take the new text, as many as there
        // are, rather than being made anew.
        this.removeOldest(this.log.childElementCount - lines.length);
        const elements = this.log.children;
        const reused = elements.length;
        for (let index = 0; index < reused; ++index) {
          const line = cut(lines[index], mostLineLength);
          if (elements[index].textContent !== line) elements[index].textContent = line;
        }
        this.appendLines(lines.slice(reused));
      } else if (this.lineOpen) {
        const open = this.log.lastElementChild;
        open.textContent = cut(open.textContent + lines[0], mostLineLength);
        this.appendLines(lines.slice(1));
      } else {
        this.appendLines(lines);
      }
      this.lineOpen = !text.endsWith("\n");
      this.removeOldest(this.log.childElementCount - this.mostLines);
    }

    appendLines(lines) {
      const added = document.createDocumentFragment();
      for (const line of lines) {
        const element = document.createElement("div");
        element.textContent = cut(line, mostLineLength);
        added.append(element);
      }
      this.log.append(added);
    }

    // Takes the oldest count lines out of the log.
    removeOldest(count) {
      if (count <= 0) return;
      const oldest = document.createRange();
      oldest.setStartBefore(this.log.firstElementChild);
      oldest.setEndAfter(this.log.children[count - 1]);
      oldest.deleteContents();
    }
  }

  vorla.Transcript = Transcript;
})((globalThis.vorla = globalThis.vorla || {}));
