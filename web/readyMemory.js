// Memory for the program's output, made ready before it is needed. Memory new to the page costs
// far more on its first write than the write itself: the system gives it a page at a time, at that
// first write (some 65 ms for the 64 MiB of a saved chart, ten times the copy). So a helper, a
// worker of the page's own (from a blob, which a page opened from disk may start too), makes the
// chunks and writes to each of their pages, on a thread of its own, while the program runs; the
// page takes them over without a copy. It makes them in batches, as many ahead as the page has
// taken, up to a bound, so that a short chart costs next to nothing. Where no worker can start,
// the page makes its memory itself.
"use strict";
(function (vorla) {
  // At most this many chunks are made ahead.
  const mostAhead = 16;

  // The helper's part: so many chunks of so many bytes, handed over at once (a browser may take
  // in only one message from a worker between two turns of the program).
  function helper() {
    onmessage = ({ data: { count, bytes } }) => {
      const chunks = [];
      for (let made = 0; made < count; ++made) {
        const chunk = new Uint8Array(bytes);
        for (let at = 0; at < bytes; at += 4096) chunk[at] = 0;
        chunks.push(chunk);
      }
      postMessage(chunks, chunks.map((chunk) => chunk.buffer));
    };
  }

  class ReadyMemory {
    constructor() {
      this.ready = [];
      this.asked = 0;
      this.taken = 0;
      // How many chunks the helper has made.
      this.madeAhead = 0;
      this.worker = null;
      try {
        const source = URL.createObjectURL(new Blob([`(${helper})();`],
                                                    { type: "text/javascript" }));
        this.worker = new Worker(source);
        URL.revokeObjectURL(source);
        this.worker.onmessage = ({ data }) => {
          this.asked -= data.length;
          this.madeAhead += data.length;
          this.ready.push(...data);
        };
        this.worker.onerror = () => {
          this.worker = null;
        };
      } catch {
        this.worker = null;
      }
    }

    // A chunk of new memory of so many bytes (the same size each time).
    take(bytes) {
      ++this.taken;
      const ready = this.ready.pop();
      const chunk = ready !== undefined && ready.length === bytes ? ready : new Uint8Array(bytes);
      // More are asked for once half of those ahead are taken.
      const ahead = Math.min(mostAhead, this.taken);
      const coming = this.ready.length + this.asked;
      if (this.worker !== null && coming <= ahead / 2) {
        this.asked += ahead - coming;
        this.worker.postMessage({ count: ahead - coming, bytes });
      }
      return chunk;
    }
  }

  vorla.ReadyMemory = ReadyMemory;
})((globalThis.vorla = globalThis.vorla || {}));
