// The page's console on a terminal that only records what it is given: standard output saved
// and shown, standard error shown in a colour of its own on a line of its own and never saved,
// the saved chart's limit, typed lines as the program reads them, and the lines left out of what
// the terminal is given, which it would not keep. Run by Node alone, on the built page's scripts
// (VORLA_PAGE).
import assert from "node:assert/strict";
import { createRequire } from "node:module";
import { join } from "node:path";
import { describe, test } from "node:test";

const require = createRequire(join(process.env.VORLA_PAGE, "/"));
require("./programText.js");
require("./textTail.js");
require("./terminalFeed.js");
require("./pageConsole.js");
const { Chunks, OutputBytes, PageConsole, TerminalFeed, TextTail } = globalThis.vorla;

// Takes each text at once and says it has shown it a moment later; its cursor is where the text
// would leave it, escape sequences aside. Its view is at the bottom unless scrolled back.
class RecordingTerminal {
  constructor() {
    this.text = "";
    this.writes = [];
    this.rows = 4;
    this.options = { scrollback: 6 };
    this.scrolledBack = false;
  }

  write(text, shown) {
    this.text += text;
    this.writes.push(text);
    setImmediate(shown);
  }

  get buffer() {
    const plain = this.text.replace(/\x1b\[[0-9;]*m/g, "");
    return { active: { cursorX: plain.length - plain.lastIndexOf("\n") - 1,
                       viewportY: this.scrolledBack ? 0 : 5, baseY: 5 } };
  }
}

// Takes what the console says for screen readers, and only notes it.
class RecordingTranscript {
  constructor() {
    this.said = [];
  }

  output({ chunk, start, end }) {
    this.said.push(["output", new TextDecoder().decode(chunk.bytes.subarray(start, end))]);
  }

  message(text) {
    this.said.push(["message", text]);
  }

  handedOver(text) {
    this.said.push(["handed over", text]);
  }

  waitingForAnswer() {
    this.said.push(["waiting"]);
  }
}

const red = "\x1b[1;31m";
const plain = "\x1b[0m";
const bytes = (text) => new TextEncoder().encode(text);

function consoleOnTerminal(savedLimit = 1 << 20) {
  const terminal = new RecordingTerminal();
  const feed = new TerminalFeed(terminal);
  const transcript = new RecordingTranscript();
  return { terminal, feed, transcript, console: new PageConsole(feed, transcript, savedLimit) };
}

async function shownAndSaved({ terminal, feed, console }) {
  await feed.whenBacklogAtMost(0);
  await new Promise((resolve) => setImmediate(resolve));
  assert.equal(feed.backlog(), 0);
  return { shown: terminal.text, saved: Buffer.from(await console.chart().arrayBuffer()) };
}

describe("what the program writes", () => {
  // Writes to the descriptors, what the terminal shows and the bytes saved.
  const cases = [
    { name: "standard error after a prompt without a line break starts a line of its own",
      writes: [[1, "Press any key followed by [Enter] to exit"], [2, "vorla: abc is no number\n"]],
      shown: `Press any key followed by [Enter] to exit\n${red}vorla: abc is no number${plain}\n`,
      saved: "Press any key followed by [Enter] to exit" },
    { name: "standard error after a whole line follows it at once",
      writes: [[1, "What is the high range?\n"], [2, "vorla: the input ended\n"], [1, "more\n"]],
      shown: `What is the high range?\n${red}vorla: the input ended${plain}\nmore\n`,
      saved: "What is the high range?\nmore\n" },
    { name: "control characters show as ^X and are saved as written",
      writes: [[1, "a\x01b\x1b[2J\x7f\tc\n"]], shown: "a^Ab^[[2J^?\tc\n",
      saved: "a\x01b\x1b[2J\x7f\tc\n" },
  ];
  for (const { name, writes, shown, saved } of cases) {
    test(name, async () => {
      const run = consoleOnTerminal();
      for (const [descriptor, text] of writes) run.console.write(descriptor, bytes(text));
      const result = await shownAndSaved(run);
      assert.equal(result.shown, shown);
      assert.deepEqual(result.saved, Buffer.from(saved));
    });
  }

  test("bytes that are no UTF-8 are saved as they are and shown as the replacement character; " +
       "a character split between two writes shows whole", async () => {
    const run = consoleOnTerminal();
    run.console.write(1, new Uint8Array([0x66, 0xff, 0x0a, 0xc3]));
    run.console.write(1, new Uint8Array([0x9f, 0x0a]));
    const result = await shownAndSaved(run);
    assert.equal(result.shown, "f\ufffd\n\u00df\n");
    assert.deepEqual(result.saved, Buffer.from([0x66, 0xff, 0x0a, 0xc3, 0x9f, 0x0a]));
  });

  test("the saved chart is the first bytes up to the limit, and going beyond it is said once",
       async () => {
    const run = consoleOnTerminal(10);
    let said = 0;
    run.console.onCutShort = () => ++said;
    for (const text of ["123456", "789abc", "def\n"]) run.console.write(1, bytes(text));
    const result = await shownAndSaved(run);
    assert.equal(result.shown, "123456789abcdef\n");
    assert.deepEqual(result.saved, Buffer.from("123456789a"));
    assert.equal(said, 1);
    assert.ok(run.console.cutShort());
  });

  test("the program waits while the terminal has much to show in long lines, and goes on once " +
       "it has shown it", async () => {
    const run = consoleOnTerminal();
    assert.equal(run.console.write(1, bytes("short\n")), undefined);
    const wait = run.console.write(1, bytes("x".repeat(1 << 23)));
    assert.ok(wait instanceof Promise);
    await wait;
    assert.ok(run.feed.backlog() < 1 << 23);
  });

  test("the terminal is given only the lines it keeps, and, scrolled back, nothing until the " +
       "view is back at the bottom; the program runs on meanwhile", async () => {
    // The terminal keeps 4 + 6 lines.
    const run = consoleOnTerminal();
    const lines = (from, to) => Array.from({ length: to - from + 1 }, (_, at) =>
      `${from + at}\n`).join("");
    run.terminal.scrolledBack = true;
    for (let line = 1; line <= 100; ++line) {
      assert.equal(run.console.write(1, bytes(`${line}\n`)), undefined);
    }
    await new Promise((resolve) => setTimeout(resolve, 100));
    assert.deepEqual(run.terminal.writes, []);
    run.terminal.scrolledBack = false;
    // A first flood of lines is shown a quarter of a second after its first bytes.
    await new Promise((resolve) => setTimeout(resolve, 250));
    assert.deepEqual(run.terminal.writes, [lines(91, 100)]);
    const result = await shownAndSaved(run);
    assert.deepEqual(result.saved, Buffer.from(lines(1, 100)));
  });

  test("the program's first flood of lines waits a moment, once: a chart that ends meanwhile " +
       "is given once, at its end; a short output and an answer awaited go at once", async () => {
    const lines = (from, to) => Array.from({ length: to - from + 1 }, (_, at) =>
      `${from + at}\n`).join("");
    const settle = (milliseconds) => new Promise((resolve) => setTimeout(resolve, milliseconds));
    const ended = consoleOnTerminal();
    for (let line = 1; line <= 100; ++line) ended.console.write(1, bytes(`${line}\n`));
    await settle(50);
    assert.deepEqual(ended.terminal.writes, []);
    // The program asks its next question: all is shown at once.
    ended.console.write(1, bytes("Next?"));
    assert.ok(ended.console.read(64) instanceof Promise);
    await settle(20);
    assert.deepEqual(ended.terminal.writes, [lines(91, 100) + "Next?"]);

    const running = consoleOnTerminal();
    for (let line = 1; line <= 100; ++line) running.console.write(1, bytes(`${line}\n`));
    await settle(300);
    assert.deepEqual(running.terminal.writes, [lines(91, 100)]);

    const short = consoleOnTerminal();
    short.console.write(1, bytes(lines(1, 5)));
    await settle(20);
    assert.deepEqual(short.terminal.writes, [lines(1, 5)]);
  });

  test("before text that alone has more lines than the terminal keeps, the terminal is given " +
       "nothing, and steps among it run without waiting for it", async () => {
    const run = consoleOnTerminal();
    run.terminal.scrolledBack = true;
    run.feed.write("before\n");
    let ran = false;
    run.feed.then(() => {
      ran = true;
      return "step\n";
    });
    run.feed.write("after\n");
    run.feed.startLine();
    for (let line = 1; line <= 100; ++line) run.console.write(1, bytes(`${line}\n`));
    run.terminal.scrolledBack = false;
    await shownAndSaved(run);
    assert.ok(ran);
    assert.deepEqual(run.terminal.writes, [Array.from({ length: 10 }, (_, at) =>
      `${91 + at}\n`).join("")]);
  });

  test("a step's long text is given in pieces, each ending in whole characters, and the " +
       "program's output whole", async () => {
    const run = consoleOnTerminal();
    const long = "a".repeat((1 << 17) - 1) + "\u{1f600}" + "b".repeat(1 << 18);
    run.feed.then(() => long);
    await run.feed.whenBacklogAtMost(0);
    assert.equal(run.terminal.writes.join(""), long);
    assert.deepEqual(run.terminal.writes.map((piece) => piece.length),
                     [(1 << 17) - 1, 1 << 17, 1 << 17, 2]);
    const output = "c".repeat(1 << 19);
    run.console.write(1, bytes(output));
    await run.feed.whenBacklogAtMost(0);
    assert.equal(run.terminal.writes.at(-1), output);
  });

  test("what is said on standard output and standard error goes to the transcript too", () => {
    const run = consoleOnTerminal();
    run.console.write(1, bytes("What is the high range?\n"));
    run.console.write(2, bytes("vorla: the input ended\n"));
    assert.deepEqual(run.transcript.said, [["output", "What is the high range?\n"],
                                           ["message", "vorla: the input ended\n"]]);
  });
});

describe("the text kept of what waits", () => {
  // Pieces appended, strings as they are and bytes as the program's output, the line feeds kept,
  // and the text then kept.
  const output = (text) => new Uint8Array(Buffer.from(text, "latin1"));
  const cases = [
    { name: "fewer line feeds than kept: all of it", pieces: ["a\nb", "\nc"], keep: 5,
      kept: "a\nb\nc", cut: false },
    { name: "the text after the line feed that leaves as many as kept", pieces: ["a\nb\nc\nd"],
      keep: 2, kept: "b\nc\nd", cut: true },
    { name: "a line split between pieces goes whole", pieces: ["1\n2", "2\n3\n", "4"], keep: 1,
      kept: "3\n4", cut: true },
    { name: "pieces without a line feed go with the line they are part of",
      pieces: ["x".repeat(70000), "y".repeat(70000), "\nz\n"], keep: 1, kept: "z\n", cut: true },
    { name: "a piece whose last line feed goes keeps what follows it",
      pieces: ["a".repeat(70000) + "\nb", "c\nd"], keep: 1, kept: "bc\nd", cut: true },
    { name: "the program's bytes and strings, in order, a line split between them",
      pieces: [output("1\n2"), "\n3", output("3\n4\n")], keep: 2, kept: "33\n4\n", cut: true },
    { name: "output in chunks: more than a chunk holds, its line feed in the next",
      pieces: [output("x".repeat(1 << 20)), output("y".repeat(100) + "\nz\n"), output("w")],
      keep: 1, kept: "z\nw", cut: true },
    { name: "a character split between two chunks shows whole",
      pieces: [output("x".repeat((1 << 20) - 1) + "\xc3\x9f\n")], keep: 5,
      kept: "x".repeat((1 << 20) - 1) + "\u00df\n", cut: false },
    { name: "control characters of the output show as ^X, C1 controls as the replacement " +
            "character, bytes that are no UTF-8 as the replacement character",
      pieces: [output("a\x01\x1b[2J\x7f\tb\n\xc2\x85\xff\n")], keep: 5,
      kept: "a^A^[[2J^?\tb\n\ufffd\ufffd\n", cut: false },
  ];
  for (const { name, pieces, keep, kept, cut } of cases) {
    test(name, () => {
      const tail = new TextTail();
      const written = new OutputBytes(0);
      for (const piece of pieces) {
        if (typeof piece === "string") tail.append(piece);
        else written.append(piece).forEach((span) => tail.appendOutput(span));
      }
      tail.keepLines(keep);
      assert.equal(tail.cut, cut);
      assert.equal(tail.take(), kept);
      assert.equal(tail.length, 0);
      assert.equal(tail.take(), "");
    });
  }

});

describe("the program's output in whole characters", () => {
  // However the bytes are split between writes, the pieces passed on, each decoded on its own,
  // read as the whole stream does: valid characters of two, three and four bytes, and bytes that
  // are no UTF-8 (a continuation alone, a sequence cut short, an overlong form, a surrogate, bytes
  // that begin nothing), each as the replacement character where it stands.
  const streams = [
    { name: "characters of one to four bytes", stream: "a\xc3\x9fb\xe2\x82\xac\xf0\x9f\x98\x80\n" },
    { name: "a continuation alone, sequences cut short",
      stream: "\x80\xc3a\xe2\x82\n\xf0\x9f\x98z" },
    { name: "overlong forms, a surrogate, bytes that begin nothing, the end of a character last",
      stream: "\xe0\x80\xaf\xed\xa0\x80\xf4\x90\x80\x80\xf5\xc0\xff\xc3" },
    { name: "a sequence last that can no longer become a character", stream: "z\xf0\x8f" },
  ];
  // The spans handed on after each write, decoded on their own.
  const decoded = (spans) => new TextDecoder().decode(Buffer.concat(
    spans.map(({ chunk, start, end }) => chunk.bytes.subarray(start, end))));
  for (const { name, stream } of streams) {
    test(name, () => {
      const bytes = new Uint8Array(Buffer.from(stream, "latin1"));
      const whole = new TextDecoder().decode(bytes, { stream: true });
      for (let first = 0; first <= bytes.length; ++first) {
        for (let second = first; second <= bytes.length; ++second) {
          const output = new OutputBytes(bytes.length);
          const pieces = [bytes.subarray(0, first), bytes.subarray(first, second),
                          bytes.subarray(second)].map((piece) => decoded(output.append(piece)));
          assert.equal(pieces.join(""), whole, `split at ${first} and ${second}`);
        }
      }
    });
  }

  test("a character split where a chunk ends shows whole", () => {
    const output = new OutputBytes(0);
    const before = "x".repeat((1 << 20) - 1);
    assert.equal(decoded(output.append(Buffer.from(before + "\xc3", "latin1"))), before);
    assert.equal(decoded(output.append(Buffer.from("\x9f\n", "latin1"))), "\u00df\n");
  });
});

describe("the chunks that hold the program's output", () => {
  test("beyond the saved chart, a chunk is written anew only once no tail keeps text in it, " +
       "and what a tail keeps stays as written", () => {
    let made = 0;
    const chunks = new Chunks((size) => (++made, new Uint8Array(size)));
    const output = new OutputBytes(3 << 20, chunks);
    const tail = new TextTail();
    const line = (number) => `${String(number).padStart(1000, "0")}\n`;
    for (let number = 0; number < 20000; ++number) {
      output.append(bytes(line(number))).forEach((span) => tail.appendOutput(span));
      if (number % 500 === 0) tail.keepLines(2000);
    }
    tail.keepLines(2000);
    assert.equal(tail.take(), Array.from({ length: 2000 }, (_, at) => line(18000 + at)).join(""));
    // 20 MB written: 3 chunks saved, the three that the tail's last lines are in, the chunk being
    // written, and one that the output holds until the next write.
    assert.ok(made <= 8, `${made} chunks made`);
    assert.equal(output.savedBytes, 3 << 20);
    assert.deepEqual(Buffer.concat(output.savedParts()),
                     Buffer.from(Array.from({ length: 20000 }, (_, at) => line(at)).join("")
                       .slice(0, 3 << 20)));
  });
});

describe("what is typed", () => {
  test("a line is read in pieces of at most the capacity asked for", async () => {
    const { console } = consoleOnTerminal();
    console.typedLine("feet\n");
    assert.deepEqual(Buffer.from(console.read(2)), Buffer.from("fe"));
    assert.deepEqual(Buffer.from(console.read(100)), Buffer.from("et\n"));
  });

  // A long line is encoded a piece at a time as it is read: characters of two, three and four
  // bytes (a surrogate pair) across each place where a piece could end, read in pieces that end
  // in the middle of characters, come back as the line's UTF-8.
  test("a long line comes back byte for byte, whatever its pieces end in", async () => {
    for (const character of ["ß", "尺", "\u{1f600}"]) {
      for (const before of [65534, 65535, 65536]) {
        const { console } = consoleOnTerminal();
        const line = "a".repeat(before) + character.repeat(3) + "a".repeat(70000) + "\n";
        console.typedLine(line);
        console.typedLine("next\n");
        const pieces = [];
        for (let read = 0; pieces.length === 0 || pieces.at(-1).at(-1) !== 0x0a; ++read) {
          pieces.push(Buffer.from(console.read(read % 2 === 0 ? 65536 : 1001)));
        }
        assert.ok(Buffer.concat(pieces).equals(Buffer.from(line)), `${character} after ${before}`);
        assert.deepEqual(Buffer.from(console.read(100)), Buffer.from("next\n"));
      }
    }
  });

  test("a read waits for the next line, and the end of the input stays the end", async () => {
    const { console } = consoleOnTerminal();
    const waiting = console.read(100);
    assert.ok(waiting instanceof Promise);
    console.typedLine("Fuß\n");
    assert.deepEqual(Buffer.from(await waiting), Buffer.from("Fuß\n"));
    const ending = console.read(100);
    console.typedLine(null);
    console.typedLine("late\n");
    assert.equal((await ending).length, 0);
    assert.equal(console.read(100).length, 0);
  });
});
