// The page's terminal takes typed text as a terminal does in its usual mode: a line at a time,
// echoed as typed and editable until Enter hands it over. Backspace rubs out a character,
// Ctrl+U the line, Ctrl+W a word; Ctrl+D hands over what is typed without a line break, and on
// an empty line ends the input; Ctrl+C stops the program. Other control characters are taken
// as they are and echoed as ^X; keys that send escape sequences (arrows, function keys, Alt+key)
// are not taken at all. Pasted text arrives as if typed, its line breaks as Enter.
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

  // terminal: the xterm.js terminal; feed: its TerminalFeed; program: what the typing is for,
  //   line(text) takes a line (or what Ctrl+D handed over), end() the end of the input,
  //   interrupt() Ctrl+C.
  class LineEditor {
    constructor(terminal, feed, program) {
      this.terminal = terminal;
      this.feed = feed;
      this.program = program;
      // The characters typed since the last hand-over, each with where its echo begins.
      this.entries = [];
      // Output was shown after the echo began: the echo is no longer at the end.
      this.overwritten = false;
      this.stopped = false;
    }

    take(data) {
      for (const character of data.replace(escapeSequences, "")) {
        if (this.stopped) return;
        switch (character) {
          case "\r":
          case "\n":
            this.feed.write("\n");
            this.handOver("\n");
            break;
          case "\x7f":
          case "\b":
            this.rubOut(this.entries.length - 1);
            break;
          case "\x15":
            this.rubOut(0);
            break;
          case "\x17":
            this.rubOut(this.wordStart());
            break;
          case "\x04":
            if (this.entries.length === 0) {
              this.program.end();
            } else {
              this.handOver("");
            }
            break;
          case "\x03":
            this.feed.write("^C\n");
            this.stopped = true;
            this.program.interrupt();
            break;
          default:
            if (!ignoredControls.has(character)) this.insert(character);
        }
      }
    }

    // The program wrote something, which shows after any echo of the line being typed.
    outputShown() {
      if (this.entries.length !== 0) this.overwritten = true;
    }

    handOver(ending) {
      const text = this.entries.map((entry) => entry.character).join("") + ending;
      this.entries = [];
      this.overwritten = false;
      this.program.line(text);
    }

    insert(character) {
      const entry = { character, echo: echoOf(character), at: null };
      this.echo(entry, this.entries.length === 0);
      this.entries.push(entry);
    }

    // Echoes the entry, noting where on the screen its echo begins. The line's first entry
    // marks the line of the buffer that the echo starts on, which the terminal keeps track of
    // as the screen scrolls.
    echo(entry, startsLine) {
      this.feed.then(() => {
        const buffer = this.terminal.buffer.active;
        if (startsLine) this.marker = this.terminal.registerMarker(0);
        let line = buffer.baseY + buffer.cursorY;
        let column = buffer.cursorX;
        // After the last column the next character goes to the start of the next line.
        if (column >= this.terminal.cols) {
          line += 1;
          column = 0;
        }
        entry.at = { marker: this.marker, offset: line - this.marker.line, column };
      });
      this.feed.write(entry.echo);
    }

    // The entry at which the last word begins, blanks after it included.
    wordStart() {
      let start = this.entries.length;
      const blank = (index) => /\s/.test(this.entries[index].character);
      while (start > 0 && blank(start - 1)) --start;
      while (start > 0 && !blank(start - 1)) --start;
      return start;
    }

    // Takes away the entries from index on and their echo: the screen is cleared from where
    // the first of them began, or, when output has come after the echo, the rest of the line is
    // echoed again on a line of its own, as a terminal does.
    rubOut(index) {
      if (index < 0 || index >= this.entries.length) return;
      const first = this.entries[index];
      this.entries.length = index;
      if (this.overwritten) {
        this.overwritten = false;
        this.feed.write("\n");
        const kept = this.entries;
        kept.forEach((entry, position) => this.echo(entry, position === 0));
        return;
      }
      this.feed.then(() => {
        const at = first.at;
        if (at === null || at.marker.isDisposed) return "";
        const row = at.marker.line + at.offset - this.terminal.buffer.active.baseY;
        // A line longer than the screen: its start has scrolled away, out of the cursor's reach.
        if (row < 0) return "";
        return `\x1b[${row + 1};${at.column + 1}H\x1b[J`;
      });
    }
  }

  vorla.LineEditor = LineEditor;
})((globalThis.vorla = globalThis.vorla || {}));
