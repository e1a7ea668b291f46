// Text waiting to be shown, of which only the last lines are kept: a terminal that keeps so many
// lines, or a transcript bounded like it, would show nothing of the older ones. Text comes in
// pieces and its line feeds are counted as it comes, so that trimming costs no more than the
// text itself.
"use strict";
(function (vorla) {
  // Pieces are joined while they stay below this many characters.
  const pieceLength = 65536;

  function lineFeedsIn(text) {
    let count = 0;
    for (let at = text.indexOf("\n"); at !== -1; at = text.indexOf("\n", at + 1)) ++count;
    return count;
  }

  class TextTail {
    constructor() {
      this.pieces = [];
      this.length = 0;
      this.lineFeeds = 0;
      // Text was left out before what is kept, which then starts at the start of a line.
      this.cut = false;
    }

    append(text) {
      if (text.length === 0) return;
      const lineFeeds = lineFeedsIn(text);
      const last = this.pieces[this.pieces.length - 1];
      if (last !== undefined && last.text.length + text.length <= pieceLength) {
        last.text += text;
        last.lineFeeds += lineFeeds;
      } else {
        this.pieces.push({ text, lineFeeds });
      }
      this.length += text.length;
      this.lineFeeds += lineFeeds;
    }

    // Leaves out everything up to the line feed after which count line feeds are left, when
    // there are more than count.
    keepLines(count) {
      let drop = this.lineFeeds - count;
      if (drop <= 0) return;
      this.cut = true;
      this.lineFeeds = count;
      // A piece goes whole when all its line feeds go and more after it: the text after its last
      // line feed belongs to a line that goes too.
      let first = 0;
      while (this.pieces[first].lineFeeds < drop) {
        drop -= this.pieces[first].lineFeeds;
        this.length -= this.pieces[first].text.length;
        ++first;
      }
      this.pieces.splice(0, first);
      const piece = this.pieces[0];
      let at = -1;
      for (let left = drop; left > 0; --left) at = piece.text.indexOf("\n", at + 1);
      piece.text = piece.text.slice(at + 1);
      piece.lineFeeds -= drop;
      this.length -= at + 1;
    }

    // The text kept, all of it, leaving the tail empty.
    take() {
      const text = this.pieces.length === 1 ? this.pieces[0].text :
        this.pieces.map((piece) => piece.text).join("");
      this.pieces = [];
      this.length = 0;
      this.lineFeeds = 0;
      this.cut = false;
      return text;
    }
  }

  vorla.TextTail = TextTail;
})((globalThis.vorla = globalThis.vorla || {}));
