// What the page shows of the program's bytes: UTF-8 decoded as one stream, however the bytes
// come in pieces, with bytes that are no UTF-8 as the replacement character. Control characters
// other than the tab and the line feed show as ^X, and C1 controls as the replacement character,
// so that no text of the program's (a unit typed with Ctrl+N, say) puts the terminal in another
// mode.
"use strict";
(function (vorla) {
  const control = /[\x00-\x08\x0b-\x1f\x7f\x80-\x9f]/;
  const controls = new RegExp(control.source, "g");

  function shownText(text) {
    if (!control.test(text)) return text;
    return text.replace(controls, (character) => {
      const code = character.charCodeAt(0);
      if (code >= 0x80) return "\ufffd";
      return code === 0x7f ? "^?" : "^" + String.fromCharCode(code + 0x40);
    });
  }

  // A stream's bytes in pieces, each decoded once its bytes are all there.
  class ProgramText {
    constructor() {
      this.decoder = new TextDecoder();
    }

    // The text of the next bytes of the stream, as shown: a character that they end in the
    // middle of comes with the bytes after them.
    text(bytes) {
      return shownText(this.decoder.decode(bytes, { stream: true }));
    }
  }

  // The bytes of a character that the first byte of a sequence begins, and the least and the
  // most that the second may be, from that first byte: 0xc2 to 0xf4 begin one.
  function sequence(first) {
    if (first < 0xc2 || first > 0xf4) return null;
    if (first < 0xe0) return { length: 2, least: 0x80, most: 0xbf };
    if (first < 0xf0) {
      return { length: 3, least: first === 0xe0 ? 0xa0 : 0x80, most: first === 0xed ? 0x9f : 0xbf };
    }
    return { length: 4, least: first === 0xf0 ? 0x90 : 0x80, most: first === 0xf4 ? 0x8f : 0xbf };
  }

  // How many of the last bytes of a stream begin a character that has not ended yet, valid so
  // far: those wait for the rest, so that what comes before them can be decoded on its own.
  // Bytes that can no longer become one are decoded as the replacement character wherever they
  // stand. Only the last four bytes count.
  function unfinishedLength(bytes) {
    let first = bytes.length - 1;
    while (first >= 0 && first > bytes.length - 4 && (bytes[first] & 0xc0) === 0x80) --first;
    if (first < 0) return 0;
    const begun = sequence(bytes[first]);
    const after = bytes.length - first;
    if (begun === null || after >= begun.length) return 0;
    if (after > 1 && (bytes[first + 1] < begun.least || bytes[first + 1] > begun.most)) return 0;
    return after;
  }

  vorla.shownText = shownText;
  vorla.ProgramText = ProgramText;
  vorla.unfinishedLength = unfinishedLength;
})((globalThis.vorla = globalThis.vorla || {}));
