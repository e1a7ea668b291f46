// One run of vorla's WebAssembly program in the page. The program is a WASI command; of the
// system interface it needs only what a console program asks for, and its console is the page
// (the imports "page.read" and "page.write", textconv/console/web/standardStreams.cpp). Reads
// wait for a line and writes may wait for the terminal to catch up, while the page goes on: the
// build made the program able to suspend in those two calls (Binaryen's asyncify). A call that
// has to wait unwinds the program's calls into a save area and returns to the page; once the
// line or the room is there, the program is started again and rewinds to where it stopped. A
// program that writes on and on also gives the page its turn, every few milliseconds, in the
// same way.
"use strict";
(function (vorla) {
  const asyncifyUnwinding = 1;
  const asyncifyRewinding = 2;
  const wasiErrno = { success: 0, badDescriptor: 8, notSupported: 52, notSeekable: 70 };
  const wasiCharacterDevice = 2;
  const wasiRightsReadWrite = 0x2n | 0x40n;
  // Far more than the locals of the calls that a suspended program is in.
  const saveAreaBytes = 65536;
  // How long the program runs before the page has its turn, in milliseconds: short enough
  // for the page to answer within a frame or two.
  const turnLength = 12;

  // Thrown by proc_exit through the program's calls, which end there.
  class ProgramExit {
    constructor(status) {
      this.status = status;
    }
  }

  // The program's console, as the page provides it:
  //   read(capacity): a Uint8Array of at most capacity bytes (empty at the end of the input),
  //                   or a Promise of one when nothing has been typed yet;
  //   write(descriptor, bytes): nothing, or a Promise when the program is to wait before it
  //                   writes more (1 is standard output, 2 standard error); the bytes are the
  //                   program's memory, valid only during the call.
  class ProgramRun {
    constructor(module, console) {
      this.console = console;
      this.waiting = null;
      this.resumed = null;
      this.stopped = false;
      this.stopSignal = new Promise((resolve) => (this.stop = () => {
        this.stopped = true;
        resolve();
      }));
      const imports = {
        page: {
          read: (descriptor, buffer, capacity) => this.read(buffer, capacity),
          write: (descriptor, data, size) => this.write(descriptor, data, size),
        },
        wasi_snapshot_preview1: this.systemInterface(),
      };
      // The page's turn comes as a task of its own, which, unlike a timer, is not held back.
      this.turns = new MessageChannel();
      this.turnTaken = null;
      this.turns.port1.onmessage = () => this.turnTaken();
      this.turnStart = 0;
      this.exports = new WebAssembly.Instance(module, imports).exports;
      this.memory = this.exports.memory;
      // The save area comes from the program's own allocator, before the program starts.
      this.saveArea = this.exports.malloc(saveAreaBytes);
      if (this.saveArea === 0) throw new Error("no memory for the program");
    }

    // Runs the program to its end: its exit status, or null once stopped.
    async run() {
      try {
        for (;;) {
          this.turnStart = performance.now();
          this.exports._start();
          if (this.exports.asyncify_get_state() !== asyncifyUnwinding) return 0;
          this.exports.asyncify_stop_unwind();
          this.resumed = await Promise.race([this.waiting, this.stopSignal]);
          if (this.stopped) return null;
          this.exports.asyncify_start_rewind(this.saveArea);
        }
      } catch (thrown) {
        if (thrown instanceof ProgramExit) return thrown.status;
        throw thrown;
      } finally {
        this.turns.port1.close();
      }
    }

    // A promise of the page's turn, once the program has run for long enough.
    pageTurn() {
      if (performance.now() - this.turnStart < turnLength) return undefined;
      return new Promise((resolve) => {
        this.turnTaken = resolve;
        this.turns.port2.postMessage(null);
      });
    }

    // Whether the program is coming back into the call it suspended in: the call then returns
    // what the wait brought.
    rewinding() {
      if (this.exports.asyncify_get_state() !== asyncifyRewinding) return false;
      this.exports.asyncify_stop_rewind();
      return true;
    }

    suspend(promise) {
      const area = new Int32Array(this.memory.buffer, this.saveArea, 2);
      area[0] = this.saveArea + 8;
      area[1] = this.saveArea + saveAreaBytes;
      this.waiting = promise;
      this.exports.asyncify_start_unwind(this.saveArea);
    }

    bytes(address, size) {
      return new Uint8Array(this.memory.buffer, address, size);
    }

    read(buffer, capacity) {
      if (this.rewinding()) {
        this.bytes(buffer, this.resumed.length).set(this.resumed);
        return this.resumed.length;
      }
      const typed = this.console.read(capacity);
      if (typed instanceof Promise) {
        this.suspend(typed);
        return 0;
      }
      this.bytes(buffer, typed.length).set(typed);
      return typed.length;
    }

    write(descriptor, data, size) {
      if (this.rewinding()) return 0;
      const wait = this.console.write(descriptor, this.bytes(data, size)) || this.pageTurn();
      if (wait) this.suspend(wait);
      return 0;
    }

    // The WASI calls of a console program; any other answers that it is not supported. The C
    // library's own writes (error messages on standard error) go to the console without waiting.
    systemInterface() {
      const name = new TextEncoder().encode("vorla\0");
      const view = () => new DataView(this.memory.buffer);
      const calls = {
        args_sizes_get: (count, size) => {
          view().setUint32(count, 1, true);
          view().setUint32(size, name.length, true);
          return wasiErrno.success;
        },
        args_get: (pointers, text) => {
          view().setUint32(pointers, text, true);
          this.bytes(text, name.length).set(name);
          return wasiErrno.success;
        },
        environ_sizes_get: (count, size) => {
          view().setUint32(count, 0, true);
          view().setUint32(size, 0, true);
          return wasiErrno.success;
        },
        environ_get: () => wasiErrno.success,
        fd_fdstat_get: (descriptor, stat) => {
          if (descriptor > 2) return wasiErrno.badDescriptor;
          this.bytes(stat, 24).fill(0);
          view().setUint8(stat, wasiCharacterDevice);
          view().setBigUint64(stat + 8, wasiRightsReadWrite, true);
          return wasiErrno.success;
        },
        fd_write: (descriptor, pieces, count, written) => {
          if (descriptor !== 1 && descriptor !== 2) return wasiErrno.badDescriptor;
          let total = 0;
          for (let i = 0; i < count; ++i) {
            const address = view().getUint32(pieces + 8 * i, true);
            const size = view().getUint32(pieces + 8 * i + 4, true);
            this.console.write(descriptor, this.bytes(address, size));
            total += size;
          }
          view().setUint32(written, total, true);
          return wasiErrno.success;
        },
        fd_read: (descriptor, pieces, count, read) => {
          view().setUint32(read, 0, true);
          return descriptor === 0 ? wasiErrno.success : wasiErrno.badDescriptor;
        },
        fd_seek: () => wasiErrno.notSeekable,
        fd_close: () => wasiErrno.success,
        proc_exit: (status) => {
          throw new ProgramExit(status);
        },
      };
      return new Proxy(calls, {
        get: (known, call) => known[call] || (() => wasiErrno.notSupported),
      });
    }
  }

  vorla.ProgramRun = ProgramRun;
})((globalThis.vorla = globalThis.vorla || {}));
