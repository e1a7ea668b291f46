"""The Windows build on a Windows console, as wine gives one on a pseudo-terminal: the console
reads each line, echoing and editing it, and draws its screen on the terminal. Answers are typed
on the terminal; Ctrl-Z, which wine's terminal input drops, is typed into the console by the
consoleKeys helper, before the program starts, with the program's output then going to a pipe,
where its bytes can be compared.

    windowsConsoleTest.py CONSOLE_KEYS --emulator EMULATOR [ARGUMENTS...] -- PROGRAM"""
import os
import pty
import re
import select
import subprocess
import sys
import time
import unittest

from programRun import (EXIT_PROMPT, GRACE, HIGH_PROMPT, INTRO, PATIENCE, UNIT_PROMPT, chart,
                        low_prompt, questions, take_program_command)

CONSOLE_KEYS = sys.argv.pop(1)
PROGRAM = take_program_command()
EMULATOR = PROGRAM[:-1]
# The program's path as Windows programs under wine name it: the Unix root is drive Z:.
WINDOWS_PATH = "Z:" + os.path.abspath(PROGRAM[-1]).replace("/", "\\")
# The terminal's characters are UTF-8 whatever this machine's locale.
ENVIRONMENT = dict(os.environ, LC_ALL="C.UTF-8")

CONTROL_Z = "\x1a"
ONE_TO_TWO = [(b"1", b"5555.55"), (b"2", b"11111.1")]
FEET_1_TO_3 = chart(b"feet", [(b"1", b"5555.55"), (b"2", b"11111.1"), (b"3", b"16666.65")])

# The controls wine draws its console with: the cursor moved (right, left, to a place) and
# hidden or shown, a line erased from the cursor to its end, and colours, which do not matter.
CONTROL = re.compile(r"\x1b\[([0-9?;]*)([A-Za-z])")


def drawn(output):
    """The screen that the terminal output draws, as its lines without their trailing blanks.
    A control the drawing does not know fails the test."""
    lines = [[]]
    row = column = 0
    text = output.decode("utf-8", "replace")
    at = 0
    while at < len(text):
        control = CONTROL.match(text, at)
        if control:
            parameters, kind = control.groups()
            private = parameters.startswith("?")
            numbers = [] if private else [int(n) if n else 1 for n in parameters.split(";")]
            if kind == "C" and not private:
                column += numbers[0]
            elif kind == "D" and not private:
                column = max(column - numbers[0], 0)
            elif kind in "Hf" and not private:
                row, column = numbers[0] - 1, (numbers + [1])[1] - 1
            elif kind == "K" and parameters in ("", "0"):
                del lines[row][column:]
            elif not (kind == "m" or kind in "hl" and parameters == "?25"):
                raise AssertionError(f"the console drew with {control.group()!r}: {output!r}")
            lines.extend([] for _ in range(row + 1 - len(lines)))
            at = control.end()
            continue
        character = text[at]
        at += 1
        if character == "\r":
            column = 0
        elif character == "\n":
            row += 1
            lines.extend([] for _ in range(row + 1 - len(lines)))
        elif character == "\b":
            column = max(column - 1, 0)
        else:
            line = lines[row]
            line.extend(" " * (column + 1 - len(line)))
            line[column] = character
            column += 1
    return [("".join(line)).rstrip() for line in lines]


def screen_of(transcript):
    """The screen that shows the bytes of the transcript, a prompt or an echoed answer each."""
    return [line.rstrip() for line in transcript.decode().split("\n")]


class ConsoleOnTerminal:
    """The program with a new pseudo-terminal as its console, the test typing on the keyboard."""

    def __init__(self):
        keyboard, console = pty.openpty()
        self.process = subprocess.Popen(PROGRAM, stdin=console, stdout=console,
                                        stderr=subprocess.PIPE, start_new_session=True,
                                        env=ENVIRONMENT)
        os.close(console)
        self.keyboard = keyboard
        self.output = b""
        self.closed = False

    def _read(self, until):
        ready, _, _ = select.select([self.keyboard], [], [], max(until - time.monotonic(), 0))
        if not ready:
            return
        try:
            data = os.read(self.keyboard, 1 << 16)
        except OSError:  # the program has gone
            data = b""
        self.output += data
        self.closed = not data

    def expect(self, transcript):
        """The screen shows the transcript, then the program waits for the next answer."""
        screen = screen_of(transcript)
        deadline = time.monotonic() + PATIENCE
        while drawn(self.output) != screen and not self.closed and time.monotonic() < deadline:
            self._read(deadline)
        if drawn(self.output) != screen:
            raise AssertionError(f"expected the screen {screen!r}, got {drawn(self.output)!r}")
        quiet = time.monotonic() + GRACE
        while not self.closed and time.monotonic() < quiet:
            self._read(quiet)
        if drawn(self.output) != screen or self.process.poll() is not None:
            raise AssertionError(f"expected the program to wait at {screen[-1]!r}, but it went "
                                 f"on to {drawn(self.output)!r}, status {self.process.poll()}")

    def type(self, keys):
        os.write(self.keyboard, keys)

    def finish(self):
        """Exit status and error output, once the program has ended."""
        status = self.process.wait(timeout=PATIENCE)
        return status, self.process.stderr.read()

    def close(self):
        if self.process.poll() is None:
            self.process.kill()
        self.process.wait()
        self.process.stderr.close()
        os.close(self.keyboard)


def run_on_typed_keys(keys):
    """The program's output, error output and exit status, run in a console whose keyboard has
    typed keys, its output going into a pipe."""
    keyboard, console = pty.openpty()
    try:
        run = subprocess.run(EMULATOR + [CONSOLE_KEYS, keys, WINDOWS_PATH], stdin=console,
                             capture_output=True, timeout=PATIENCE, env=ENVIRONMENT)
    finally:
        os.close(console)
        os.close(keyboard)
    return run.stdout, run.stderr, run.returncode


class WindowsConsoleTest(unittest.TestCase):
    def test_every_prompt_is_shown_before_the_program_waits(self):
        # A unit beyond ASCII is echoed, read, and shown in the prompt and the chart as typed;
        # the console edits the line (a letter typed and erased) before the program gets it.
        t = ConsoleOnTerminal()
        self.addCleanup(t.close)
        unit = "Fuß".encode()
        screen = INTRO + UNIT_PROMPT
        t.expect(screen)
        t.type("Fux\x7fß\r".encode())
        screen += unit + b"\n" + low_prompt(unit)
        t.expect(screen)
        t.type(b"1\r")
        screen += b"1\n" + HIGH_PROMPT
        t.expect(screen)
        t.type(b"2\r")
        screen += b"2\n" + chart(unit, ONE_TO_TWO) + EXIT_PROMPT
        t.expect(screen)
        t.type(b"ok\r")
        self.assertEqual(t.finish(), (0, b""))

    def test_typed_characters_reach_the_program_as_utf8(self):
        # Characters of two, three and four bytes (a pair of halves in UTF-16), and a Ctrl-Z
        # within a line, which is a character like any other.
        for unit in ["Fuß", "尺", "\U0001F40Ds", "café", "feet" + CONTROL_Z]:
            with self.subTest(unit=unit):
                word = unit.encode()
                self.assertEqual(run_on_typed_keys(unit + "\n1\n2\nok\n"),
                                 (questions(word) + chart(word, ONE_TO_TWO) + EXIT_PROMPT, b"",
                                  0))

    def test_control_z_then_enter_ends_the_input_at_each_prompt(self):
        # Without both ends there is no chart, and the status and the message say so; the line
        # that begins with Ctrl-Z ends the input whatever follows it on that line and after.
        ended = b"vorla: the input ended before the %s was given\n"
        cases = [
            ("unit", "", questions(b"") + EXIT_PROMPT, 1, ended % b"unit"),
            ("low end", "feet\n", questions(b"feet") + EXIT_PROMPT, 1, ended % b"low end"),
            ("high end", "feet\n1\n", questions(b"feet") + EXIT_PROMPT, 1, ended % b"high end"),
            ("closing word", "feet\n1\n3\n", questions(b"feet") + FEET_1_TO_3 + EXIT_PROMPT, 0,
             b""),
        ]
        for prompt, answers, output, status, message in cases:
            for rest in ["\n", "3\n4\n"]:
                with self.subTest(prompt=prompt, rest=rest):
                    self.assertEqual(run_on_typed_keys(answers + CONTROL_Z + rest),
                                     (output, message, status))

    def test_an_answer_that_is_no_number_is_quoted_as_typed(self):
        self.assertEqual(run_on_typed_keys("feet\nFuß\n3\nok\n"),
                         (questions(b"feet") + EXIT_PROMPT,
                          "vorla: the low end is not a number: 'Fuß'\n".encode(), 1))


if __name__ == "__main__":
    unittest.main()
