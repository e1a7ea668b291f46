// Everything the terminal shows, handed to it in order: the program's output and the echo of
// what is typed, in large pieces, and steps that need the terminal to have shown all before them
// (where the cursor is once an echo is on the screen). It counts what the terminal has yet to
// show, so that the program can wait while that is much.
"use strict";
(function (vorla) {
  // Output is handed to the terminal in pieces of about this many characters.
  const pieceLength = 65536;

  class TerminalFeed {
    constructor(terminal) {
      this.terminal = terminal;
      this.items = [];
      this.queued = 0;
      this.inTerminal = 0;
      this.waiters = [];
      this.pumpPlanned = false;
    }

    // Characters given to the feed that the terminal has not shown yet.
    backlog() {
      return this.queued + this.inTerminal;
    }

    write(text) {
      if (text.length === 0) return;
      const last = this.items.length - 1;
      if (last >= 0 && typeof this.items[last] === "string" &&
          this.items[last].length + text.length <= pieceLength) {
        this.items[last] += text;
      } else {
        this.items.push(text);
      }
      this.queued += text.length;
      this.planPump();
    }

    // step() runs once the terminal has shown everything written before it; the text it
    // returns, if any, is shown next, before what was written after the step.
    then(step) {
      this.items.push(step);
      this.planPump();
    }

    // Goes on to the next line unless the cursor is at the start of one.
    startLine() {
      this.then(() => (this.terminal.buffer.active.cursorX === 0 ? "" : "\n"));
    }

    // A promise that the backlog comes down to at most length characters.
    whenBacklogAtMost(length) {
      if (this.backlog() <= length) return Promise.resolve();
      return new Promise((resolve) => this.waiters.push({ length, resolve }));
    }

    planPump() {
      if (this.pumpPlanned) return;
      this.pumpPlanned = true;
      queueMicrotask(() => {
        this.pumpPlanned = false;
        this.pump();
      });
    }

    pump() {
      while (this.items.length !== 0) {
        const item = this.items[0];
        if (typeof item === "string") {
          this.items.shift();
          this.queued -= item.length;
          this.show(item);
        } else {
          if (this.inTerminal !== 0) return;  // the step runs when the terminal has caught up
          this.items.shift();
          const text = item();
          if (text) this.show(text);
        }
      }
    }

    show(text) {
      this.inTerminal += text.length;
      this.terminal.write(text, () => {
        this.inTerminal -= text.length;
        this.waiters = this.waiters.filter((waiter) => {
          if (this.backlog() > waiter.length) return true;
          waiter.resolve();
          return false;
        });
        if (this.inTerminal === 0) this.pump();
      });
    }
  }

  vorla.TerminalFeed = TerminalFeed;
})((globalThis.vorla = globalThis.vorla || {}));
