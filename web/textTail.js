// The program's output, copied once into chunks of bytes as it is written, and text waiting to be
// shown, of which only the last lines are kept: a terminal that keeps so many lines, or a
// transcript bounded like it, would show nothing of the older ones. Text comes as strings ready
// to be shown and as spans of the program's output in its chunks, which end where a character
// does (web/programText.js) and are decoded only once they are taken, and only those kept. The
// chunks of the output's first bytes are the saved chart too, so that each byte is copied once,
// whoever needs it. Line feeds are looked for from the end, and only when lines are to be left
// out, so that text that goes costs little more than noting where it is.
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

  // Looks back through bytes[start] to bytes[end] for the left-th line feed from the end: its
  // place, or, when there are fewer, -1 less the number still to be found.
  function lineFeedBack(bytes, start, end, left) {
    for (let at = end - 1; at >= start; --at) {
      if (bytes[at] === lineFeed && --left === 0) return at;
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

  // A chunk of the program's output, in use for as long as anything holds it: the saved chart,
  // the output while it writes into it, or a tail with text in it. It then goes back to the spare
  // chunks, to be written anew: memory that is new to the page costs more to write than the copy
  // itself.
  class Chunk {
    constructor(bytes, spare) {
      this.bytes = bytes;
      this.spare = spare;
      this.holders = 1;
    }

    hold() {
      ++this.holders;
    }

    release() {
      if (--this.holders === 0) this.spare.push(this);
    }
  }

  // Where chunks come from: the spare ones first, else new memory from memory(bytes), by default
  // the page's own.
  class Chunks {
    constructor(memory = (bytes) => new Uint8Array(bytes)) {
      this.memory = memory;
      this.spare = [];
    }

    // A chunk, held once, for whoever takes it.
    take() {
      const chunk = this.spare.pop();
      if (chunk === undefined) return new Chunk(this.memory(chunkBytes), this.spare);
      chunk.holders = 1;
      return chunk;
    }
  }

  // The program's output as it is written: its first savedLimit bytes kept, as the saved chart,
  // and the rest for as long as a tail holds them. Spans of it are handed on as { chunk, start,
  // end }, each valid while its chunk is held, each ending where a character does: the bytes of
  // one not ended yet wait for the rest.
  class OutputBytes {
    constructor(savedLimit, chunks = new Chunks()) {
      this.savedLimit = savedLimit;
      this.chunks = chunks;
      this.saved = [];
      this.writtenBytes = 0;
      // The chunk being written, which the output holds, and how much of it is written.
      this.chunk = null;
      this.used = 0;
      // The bytes of a character that has not ended yet, as spans, and the last bytes written,
      // for where a character ends.
      this.waiting = [];
      this.last = new Uint8Array(0);
      // The other chunks that the spans handed on last and those waiting are in, which the
      // output holds until the next bytes come: whoever keeps spans holds their chunks by then.
      this.handed = [];
    }

    get savedBytes() {
      return Math.min(this.writtenBytes, this.savedLimit);
    }

    // Copies the bytes, which may be valid only during the call: the spans that have come to end
    // where a character does.
    append(bytes) {
      const handedBefore = this.handed;
      this.handed = [];
      const spans = this.waiting;
      for (let at = 0; at < bytes.length;) {
        if (this.chunk === null || this.used === chunkBytes) this.nextChunk();
        const size = Math.min(bytes.length - at, chunkBytes - this.used);
        this.chunk.bytes.set(at === 0 && size === bytes.length ? bytes :
          bytes.subarray(at, at + size), this.used);
        const last = spans[spans.length - 1];
        if (last !== undefined && last.chunk === this.chunk && last.end === this.used) {
          last.end += size;
        } else {
          spans.push({ chunk: this.chunk, start: this.used, end: this.used + size });
        }
        this.used += size;
        this.writtenBytes += size;
        at += size;
      }
      this.waiting = this.keepUnfinished(spans, bytes);
      for (const { chunk } of spans.concat(this.waiting)) {
        if (chunk !== this.chunk && !this.handed.includes(chunk)) {
          chunk.hold();
          this.handed.push(chunk);
        }
      }
      for (const chunk of handedBefore) chunk.release();
      return spans;
    }

    // Takes off the end of the spans the bytes of a character not ended yet: the spans of those.
    keepUnfinished(spans, bytes) {
      let last = bytes;
      if (bytes.length < 4) {
        last = new Uint8Array(this.last.length + bytes.length);
        last.set(this.last);
        last.set(bytes, this.last.length);
      }
      this.last = last.slice(Math.max(0, last.length - 4));
      let left = vorla.unfinishedLength(this.last);
      const waiting = [];
      while (left !== 0) {
        const span = spans[spans.length - 1];
        const size = Math.min(left, span.end - span.start);
        waiting.unshift({ chunk: span.chunk, start: span.end - size, end: span.end });
        span.end -= size;
        if (span.start === span.end) spans.pop();
        left -= size;
      }
      return waiting;
    }

    // Goes on to a new chunk; the one written so far is held until the next bytes come, for the
    // spans in it.
    nextChunk() {
      if (this.chunk !== null) this.handed.push(this.chunk);
      this.chunk = this.chunks.take();
      this.used = 0;
      if (this.writtenBytes < this.savedLimit) {
        this.chunk.hold();
        this.saved.push(this.chunk);
      }
    }

    // The saved chart, as parts of a file's contents.
    savedParts() {
      const parts = [];
      let left = this.savedBytes;
      for (const chunk of this.saved) {
        parts.push(chunk.bytes.subarray(0, Math.min(left, chunkBytes)));
        left -= parts[parts.length - 1].length;
      }
      return parts;
    }
  }

  class TextTail {
    constructor() {
      // Each a string ready to be shown (text), or a span of the program's output (text null,
      // chunk.bytes[start] to chunk.bytes[end]).
      this.pieces = [];
      // Characters and bytes.
      this.length = 0;
      // Text was left out before what is kept, which then starts at the start of a line.
      this.cut = false;
      // The chunks that the pieces have bytes in, in order, each held once.
      this.chunks = [];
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

    // A span of the program's output (OutputBytes), its chunk held for as long as it is kept.
    appendOutput({ chunk, start, end }) {
      if (start === end) return;
      if (this.chunks[this.chunks.length - 1] !== chunk) {
        chunk.hold();
        this.chunks.push(chunk);
      }
      const last = this.pieces[this.pieces.length - 1];
      if (last !== undefined && last.chunk === chunk && last.end === start) {
        last.end = end;
      } else {
        this.pieces.push({ text: null, chunk, start, end });
      }
      this.length += end - start;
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
        const found = piece.text === null ?
          lineFeedBack(piece.chunk.bytes, piece.start, piece.end, left) :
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

    // Lets go of the chunks before the first that a piece has bytes in; without such a piece,
    // of all.
    freeChunks() {
      const first = this.pieces.find((piece) => piece.text === null);
      const keep = first === undefined ? this.chunks.length : this.chunks.indexOf(first.chunk);
      if (keep <= 0) return;
      for (const chunk of this.chunks.splice(0, keep)) chunk.release();
    }

    // The text kept, all of it, leaving the tail empty.
    take() {
      const output = new vorla.ProgramText();
      const texts = this.pieces.map((piece) => (piece.text !== null ? piece.text :
        output.text(piece.chunk.bytes.subarray(piece.start, piece.end))));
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
  vorla.OutputBytes = OutputBytes;
})((globalThis.vorla = globalThis.vorla || {}));
