// Text waiting to be shown, of which only the last lines are kept: a terminal that keeps so many
// lines, or a transcript bounded like it, would show nothing of the older ones. Text comes as
// strings ready to be shown and as the program's output, in bytes that end where a character
// does (web/programText.js), which are decoded only once they are taken, and only those kept.
// Line feeds are looked for from the end, and only when lines are to be left out, so that text
// that goes costs little more than its copy.
"use strict";
(function (vorla) {
  // Strings are joined while they stay below this many characters.
  const pieceLength = 65536;
  // The program's bytes are kept in chunks of this size.
  const chunkBytes = 1 << 20;
  // How much text waits, at the least, before lines are looked for to leave them out
  // (keepLinesNowAndThen).
  const leastLook = 1 << 23;
  const lineFeed = 0x0a;

  // Looks back through chunk[start] to chunk[end] for the left-th line feed from the end: its
  // place, or, when there are fewer, -1 less the number still to be found.
  function lineFeedBack(chunk, start, end, left) {
    for (let at = end - 1; at >= start; --at) {
      if (chunk[at] === lineFeed && --left === 0) return at;
    }
    return -1 - left;
  }

  // The same through a string.
  function lineFeedBackIn(text, left) {
    for (let at = text.lastIndexOf("\n"); at !== -1;
         at = at === 0 ? -1 : text.lastIndexOf("\n", at - 1)) {
      if (--left === 0) return at;
    }
    return -1 - left;
  }

  // Chunks of bytes for tails to use, and to give back once they no longer need them: memory
  // that is new to the page costs more to write than the copy itself.
  class Chunks {
    constructor() {
      this.spare = [];
    }

    take() {
      return this.spare.pop() || new Uint8Array(chunkBytes);
    }

    giveBack(chunks) {
      this.spare.push(...chunks);
    }
  }

  class TextTail {
    // chunks: the Chunks that hold the program's bytes.
    constructor(chunks = new Chunks()) {
      // Each a string ready to be shown (text), or bytes of the program's output (text null,
      // chunk[start] to chunk[end]).
      this.pieces = [];
      // Characters and bytes.
      this.length = 0;
      // Text was left out before what is kept, which then starts at the start of a line.
      this.cut = false;
      // The chunks that hold bytes, in order; bytes go on at used in the last.
      this.allChunks = chunks;
      this.chunks = [];
      this.used = 0;
      this.lookAt = 0;
      // Lines were left out down to this many, and nothing has come since.
      this.keptLines = -1;
    }

    append(text) {
      if (text.length === 0) return;
      const last = this.pieces[this.pieces.length - 1];
      if (last !== undefined && last.text !== null && last.text.length + text.length <= pieceLength) {
        last.text += text;
      } else {
        this.pieces.push({ text, chunk: null, start: 0, end: 0 });
      }
      this.length += text.length;
      this.keptLines = -1;
    }

    // Bytes that the program wrote, copied: they may be valid only during the call.
    appendOutput(bytes) {
      for (let at = 0; at < bytes.length;) {
        let chunk = this.chunks[this.chunks.length - 1];
        if (chunk === undefined || this.used === chunk.length) {
          chunk = this.allChunks.take();
          this.chunks.push(chunk);
          this.used = 0;
        }
        const size = Math.min(bytes.length - at, chunk.length - this.used);
        chunk.set(at === 0 && size === bytes.length ? bytes : bytes.subarray(at, at + size),
                  this.used);
        const last = this.pieces[this.pieces.length - 1];
        if (last !== undefined && last.chunk === chunk && last.end === this.used) {
          last.end += size;
        } else {
          this.pieces.push({ text: null, chunk, start: this.used, end: this.used + size });
        }
        this.used += size;
        at += size;
      }
      this.length += bytes.length;
      this.keptLines = -1;
    }

    // Leaves out everything up to the line feed after which count line feeds are left, when
    // there are more than count.
    keepLines(count) {
      if (this.keptLines === count) return;
      this.keptLines = count;
      let left = count + 1;
      let index = this.pieces.length;
      let at = -1;
      while (at === -1 && index > 0) {
        const piece = this.pieces[--index];
        const found = piece.text === null ? lineFeedBack(piece.chunk, piece.start, piece.end, left) :
          lineFeedBackIn(piece.text, left);
        if (found >= 0) at = found;
        else left = -1 - found;
      }
      if (at === -1) return;
      const kept = this.pieces[index];
      for (let gone = 0; gone < index; ++gone) this.length -= this.lengthOf(this.pieces[gone]);
      this.pieces.splice(0, index);
      if (kept.text === null) {
        this.length -= at + 1 - kept.start;
        kept.start = at + 1;
      } else {
        this.length -= at + 1;
        kept.text = kept.text.slice(at + 1);
      }
      this.cut = true;
      this.freeChunks();
    }

    // Leaves out lines as keepLines does, but looks for them only once the text has doubled
    // since it last did, so that looking costs no more than the text itself.
    keepLinesNowAndThen(count) {
      if (this.length < this.lookAt) return;
      this.keepLines(count);
      this.lookAt = 2 * this.length + leastLook;
    }

    lengthOf(piece) {
      return piece.text === null ? piece.end - piece.start : piece.text.length;
    }

    // The chunks before the first that a piece holds bytes of are spare; without such a piece,
    // all are, the last one from its start.
    freeChunks() {
      const first = this.pieces.find((piece) => piece.text === null);
      const keep = first === undefined ? this.chunks.length - 1 : this.chunks.indexOf(first.chunk);
      if (keep <= 0) {
        if (first === undefined) this.used = 0;
        return;
      }
      this.allChunks.giveBack(this.chunks.splice(0, keep));
      if (first === undefined) this.used = 0;
    }

    // The text kept, all of it, leaving the tail empty.
    take() {
      const output = new vorla.ProgramText();
      const texts = this.pieces.map((piece) => (piece.text !== null ? piece.text :
        output.text(piece.chunk.subarray(piece.start, piece.end))));
      this.clear();
      return texts.length === 1 ? texts[0] : texts.join("");
    }

    // Leaves the tail empty.
    clear() {
      this.pieces = [];
      this.length = 0;
      this.lookAt = 0;
      this.keptLines = -1;
      this.cut = false;
      this.freeChunks();
    }
  }

  vorla.TextTail = TextTail;
  vorla.Chunks = Chunks;
})((globalThis.vorla = globalThis.vorla || {}));
