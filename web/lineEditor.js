// The page's terminal takes typed text as a terminal does in its usual mode: a line at a time,
// echoed as typed and editable until Enter hands it over. Backspace rubs out a character,
// Ctrl+U the line, Ctrl+W a word; Ctrl+D hands over what is typed without a line break, and on
// an empty line ends the input; Ctrl+C stops the program. Other control characters are taken
// as they are and echoed as ^X; keys that send escape sequences (arrows, function keys, Alt+key)
// are not taken at all. Pasted text arrives as if typed, its line breaks as Enter, at a cost
// that grows with its length and no faster.
"use strict";
(function (vorla) {
  // An escape sequence as a key sends it: CSI (ESC [ ... final), SS3 (ESC O x), or ESC and one
  // character (Alt+key), or ESC alone.
  const escapeSequences = /\x1b(?:\[[\x30-\x3f]*[\x20-\x2f]*[\x40-\x7e]?|O.?|.)?/gs;
  const ignoredControls = new Set(["\x11", "\x12", "\x13", "\x16", "\x1a", "\x1c"]);

  // What shows for a character of the line: a control character as ^X, a C1 control (which the
  // terminal would obey) as the replacement character.
  function echoOf(character) {
    const code = character.codePointAt(0);
    if (character === "\t") return character;
    if (code < 0x20) return "^" + String.fromCharCode(code + 0x40);
    if (code === 0x7f) return "^?";
    if (code >= 0x80 && code < 0xa0) return "\ufffd";
    return character;
  }

  // The most columns that the echo of a character can take: a tab goes to the next of the
  // stops eight columns apart, a character beyond ASCII may be a wide one.
  function mostColumns(character) {
    if (character === "\t") return 8;
    return character.codePointAt(0) < 0x80 ? echoOf(character).length : 2;
  }

  // terminal: the xterm.js terminal; feed: its TerminalFeed; program: what the typing is for,
  //   line(text) takes a line (or what Ctrl+D handed over), end() the end of the input,
  //   interrupt() Ctrl+C.
  //
  // The echo of the line is noted in runs of characters that take at most a row of the screen,
  // each with where on the screen its echo begins; that is noted once the terminal has shown
  // what came before (a step of the feed), so once a run, not once a character. Rubbing out
  // clears the screen from where the run of the first character rubbed out begins and echoes
  // again what is kept of that run.
  class LineEditor {
    constructor(terminal, feed, program) {
      this.terminal = terminal;
      this.feed = feed;
      this.program = program;
      // The characters typed since the last hand-over.
      this.characters = [];
      // The runs of the echo, in order: the index of each one's first character, and where its
      // echo begins once the terminal has shown it.
      this.runs = [];
      // The run that the characters being taken go on, its columns so far and its echo, which
      // is handed to the terminal once the run is complete.
      this.open = null;
      // The line of the terminal's buffer that the echo of the line began on: the terminal
      // keeps track of it as the screen scrolls.
      this.marker = null;
      // Output was shown after the echo began: the echo is no longer at the end.
      this.overwritten = false;
      this.stopped = false;
    }

    take(data) {
      for (const character of data.replace(escapeSequences, "")) {
        if (this.stopped) break;
        switch (character) {
          case "\r":
          case "\n":
            this.closeRun();
            this.feed.write("\n");
            this.handOver("\n");
            break;
          case "\x7f":
          case "\b":
            this.rubOut(this.characters.length - 1);
            break;
          case "\x15":
            this.rubOut(0);
            break;
          case "\x17":
            this.rubOut(this.wordStart());
            break;
          case "\x04":
            this.closeRun();
            if (this.characters.length === 0) {
              this.program.end();
            } else {
              this.handOver("");
            }
            break;
          case "\x03":
            this.closeRun();
            this.feed.write("^C\n");
            this.stopped = true;
            this.program.interrupt();
            break;
          default:
            if (!ignoredControls.has(character)) this.insert(character);
        }
      }
      this.closeRun();
    }

    // The program wrote something, which shows after any echo of the line being typed.
    outputShown() {
      if (this.characters.length !== 0) this.overwritten = true;
    }

    handOver(ending) {
      const text = this.characters.join("") + ending;
      this.characters = [];
      this.runs = [];
      this.overwritten = false;
      this.program.line(text);
    }

    insert(character) {
      const columns = mostColumns(character);
      if (this.open === null || this.open.columns + columns > this.terminal.cols) {
        this.closeRun();
        this.openRun(this.characters.length === 0);
      }
      this.open.columns += columns;
      this.open.echo += echoOf(character);
      this.characters.push(character);
    }

    // A new run of the echo, from the next character on: where its echo begins is noted once the
    // terminal has shown all before it. The line's first run marks the line it starts on.
    openRun(startsLine) {
      const run = { start: this.characters.length, at: null };
      this.runs.push(run);
      this.open = { columns: 0, echo: "" };
      this.feed.then(() => {
        const buffer = this.terminal.buffer.active;
        if (startsLine) {
          if (this.marker !== null) this.marker.dispose();
          this.marker = this.terminal.registerMarker(0);
        }
        let line = buffer.baseY + buffer.cursorY;
        let column = buffer.cursorX;
        // After the last column the next character goes to the start of the next line.
        if (column >= this.terminal.cols) {
          line += 1;
          column = 0;
        }
        run.at = { marker: this.marker, offset: line - this.marker.line, column };
      });
    }

    closeRun() {
      if (this.open === null) return;
      this.feed.write(this.open.echo);
      this.open = null;
    }

    // Echoes the characters from index on again, in runs of their own.
    echoAgain(from) {
      const kept = this.characters.splice(from);
      kept.forEach((character) => this.insert(character));
      this.closeRun();
    }

    // The character at which the last word begins, blanks after it included.
    wordStart() {
      let start = this.characters.length;
      const blank = (index) => /\s/.test(this.characters[index]);
      while (start > 0 && blank(start - 1)) --start;
      while (start > 0 && !blank(start - 1)) --start;
      return start;
    }

    // Takes away the characters from index on and their echo: the screen is cleared from where
    // the run of the first of them began and the rest of that run echoed again, or, when output
    // has come after the echo, the rest of the line is echoed again on a line of its own, as a
    // terminal does.
    rubOut(index) {
      if (index < 0 || index >= this.characters.length) return;
      this.closeRun();
      this.characters.length = index;
      if (this.overwritten) {
        this.overwritten = false;
        this.runs = [];
        this.feed.write("\n");
        this.echoAgain(0);
        return;
      }
      let last = this.runs.length - 1;
      while (this.runs[last].start > index) --last;
      const run = this.runs[last];
      this.runs.length = run.start === index ? last : last + 1;
      const keptEcho = this.characters.slice(run.start).map(echoOf).join("");
      this.feed.then(() => {
        const at = run.at;
        if (at === null || at.marker.isDisposed) return "";
        const row = at.marker.line + at.offset - this.terminal.buffer.active.baseY;
        // The run's start has scrolled away, out of the cursor's reach.
        if (row < 0) return "";
        return `\x1b[${row + 1};${at.column + 1}H\x1b[J` + keptEcho;
      });
    }
  }

  vorla.LineEditor = LineEditor;
})((globalThis.vorla = globalThis.vorla || {}));
