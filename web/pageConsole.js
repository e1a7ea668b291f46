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
  const savedBlockBytes = 1 << 20;

  const errorColour = "\x1b[1;31m";
  const plainColour = "\x1b[0m";

  class PageConsole {
    // feed: the terminal's TerminalFeed; transcript: the Transcript; savedLimit: how
    // many bytes of standard output are kept.
    constructor(feed, transcript, savedLimit) {
      this.feed = feed;
      this.transcript = transcript;
      this.savedLimit = savedLimit;
      this.editor = null;
      this.typed = [];
      this.reader = null;
      this.output = new vorla.WholeCharacters();
      this.errorText = new vorla.ProgramText();
      this.blocks = [];
      this.block = new Uint8Array(savedBlockBytes);
      this.blockUsed = 0;
      this.savedBytes = 0;
      this.writtenBytes = 0;
      // Called once, when standard output first goes beyond what is kept.
      this.onCutShort = null;
      this.cutShortSaid = false;
      // The last line that the program wrote on standard error, which says why it ended.
      this.lastMessage = "";
    }

    // What is typed: a line (or the part of one handed over with Ctrl+D), or null for the end.
    typedLine(text) {
      if (text !== null) this.transcript.handedOver(vorla.shownText(text));
      this.typed.push(text === null ? null : new TextEncoder().encode(text));
      if (this.reader === null) return;
      const reader = this.reader;
      this.reader = null;
      reader.resolve(this.read(reader.capacity));
    }

    read(capacity) {
      if (this.typed.length === 0) {
        this.feed.showNow();
        this.transcript.waitingForAnswer();
        return new Promise((resolve) => (this.reader = { capacity, resolve }));
      }
      const first = this.typed[0];
      if (first === null) return new Uint8Array(0);
      if (first.length <= capacity) return this.typed.shift();
      this.typed[0] = first.subarray(capacity);
      return first.subarray(0, capacity);
    }

    // Takes bytes that the program wrote to a descriptor, valid only during the call: those of
    // standard output as they are, for the terminal and the transcript decode only what they
    // keep of them. A message on standard error starts a line of its own on the screen.
    write(descriptor, bytes) {
      if (descriptor === 1) {
        this.save(bytes);
        const whole = this.output.next(bytes);
        this.feed.writeOutput(whole);
        this.transcript.output(whole);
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

    save(bytes) {
      this.writtenBytes += bytes.length;
      let kept = bytes.subarray(0, Math.max(0, this.savedLimit - this.savedBytes));
      this.savedBytes += kept.length;
      if (kept.length < bytes.length && !this.cutShortSaid) {
        this.cutShortSaid = true;
        if (this.onCutShort) this.onCutShort();
      }
      while (kept.length !== 0) {
        const room = this.block.length - this.blockUsed;
        const piece = kept.subarray(0, room);
        this.block.set(piece, this.blockUsed);
        this.blockUsed += piece.length;
        kept = kept.subarray(piece.length);
        if (this.blockUsed === this.block.length) {
          this.blocks.push(this.block);
          this.block = new Uint8Array(savedBlockBytes);
          this.blockUsed = 0;
        }
      }
    }

    // Whether standard output went beyond what is kept of it.
    cutShort() {
      return this.writtenBytes > this.savedBytes;
    }

    // The kept bytes of standard output, as a file's contents.
    chart() {
      return new Blob([...this.blocks, this.block.subarray(0, this.blockUsed)], {
        type: "text/plain",
      });
    }
  }

  vorla.PageConsole = PageConsole;
})((globalThis.vorla = globalThis.vorla || {}));
