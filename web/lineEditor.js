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
  // The characters that are keys of their own (editing, handing over, stopping) or ignored: the
  // characters between them are taken a stretch at a time.
  const keys = new RegExp(`[\r\n\x7f\b\x15\x17\x04\x03${[...ignoredControls].join("")}]`, "g");
  // Taken data longer than this many characters is no longer kept as the last match's text.
  const forgottenLength = 1 << 16;
  const forgetLastMatch = /^/;
  // Characters that take one column each and echo as themselves.
  const plain = /^[\x20-\x7e]*$/;
  const notPlain = /[^\x20-\x7e]+/g;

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

  // The echo of a stretch of characters.
  function echoText(text) {
    return plain.test(text) ? text : Array.from(text, echoOf).join("");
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
  //
  // A long paste is a stretch of plain characters, mostly: there the runs are cut by slicing, and
  // the runs more than a screen above the stretch's end, which nothing can rub out on the screen
  // any more (the cursor does not reach above the screen), make one run, whose echo, once the
  // terminal has shown what came before, leaves out whole rows that would have left the terminal's
  // scrollback by its end: the terminal is left in the very state that the whole echo would.
  class LineEditor {
    constructor(terminal, feed, program) {
      this.terminal = terminal;
      this.feed = feed;
      this.program = program;
      // What is typed since the last hand-over.
      this.line = "";
      // The runs of the echo, in order: where in the line each one's first character is, and
      // where its echo begins once the terminal has shown it.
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
      // xterm.js hands a paste on as data, but leaves the browser to put the text into its input
      // element as well, where it stays until the next key: for a long paste, a layout of all its
      // characters (seconds for ten million) and memory many times its size.
      terminal.textarea?.addEventListener("paste", (event) => event.preventDefault());
    }

    take(data) {
      const text = data.replace(escapeSequences, "");
      let at = 0;
      for (const { 0: key, index } of text.matchAll(keys)) {
        if (this.stopped) break;
        this.insertText(text.slice(at, index));
        this.press(key);
        at = index + 1;
      }
      if (!this.stopped) this.insertText(text.slice(at));
      this.closeRun();
      // The browser keeps the text of the last match of any pattern (RegExp.input) until the next
      // match: a long paste is let go of at once.
      if (data.length > forgottenLength) forgetLastMatch.test("");
    }

    // A key of its own, or a character ignored.
    press(key) {
      switch (key) {
        case "\r":
        case "\n":
          this.closeRun();
          this.feed.write("\n");
          this.handOver("\n");
          break;
        case "\x7f":
        case "\b":
          this.rubOut(this.lastCharacterStart());
          break;
        case "\x15":
          this.rubOut(0);
          break;
        case "\x17":
          this.rubOut(this.wordStart());
          break;
        case "\x04":
          this.closeRun();
          if (this.line.length === 0) {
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
          // An ignored control.
      }
    }

    // The program wrote something, which shows after any echo of the line being typed.
    outputShown() {
      if (this.line.length !== 0) this.overwritten = true;
    }

    handOver(ending) {
      const text = this.line + ending;
      this.line = "";
      this.runs = [];
      this.overwritten = false;
      this.program.line(text);
    }

    // Takes characters that are no keys of their own: plain ones a stretch at a time, others one
    // by one.
    insertText(text) {
      let at = 0;
      for (const { 0: other, index } of text.matchAll(notPlain)) {
        this.insertPlain(text.slice(at, index));
        for (const character of other) this.insert(character);
        at = index + other.length;
      }
      this.insertPlain(at === 0 ? text : text.slice(at));
    }

    insert(character) {
      const columns = mostColumns(character);
      if (this.open === null || this.open.columns + columns > this.terminal.cols) {
        this.closeRun();
        this.openRun(this.line.length === 0);
      }
      this.open.columns += columns;
      this.open.echo += echoOf(character);
      this.line += character;
    }

    // Takes plain characters, which take a column each, in the same runs as one by one.
    insertPlain(text) {
      const cols = this.terminal.cols;
      let at = 0;
      if (this.open !== null && this.open.columns < cols) {
        at = Math.min(text.length, cols - this.open.columns);
        this.open.columns += at;
        this.open.echo += text.slice(0, at);
        this.line += text.slice(0, at);
      }
      // The whole rows of the stretch above its last screen and a row.
      const farRows = Math.floor((text.length - at) / cols) - (this.terminal.rows + 1);
      if (farRows > 0) {
        const far = text.slice(at, at + farRows * cols);
        this.closeRun();
        this.openRun(this.line.length === 0);
        this.open = null;
        this.line += far;
        this.feed.then(() => this.echoLeavingOutRows(far));
        at += far.length;
      }
      for (; at < text.length; at += cols) {
        const run = text.slice(at, at + cols);
        this.closeRun();
        this.openRun(this.line.length === 0);
        this.open.columns = run.length;
        this.open.echo = run;
        this.line += run;
      }
    }

    // The echo of plain characters less whole rows that would leave the terminal's scrollback by
    // the end of it, with more echo to come after it on the same line: the rows left out are
    // those after the cursor's first wrap to a new row, so that the rows after them stand as
    // they would have, each the continuation of the last.
    echoLeavingOutRows(text) {
      const { cols, rows } = this.terminal;
      const column = this.terminal.buffer.active.cursorX;
      // Past the last column, the next character wraps.
      const toWrap = column >= cols ? 0 : cols - column;
      const keep = (rows + this.terminal.options.scrollback + 1) * cols;
      const leftOut = Math.floor((text.length - toWrap - keep) / cols) * cols;
      if (leftOut <= 0) return text;
      return text.slice(0, toWrap) + text.slice(toWrap + leftOut);
    }

    // A new run of the echo, from the next character on: where its echo begins is noted once the
    // terminal has shown all before it. The line's first run marks the line it starts on.
    openRun(startsLine) {
      const run = { start: this.line.length, at: null };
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
      const kept = this.line.slice(from);
      this.line = this.line.slice(0, from);
      this.insertText(kept);
      this.closeRun();
    }

    // Where the last character of the line begins, or -1 on an empty line.
    lastCharacterStart() {
      const end = this.line.length;
      const lowSurrogate = (at) => (this.line.charCodeAt(at) & 0xfc00) === 0xdc00;
      const highSurrogate = (at) => (this.line.charCodeAt(at) & 0xfc00) === 0xd800;
      return end >= 2 && lowSurrogate(end - 1) && highSurrogate(end - 2) ? end - 2 : end - 1;
    }

    // Where the last word begins, blanks after it included.
    wordStart() {
      let start = this.line.length;
      const blank = (index) => /\s/.test(this.line[index]);
      while (start > 0 && blank(start - 1)) --start;
      while (start > 0 && !blank(start - 1)) --start;
      return start;
    }

    // Takes away the characters from index on and their echo: the screen is cleared from where
    // the run of the first of them began and the rest of that run echoed again, or, when output
    // has come after the echo, the rest of the line is echoed again on a line of its own, as a
    // terminal does.
    rubOut(index) {
      if (index < 0 || index >= this.line.length) return;
      this.closeRun();
      this.line = this.line.slice(0, index);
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
      const kept = this.line.slice(run.start);
      this.feed.then(() => {
        const at = run.at;
        if (at === null || at.marker.isDisposed) return "";
        const row = at.marker.line + at.offset - this.terminal.buffer.active.baseY;
        // The run's start has scrolled away, out of the cursor's reach.
        if (row < 0) return "";
        return `\x1b[${row + 1};${at.column + 1}H\x1b[J` + echoText(kept);
      });
    }
  }

  vorla.LineEditor = LineEditor;
})((globalThis.vorla = globalThis.vorla || {}));
