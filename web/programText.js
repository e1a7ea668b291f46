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

  class ProgramText {
    constructor() {
      this.decoder = new TextDecoder();
    }

    // The text of the next bytes of the stream, as shown: a character that they end in the
    // middle of comes with the bytes after them.
    text(bytes) {
      return shownText(this.decoder.decode(bytes, { stream: true }));
    }

    // Takes in bytes of the stream that are not shown.
    skip(bytes) {
      this.decoder.decode(bytes, { stream: true });
    }

    // The stream goes on as after a line feed, which ends any character before it.
    restart() {
      this.decoder = new TextDecoder();
    }
  }

  vorla.shownText = shownText;
  vorla.ProgramText = ProgramText;
})((globalThis.vorla = globalThis.vorla || {}));
