// The console a run of the program has in the page: the lines typed, waiting to be read; its
// standard output, shown in the terminal and kept, up to a limit, for the saved chart; and its
// standard error, shown in the terminal in a colour of its own and never kept. The transcript
// for screen readers gets all but the echo of typing: the output, the messages and the lines
// handed over.
"use strict";
(function (vorla) {
  // While the terminal has more than this many characters (or bytes) still to show, even once
  // the lines that it would not keep are left out, the program waits until they are down to the
  // second figure. That binds only where lines are longer than a few hundred characters: it
  // keeps the page's memory small there. Otherwise the program runs on, also while the view is
  // scrolled back.
  const mostBacklog = 1 << 22;
  const resumeBacklog = 1 << 20;

  // A line typed is encoded a piece of so many characters at a time, as the program reads it, not
  // all at once as it is handed over: a long pasted line adds nothing to the paste's own task.
  const encodedPiece = 1 << 16;

  const errorColour = "\x1b[1;31m";
  const plainColour = "\x1b[0m";

  class PageConsole {
    // feed: the terminal's TerminalFeed; transcript: the Transcript; savedLimit: how
    // many bytes of standard output are kept; chunks: the Chunks that hold them.
    constructor(feed, transcript, savedLimit, chunks = new vorla.Chunks()) {
      this.feed = feed;
      this.transcript = transcript;
      this.savedLimit = savedLimit;
      this.editor = null;
      this.typed = [];
      this.reader = null;
      // The promise that the terminal has shown the question the program waits for an answer
      // to, until the answer comes.
      this.questionShown = null;
      this.output = new vorla.OutputBytes(savedLimit, chunks);
      this.errorText = new vorla.ProgramText();
      // Called once, when standard output first goes beyond what is kept.
      this.onCutShort = null;
      this.cutShortSaid = false;
      // The last line that the program wrote on standard error, which says why it ended.
      this.lastMessage = "";
    }

    // What is typed: a line (or the part of one handed over with Ctrl+D), or null for the end.
    typedLine(text) {
      if (text !== null) this.transcript.handedOver(vorla.shownText(text));
      // An answer typed before its question was on the screen: the output the answer brings
      // is shown as any other is, its first flood of lines not at once.
      if (this.questionShown !== null) this.feed.forget(this.questionShown);
      this.questionShown = null;
      this.typed.push(text);
      if (this.reader === null) return;
      const reader = this.reader;
      this.reader = null;
      reader.resolve(this.read(reader.capacity));
    }

    read(capacity) {
      if (this.typed.length === 0) {
        this.feed.showNow();
        this.questionShown = this.feed.whenBacklogAtMost(0);
        this.transcript.waitingForAnswer(this.questionShown);
        return new Promise((resolve) => (this.reader = { capacity, resolve }));
      }
      let first = this.typed[0];
      if (first === null) return new Uint8Array(0);
      if (typeof first === "string") first = this.encodeFirst(first);
      if (first.length <= capacity) return this.typed.shift();
      this.typed[0] = first.subarray(capacity);
      return first.subarray(0, capacity);
    }

    // Encodes the start of the first line typed: its bytes.
    encodeFirst(text) {
      let end = Math.min(text.length, encodedPiece);
      // A character's two halves encoded together.
      if (end < text.length && (text.charCodeAt(end - 1) & 0xfc00) === 0xd800) --end;
      const bytes = new TextEncoder().encode(end === text.length ? text : text.slice(0, end));
      if (end === text.length) {
        this.typed[0] = bytes;
      } else {
        this.typed[0] = text.slice(end);
        this.typed.unshift(bytes);
      }
      return bytes;
    }

    // Takes bytes that the program wrote to a descriptor, valid only during the call: those of
    // standard output copied once, and kept, as they are, for the saved chart, the terminal and
    // the transcript, which decode only what they keep of them. A message on standard error
    // starts a line of its own on the screen.
    write(descriptor, bytes) {
      if (descriptor === 1) {
        for (const span of this.output.append(bytes)) {
          this.feed.writeOutput(span);
          this.transcript.output(span);
        }
        if (this.cutShort() && !this.cutShortSaid) {
          this.cutShortSaid = true;
          if (this.onCutShort) this.onCutShort();
        }
      } else {
        this.writeError(this.errorText.text(bytes));
      }
      if (this.editor !== null) this.editor.outputShown();
      if (this.feed.backlog() <= mostBacklog) return undefined;
      this.feed.leaveOutUnkept();
      if (this.feed.backlog() <= mostBacklog) return undefined;
      return this.feed.whenBacklogAtMost(resumeBacklog);
    }

    writeError(text) {
      if (text.length === 0) return;
      this.feed.startLine();
      // Each line coloured on its own, so that a line shows in its colour wherever the
      // terminal's text begins.
      this.feed.write(text.replace(/[^\n]+/g, (line) => errorColour + line + plainColour));
      this.transcript.message(text);
      const lines = text.split("\n").filter((line) => line !== "");
      if (lines.length !== 0) this.lastMessage = lines[lines.length - 1];
    }

    // How many bytes the program wrote to standard output, and how many of them are kept.
    get writtenBytes() {
      return this.output.writtenBytes;
    }

    get savedBytes() {
      return this.output.savedBytes;
    }

    // Whether standard output went beyond what is kept of it.
    cutShort() {
      return this.output.writtenBytes > this.output.savedBytes;
    }

    // The kept bytes of standard output, as a file's contents.
    chart() {
      return new Blob(this.output.savedParts(), { type: "text/plain" });
    }
  }

  vorla.PageConsole = PageConsole;
})((globalThis.vorla = globalThis.vorla || {}));
