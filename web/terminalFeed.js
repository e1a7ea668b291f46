// Everything the terminal shows, handed to it in order: the program's output and the echo of
// what is typed, and steps that need the terminal to have taken in all before them (where the
// cursor is once an echo is on the screen). Whenever the terminal has taken in what it was
// given, it is given all the text that has come meanwhile at once, less the lines that would
// have left its scrollback by the end of it: those it would never show. While its view is
// scrolled back it is given nothing, so that the lines the reader looks at stay where they are;
// what comes meanwhile waits, its last lines kept, until the view is back at the bottom. The feed
// counts what the terminal has yet to show, so that the program can wait while that is much.
"use strict";
(function (vorla) {
  // How often a view scrolled back is looked at again, in milliseconds.
  const viewWatchInterval = 50;
  // After more lines than it keeps, the terminal is given more only so much later, in
  // milliseconds: taking in its lines anew costs it some tens of milliseconds each time, and a
  // flood of lines is no slower to read for being shown twice a second.
  const floodInterval = 500;
  // The first flood of the program's output waits this long from its first bytes, in
  // milliseconds: a chart that ends meanwhile is then taken in once, at its end, rather than
  // also once in its first turn (which costs the terminal as much as the end does).
  const firstFloodDelay = 250;
  // The text of a step is given to the terminal in pieces of at most this many characters: the
  // terminal takes in each piece without a pause, and pauses between them once it has been busy for
  // a while. The program's output is given whole, so that lines left out before it never show
  // with the terminal's older lines.
  const stepPiece = 1 << 17;

  // xterm.js 6.0 brings its view (the scroll bar) up to date at every line by which its
  // scrollback grows, which costs it more than the line itself while it fills its lines for the
  // first time; its next version leaves that to the next frame while output is synchronized
  // (DEC mode 2026). Until then the feed does the same for the text it gives while the scrollback
  // is not full yet: the view is brought up to date once the terminal has taken the text in,
  // unless it has gone away meanwhile. The function that does so, or null where the terminal is
  // not made so.
  function putOffViewSync(terminal) {
    const view = terminal._core && terminal._core._viewport;
    if (!view || typeof view._sync !== "function" || Object.hasOwn(view, "_sync")) return null;
    view._sync = () => {};
    return (gone) => {
      delete view._sync;
      if (!gone) view._sync();
    };
  }

  class TerminalFeed {
    constructor(terminal) {
      this.terminal = terminal;
      // TextTails and steps, from items[head] on.
      this.items = [];
      this.head = 0;
      this.queued = 0;
      this.inTerminal = 0;
      this.waiters = [];
      this.pumpPlanned = false;
      this.viewWatch = null;
      this.floodWait = null;
      this.floodShown = -Infinity;
      // When the program's output began since it last waited, or null.
      this.outputStart = null;
      this.disposed = false;
    }

    // The lines the terminal keeps, its screen's and its scrollback's: text with more line feeds
    // after it than these leaves nothing of itself in the terminal.
    keptLines() {
      return this.terminal.rows + this.terminal.options.scrollback;
    }

    // Characters (and bytes of the program's output) given to the feed that the terminal has not
    // taken in yet.
    backlog() {
      return this.queued + this.inTerminal;
    }

    write(text) {
      if (text.length !== 0) this.add((run) => run.append(text));
    }

    // A span of the program's output (OutputBytes).
    writeOutput(span) {
      if (span.end === span.start) return;
      this.outputStart ??= performance.now();
      this.add((run) => run.appendOutput(span));
    }

    add(append) {
      let run = this.items[this.items.length - 1];
      if (!(run instanceof vorla.TextTail)) {
        run = new vorla.TextTail();
        this.items.push(run);
      }
      const before = run.length;
      append(run);
      this.queued += run.length - before;
      this.planPump();
    }

    // Leaves out of the text that waits the lines that the terminal would not keep, which the
    // backlog then no longer counts.
    leaveOutUnkept() {
      for (let index = this.head; index < this.items.length; ++index) {
        const run = this.items[index];
        if (run instanceof vorla.TextTail) this.keepLines(run);
      }
    }

    keepLines(run) {
      const before = run.length;
      run.keepLines(this.keptLines());
      this.queued += run.length - before;
    }

    // step() runs once the terminal has taken in everything written before it; the text it
    // returns, if any, is shown next, before what was written after the step.
    then(step) {
      this.items.push(step);
      this.planPump();
    }

    // Goes on to the next line unless the cursor is at the start of one.
    startLine() {
      this.then(() => (this.terminal.buffer.active.cursorX === 0 ? "" : "\n"));
    }

    // A promise that the backlog comes down to at most length characters. Whoever waits for
    // that does not wait for the next time a flood of lines is shown.
    whenBacklogAtMost(length) {
      if (this.backlog() <= length) return Promise.resolve();
      let resolve = null;
      const waiting = new Promise((resolved) => (resolve = resolved));
      this.waiters.push({ length, resolve, waiting });
      this.planPump();
      return waiting;
    }

    // A promise of whenBacklogAtMost that nobody waits for any longer: it never comes, and the
    // terminal's floods of lines are shown at their times again.
    forget(waiting) {
      this.waiters = this.waiters.filter((waiter) => waiter.waiting !== waiting);
    }

    // Shows what has come without waiting for the next time a flood of lines is shown: the
    // program waits for an answer, and its question is to be seen.
    showNow() {
      this.floodShown = -Infinity;
      this.outputStart = null;
      this.planPump();
    }

    // The terminal goes away: nothing more is handed to it.
    dispose() {
      this.disposed = true;
      clearTimeout(this.viewWatch);
      clearTimeout(this.floodWait);
    }

    scrolledBack() {
      const buffer = this.terminal.buffer.active;
      return buffer.viewportY < buffer.baseY;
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
      while (!this.disposed && this.head < this.items.length && this.inTerminal === 0) {
        if (this.scrolledBack()) {
          this.watchView();
          return;
        }
        if (this.waitsForFlood() || (this.leaveOutBeforeFlood() && this.waitsForFlood()) ||
            this.putsOffFirstFlood()) {
          return;
        }
        const item = this.items[this.head];
        this.items[this.head++] = undefined;
        if (this.head === this.items.length) {
          this.items.length = 0;
          this.head = 0;
        } else if (this.head > 1024 && 2 * this.head > this.items.length) {
          this.items = this.items.slice(this.head);
          this.head = 0;
        }
        if (item instanceof vorla.TextTail) {
          this.keepLines(item);
          this.queued -= item.length;
          if (item.cut) this.floodShown = performance.now();
          this.show(item.take());
        } else {
          const text = item();
          if (text) this.show(text, stepPiece);
        }
      }
    }

    // Whether the text to show next waits for the next time a flood of lines is shown.
    waitsForFlood() {
      if (!(this.items[this.head] instanceof vorla.TextTail) || this.waiters.length !== 0) {
        return false;
      }
      const wait = this.floodShown + floodInterval - performance.now();
      if (wait <= 0) return false;
      this.waitForFlood(wait);
      return true;
    }

    // Whether the text to show next is the program's first flood of lines, which waits until
    // firstFloodDelay after its first bytes.
    putsOffFirstFlood() {
      const run = this.items[this.head];
      if (this.outputStart === null || !(run instanceof vorla.TextTail)) return false;
      this.keepLines(run);
      if (!run.cut) return false;
      this.floodShown = Math.max(this.floodShown, this.outputStart + firstFloodDelay - floodInterval);
      return this.waitsForFlood();
    }

    // When the text written last alone has more line feeds than the terminal keeps, nothing of
    // what waits before it would be left in the terminal: it is left out, and the steps among it
    // run at once. What they note of the terminal (where an echo begins) would have left it too.
    // Whether anything was left out.
    leaveOutBeforeFlood() {
      const last = this.items.length - 1;
      const run = this.items[last];
      if (last === this.head || !(run instanceof vorla.TextTail)) return false;
      this.keepLines(run);
      if (!run.cut) return false;
      for (; this.head < last; ++this.head) {
        const item = this.items[this.head];
        this.items[this.head] = undefined;
        if (item instanceof vorla.TextTail) {
          this.queued -= item.length;
          item.clear();
        } else {
          item();
        }
      }
      return true;
    }

    waitForFlood(wait) {
      if (this.floodWait !== null) return;
      this.floodWait = setTimeout(() => {
        this.floodWait = null;
        this.pump();
      }, wait);
    }

    watchView() {
      if (this.viewWatch !== null) return;
      this.viewWatch = setTimeout(() => {
        this.viewWatch = null;
        this.pump();
      }, viewWatchInterval);
    }

    show(text, most = Infinity) {
      this.inTerminal += text.length;
      const buffer = this.terminal.buffer.active;
      const syncView = buffer.length < this.keptLines() ? putOffViewSync(this.terminal) : null;
      let at = 0;
      do {
        let end = Math.min(text.length, at + most);
        // A character's two halves given together.
        if (end < text.length && (text.charCodeAt(end - 1) & 0xfc00) === 0xd800) --end;
        const piece = at === 0 && end === text.length ? text : text.slice(at, end);
        const last = end === text.length;
        this.terminal.write(piece, () => this.taken(piece.length, last ? syncView : undefined));
        at = end;
      } while (at < text.length);
    }

    // The terminal has taken in so many characters; after the last piece of a text, its view
    // is brought up to date where that was put off (syncView, when not null).
    taken(length, syncView) {
      this.inTerminal -= length;
      this.waiters = this.waiters.filter((waiter) => {
        if (this.backlog() > waiter.length) return true;
        waiter.resolve();
        return false;
      });
      if (syncView === undefined) return;
      if (syncView !== null) syncView(this.disposed);
      this.pump();
    }
  }

  vorla.TerminalFeed = TerminalFeed;
})((globalThis.vorla = globalThis.vorla || {}));
