"""What the system tests share: the program's texts, a watch on its output with a guard against
hangs, and answers streamed to it in chunks."""
import os
import select
import sys
import threading
import time

# Only a hang ever comes near this; a slow machine stays far below it.
PATIENCE = 60.0
# How long the program must stay silent to count as waiting for an answer.
GRACE = 0.3

INTRO = (b"This program will create an easy to read conversion chart \n"
         b"from any type of unit to Vorla-units.\n")
UNIT_PROMPT = b"What kind of unit would you like to convert?\n"
HIGH_PROMPT = b"What is the high range?\n"
REMARK = b"I hope this makes the transition to Vorlas a little easier for you.\n"
EXIT_PROMPT = b"Press any key followed by [Enter] to exit"


def low_prompt(unit):
    return b"What is the low range of " + unit + b" that you would like to convert?\n"


def questions(unit):
    """Everything up to and including the high-range question."""
    return INTRO + UNIT_PROMPT + low_prompt(unit) + HIGH_PROMPT


def chart(unit, rows):
    """Chart lines for (value, Vorla value) texts, then the closing remark."""
    return b"".join(value + unit + b" = " + Vorla + b"Vorla-" + unit + b"!\n"
                    for value, Vorla in rows) + REMARK


def take_program_command():
    """The command that starts the program, taken off the command line so that unittest sees
    only its own arguments. The command line holds the program's path, or, for a program built
    for another machine, `--emulator EMULATOR [ARGUMENTS...] -- PATH`: then the command is the
    emulator's words followed by the path, and everything but its last word is the emulator."""
    if sys.argv[1] != "--emulator":
        return [sys.argv.pop(1)]
    end = sys.argv.index("--", 2)
    command = sys.argv[2:end] + [sys.argv[end + 1]]
    del sys.argv[1:end + 2]
    return command


class OutputWatch:
    """Reads what the program writes to a descriptor (a pipe, or a terminal's master side) and
    compares it, piece by piece, with what it should be."""

    def __init__(self, fd, process, terminal=False):
        self.fd = fd
        self.process = process
        self.terminal = terminal
        self.raw = b""
        self.seen = 0
        self.closed = False

    def text(self):
        """The output so far, with a terminal's line ends (\r\n) shown as the program wrote them."""
        if not self.terminal:
            return self.raw
        raw = self.raw[:-1] if self.raw.endswith(b"\r") else self.raw  # \n still to come
        return raw.replace(b"\r\n", b"\n")

    def _read(self, timeout):
        """Waits up to timeout for output; False when none came."""
        if self.closed:
            return False
        ready, _, _ = select.select([self.fd], [], [], max(timeout, 0))
        if not ready:
            return False
        try:
            data = os.read(self.fd, 1 << 16)
        except OSError:  # a terminal whose other side is closed
            data = b""
        if not data:
            self.closed = True
            return False
        self.raw += data
        return True

    def expect(self, text):
        """The next output is text: nothing else before it."""
        deadline = time.monotonic() + PATIENCE
        shown = self.text()[self.seen:self.seen + len(text)]
        # Stops early at output that already differs.
        while len(shown) < len(text) and text.startswith(shown) and not self.closed:
            if not self._read(deadline - time.monotonic()) and time.monotonic() >= deadline:
                break
            shown = self.text()[self.seen:self.seen + len(text)]
        if shown != text:
            raise AssertionError(f"expected {text!r}, got {shown!r}")
        self.seen += len(text)

    def expect_through(self, marker):
        """The next output runs up to and including marker; returns it."""
        deadline = time.monotonic() + PATIENCE
        while marker not in self.text()[self.seen:] and not self.closed:
            if not self._read(deadline - time.monotonic()) and time.monotonic() >= deadline:
                break
        shown, found, _ = self.text()[self.seen:].partition(marker)
        if not found:
            raise AssertionError(f"expected output up to {marker!r}, got {shown!r}")
        self.seen += len(shown) + len(marker)
        return shown + marker

    def _rest_within(self, seconds):
        """Reads until the output closes or seconds have passed; what came after the last
        expected text."""
        deadline = time.monotonic() + seconds
        while not self.closed and time.monotonic() < deadline:
            self._read(deadline - time.monotonic())
        return self.text()[self.seen:]

    def expect_waiting(self):
        """Nothing more comes for a while and the program is still there: it waits for input."""
        more = self._rest_within(GRACE)
        if more:
            raise AssertionError(f"expected the program to wait, but it wrote {more!r}")
        if self.process.poll() is not None:
            raise AssertionError(f"expected the program to wait, but it ended "
                                 f"with status {self.process.returncode}")

    def expect_end(self):
        """The output ends here and the program exits; returns its exit status."""
        more = self._rest_within(PATIENCE)
        if more:
            raise AssertionError(f"expected the output to end, but it went on with {more!r}")
        if not self.closed:
            raise AssertionError("the output never ended")
        return self.process.wait(timeout=PATIENCE)


class StreamedInput(threading.Thread):
    """Writes parts to the program's input from a thread: a part is bytes, or (chunk, count) for
    count copies of chunk, so that large inputs never sit in the test's memory. Closes the input
    after the last part unless asked to keep it open."""

    def __init__(self, pipe, parts, close=True):
        super().__init__(daemon=True)
        self.pipe = pipe
        self.parts = parts
        self.close_after = close
        self.broken = None

    def run(self):
        try:
            for part in self.parts:
                chunk, count = part if isinstance(part, tuple) else (part, 1)
                for _ in range(count):
                    self.pipe.write(chunk)
            self.pipe.flush()
            if self.close_after:
                self.pipe.close()
        except BrokenPipeError as error:  # the program stopped reading early
            self.broken = error


MIB = 1 << 20
BLANKS = b" \t\n\v\f\r"


def large_answers(size):
    """Dialogues with one answer of about size bytes (the unit word twice that), each as (name,
    parts up to the closing answer, output up to the exit prompt). Chunks are 1 MiB, so size is
    a whole number of MiB."""
    mib = size // MIB
    cut = b"abcdefghijklmnopqrs"  # the 19 bytes of a long unit that are kept
    # The fraction and the exponent below make values far smaller than any double: 0.
    return [
        ("word as the unit",
         [cut + b"tuvwxyz", (b"w" * MIB, 2 * mib), b"\n1\n3\n"],
         questions(cut) + chart(cut, [(b"1", b"5555.55"), (b"2", b"11111.1"),
                                      (b"3", b"16666.65")])),
        ("integer digits",
         [b"feet\n", (b"0" * MIB, mib), b"2\n3\n"],
         questions(b"feet") + chart(b"feet", [(b"2", b"11111.1"), (b"3", b"16666.65")])),
        ("fraction digits",
         [b"feet\n0.", (b"0" * MIB, mib), b"7\n1\n"],
         questions(b"feet") + chart(b"feet", [(b"0", b"0"), (b"1", b"5555.55")])),
        ("exponent digits",
         [b"feet\n1e-", (b"9" * MIB, mib), b"\n1\n"],
         questions(b"feet") + chart(b"feet", [(b"0", b"0"), (b"1", b"5555.55")])),
        ("blanks before an answer",
         [b"feet\n", (BLANKS * (MIB // len(BLANKS)), mib), b"1\n3\n"],
         questions(b"feet") + chart(b"feet", [(b"1", b"5555.55"), (b"2", b"11111.1"),
                                              (b"3", b"16666.65")])),
    ]
