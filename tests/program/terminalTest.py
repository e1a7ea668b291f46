"""The built program on a pseudo-terminal, as a person runs it: its input and output are the
terminal, in the default line mode with echo, so the screen shows the answers as typed."""
import fcntl
import itertools
import os
import pty
import subprocess
import termios
import unittest

from programRun import (EXIT_PROMPT, HIGH_PROMPT, INTRO, REMARK, UNIT_PROMPT, OutputWatch,
                        chart, low_prompt, take_program_command)

PROGRAM = take_program_command()

FEET_1_TO_3 = chart(b"feet", [(b"1", b"5555.55"), (b"2", b"11111.1"), (b"3", b"16666.65")])


def controlling_terminal_from(descriptor):
    return lambda: fcntl.ioctl(descriptor, termios.TIOCSCTTY, 0)


class Console:
    """The program with a new terminal as its console, the test typing on the keyboard side;
    or, for comparison, with pipes instead of the terminal on its input, its output or both.
    The screen is what the program writes to its output; typed keys are echoed only by a
    terminal on the input. Its error output goes to a pipe, or to the terminal too. Where the
    output is a pipe, the terminal (if any stream is on it) is watched of its own."""

    def __init__(self, terminal=True, output_terminal=None, errors_on_terminal=False):
        output_terminal = terminal if output_terminal is None else output_terminal
        self.terminal = terminal
        self.terminals = (terminal, output_terminal)
        self.keyboard = None
        on_terminal = (terminal, output_terminal, errors_on_terminal)
        if any(on_terminal):
            master, slave = pty.openpty()
            keys = termios.tcgetattr(slave)[6]
            self.erase = keys[termios.VERASE]
            self.end_of_file = keys[termios.VEOF]
            self.process = subprocess.Popen(
                PROGRAM, stdin=slave if terminal else subprocess.PIPE,
                stdout=slave if output_terminal else subprocess.PIPE,
                stderr=slave if errors_on_terminal else subprocess.PIPE,
                start_new_session=True,
                preexec_fn=controlling_terminal_from(on_terminal.index(True)))
            os.close(slave)
            self.terminal_side = master
        else:
            self.process = subprocess.Popen(PROGRAM, stdin=subprocess.PIPE,
                                            stdout=subprocess.PIPE, stderr=subprocess.PIPE)
            self.terminal_side = None
        self.keyboard = self.terminal_side if terminal else self.process.stdin.fileno()
        output = self.terminal_side if output_terminal else self.process.stdout.fileno()
        self.screen = OutputWatch(output, self.process, terminal=output_terminal)
        self.terminal_screen = None
        if self.terminal_side is not None and not output_terminal:
            self.terminal_screen = OutputWatch(self.terminal_side, self.process, terminal=True)

    def end_input(self):
        """Ends the input: Ctrl-D on a terminal, at the start of a line; a pipe closed."""
        if self.terminal:
            self.type(self.end_of_file, echo=b"")
        else:
            self.process.stdin.close()

    def type(self, keys, echo=None):
        """Types keys and, on a terminal, sees them echoed (as typed unless told otherwise)."""
        os.write(self.keyboard, keys)
        if self.terminals == (True, True):
            self.screen.expect(keys if echo is None else echo)

    def prompt(self, text):
        """text is shown, and then the program waits for the answer."""
        self.screen.expect(text)
        self.screen.expect_waiting()

    def finish(self):
        """Exit status and error output, once the program has ended."""
        status = self.screen.expect_end()
        return status, self.process.stderr.read() if self.process.stderr else None

    def close(self):
        if self.process.poll() is None:
            self.process.kill()
        self.process.wait()
        for stream in (self.process.stdin, self.process.stdout, self.process.stderr):
            if stream:
                stream.close()
        if self.terminal_side is not None:
            os.close(self.terminal_side)


def writes_so_far(process):
    """How many write calls the process has made, or None where the system does not count.
    Under qemu-user the process is the emulator, which makes each of the program's write calls
    as one of its own and none besides."""
    try:
        with open(f"/proc/{process.pid}/io") as io:
            return next(int(line.split()[1]) for line in io if line.startswith("syscw:"))
    except (OSError, StopIteration):
        return None


class TerminalTest(unittest.TestCase):
    def console(self, terminal=True, output_terminal=None, errors_on_terminal=False):
        console = Console(terminal, output_terminal, errors_on_terminal)
        self.addCleanup(console.close)
        return console

    def answer_feet_1_to_3(self, t, unit=(b"feet\n", None), low=(b"1\n", None)):
        """The worked example, each answer typed as the given keys with their echo, each prompt
        on the screen while the program waits for its answer."""
        t.prompt(INTRO + UNIT_PROMPT)
        t.type(*unit)
        t.prompt(low_prompt(b"feet"))
        t.type(*low)
        t.prompt(HIGH_PROMPT)
        t.type(b"3\n")
        # The chart is on the screen before the closing answer is typed, and the exit prompt
        # keeps its line: no line break follows it while the program waits.
        t.prompt(FEET_1_TO_3 + EXIT_PROMPT)
        t.type(b"ok\n")
        self.assertEqual(t.finish(), (0, b""))

    def test_every_prompt_is_shown_before_the_program_waits(self):
        self.answer_feet_1_to_3(self.console())

    def test_erase_edits_an_answer_before_enter(self):
        t = self.console()
        self.assertEqual(t.erase, b"\x7f")
        # A letter erased in a word, and a whole answer erased and typed again.
        self.answer_feet_1_to_3(t, unit=(b"feex" + t.erase + b"t\n", b"feex\b \bt\n"),
                                low=(b"9" + t.erase + b"1\n", b"9\b \b1\n"))

    def test_chart_goes_out_line_by_line_only_to_a_terminal(self):
        # Counted in write calls while the chart of 200 lines is written: where the output is a
        # terminal every line shows as soon as it is written, into a pipe the whole chart goes
        # in one block; whatever the input is, for it is the output that a person watches.
        for terminal, output_terminal, fewest, most in [(True, True, 200, None),
                                                         (False, True, 200, None),
                                                         (True, False, 1, 1),
                                                         (False, False, 1, 1)]:
            with self.subTest(input_terminal=terminal, output_terminal=output_terminal):
                t = self.console(terminal, output_terminal)
                t.prompt(INTRO + UNIT_PROMPT)
                t.type(b"feet\n")
                t.prompt(low_prompt(b"feet"))
                t.type(b"1\n")
                t.prompt(HIGH_PROMPT)
                before = writes_so_far(t.process)
                if before is None:
                    self.skipTest("this system does not count the writes of a process")
                t.type(b"200\n")
                shown = t.screen.expect_through(EXIT_PROMPT)
                t.screen.expect_waiting()
                writes = writes_so_far(t.process) - before
                self.assertTrue(shown.startswith(b"1feet = 5555.55Vorla-feet!\n"), shown[:40])
                self.assertTrue(shown.endswith(b"\n200feet = 1111110Vorla-feet!\n" + REMARK
                                               + EXIT_PROMPT), shown[-150:])
                self.assertEqual(shown.count(b"\n"), 201)
                self.assertGreaterEqual(writes, fewest)
                if most is not None:
                    self.assertLessEqual(writes, most)
                t.type(b"ok\n")
                # Standard output keeps its bytes: nothing follows the prompt there, and with
                # its error output in a pipe, nothing is said.
                self.assertEqual(t.finish(), (0, b""))

    def test_end_of_file_at_each_prompt_ends_the_program(self):
        # Answers typed before Ctrl-D on an empty line, each with what it brings to the screen,
        # and what is shown after Ctrl-D.
        unit = [(b"feet\n", low_prompt(b"feet"))]
        low = unit + [(b"1\n", HIGH_PROMPT)]
        high = low + [(b"3\n", FEET_1_TO_3 + EXIT_PROMPT)]
        # Without both ends there is no chart, and the status and the message say so. Nothing
        # ended the closing prompt's line, so the program does, for the shell's prompt.
        cases = [
            ("unit", [], low_prompt(b"") + HIGH_PROMPT + EXIT_PROMPT, 1,
             b"vorla: the input ended before the unit was given\n"),
            ("low end", unit, HIGH_PROMPT + EXIT_PROMPT, 1,
             b"vorla: the input ended before the low end was given\n"),
            ("high end", low, EXIT_PROMPT, 1,
             b"vorla: the input ended before the high end was given\n"),
            ("closing word", high, b"", 0, b""),
        ]
        # The line break goes out with the message, on standard error, which is the terminal
        # where a person runs the program; with the error output in a pipe, standard output
        # shows just what it always did.
        for prompt, answers, rest, status, message in cases:
            for errors_on_terminal in (True, False):
                with self.subTest(prompt=prompt, errors_on_terminal=errors_on_terminal):
                    # Each prompt shown before the next keys (that the program then waits
                    # for them is the first test's).
                    t = self.console(errors_on_terminal=errors_on_terminal)
                    t.screen.expect(INTRO + UNIT_PROMPT)
                    for answer, shown in answers:
                        t.type(answer)
                        t.screen.expect(shown)
                    t.type(t.end_of_file, echo=b"")
                    if errors_on_terminal:
                        t.screen.expect(rest + b"\n" + message)
                        self.assertEqual(t.finish(), (status, None))
                    else:
                        t.screen.expect(rest)
                        self.assertEqual(t.finish(), (status, message))

    def test_the_closing_prompts_line_is_ended_only_where_a_person_sees_it_left_open(self):
        # Each way the three streams can go, the terminal or a pipe, with the closing word typed
        # on a line after the prompt or the input ended there. The program ends the prompt's
        # line only where the prompt is on the terminal, standard error too, and no Enter typed
        # there after the prompt has moved the cursor on: a line that came through a pipe, as
        # from another program, did not show. It ends it on standard error, so standard output
        # keeps its bytes. A person meets them all: at the terminal, with the chart or the
        # messages sent to a file, answers from one, or all of them.
        for input_terminal, output_terminal, errors_on_terminal in itertools.product(
                (True, False), repeat=3):
            for closing_line in (True, False):
                with self.subTest(input_terminal=input_terminal, output_terminal=output_terminal,
                                  errors_on_terminal=errors_on_terminal,
                                  closing_line=closing_line):
                    t = self.console(input_terminal, output_terminal, errors_on_terminal)
                    typed = b""
                    for shown, answer in [(INTRO + UNIT_PROMPT, b"feet\n"),
                                          (low_prompt(b"feet"), b"1\n"), (HIGH_PROMPT, b"3\n"),
                                          (FEET_1_TO_3 + EXIT_PROMPT, b"ok\n")]:
                        t.screen.expect(shown)
                        if answer == b"ok\n" and not closing_line:
                            t.end_input()
                        else:
                            t.type(answer)
                            typed += answer
                    left_open = (output_terminal and errors_on_terminal
                                 and not (input_terminal and closing_line))
                    if left_open:
                        t.screen.expect(b"\n")
                    status, errors = t.finish()
                    self.assertEqual((status, errors),
                                     (0, None if errors_on_terminal else b""))
                    if t.terminal_screen is not None:
                        # The terminal shows the answers as typed, and nothing else.
                        t.terminal_screen.expect(typed if input_terminal else b"")
                        t.terminal_screen.expect_end()

    def test_a_closing_word_typed_ahead_of_its_prompt_leaves_the_line_to_the_program(self):
        # The closing word's line typed before its prompt showed: pasted with all the answers,
        # or typed while a chart too long to show at once runs. The terminal echoed its Enter
        # then, before the prompt, which is left open once the word is read, as where no Enter
        # came: the program ends the line on standard error, and standard output keeps its
        # bytes.
        for case in ("pasted", "typed while the chart runs"):
            for errors_on_terminal in (True, False):
                with self.subTest(case, errors_on_terminal=errors_on_terminal):
                    t = self.console(errors_on_terminal=errors_on_terminal)
                    t.screen.expect(INTRO + UNIT_PROMPT)
                    if case == "pasted":
                        os.write(t.keyboard, b"feet\n1\n3\nok\n")
                    else:
                        for answer, question in ((b"feet\n", low_prompt(b"feet")),
                                                 (b"1\n", HIGH_PROMPT), (b"20000\n", b"")):
                            t.type(answer)
                            t.screen.expect(question)
                        # The chart waits for the screen to take its lines, so it is still
                        # running when the word's line comes.
                        t.screen.expect(b"1feet = 5555.55Vorla-feet!\n")
                        os.write(t.keyboard, b"ok\n")
                    # Its echo among the chart's lines, where the terminal took it.
                    shown = t.screen.expect_through(REMARK + EXIT_PROMPT)
                    self.assertTrue(b"ok" in shown, shown[-200:])
                    if errors_on_terminal:
                        t.screen.expect(b"\n")
                    self.assertEqual(t.finish(), (0, None if errors_on_terminal else b""))

    def test_a_dialogue_that_ends_before_its_closing_line_ends_the_line(self):
        # Answers typed, each with what it shows; the closing prompt's line ended by the program
        # unless an Enter typed after it did, and the message on a line of its own after it.
        cases = [
            ("not a number", [(b"feet\n", low_prompt(b"feet")), (b"abc\n", None)],
             HIGH_PROMPT + EXIT_PROMPT + b"\n",
             b"vorla: the low end is not a number: 'abc'\n", 1),
            ("closing word ahead", [(b"feet\n", low_prompt(b"feet")), (b"1\n", HIGH_PROMPT),
                                    (b"2 apples\n", None)],
             chart(b"feet", [(b"1", b"5555.55"), (b"2", b"11111.1")]) + EXIT_PROMPT + b"\n",
             b"", 0),
            ("closing word without Enter",
             [(b"feet\n", low_prompt(b"feet")), (b"1\n", HIGH_PROMPT),
              (b"1\n", chart(b"feet", [(b"1", b"5555.55")]) + EXIT_PROMPT), (b"ok", b"")],
             b"\n", b"", 0),
        ]
        for name, answers, rest, message, status in cases:
            with self.subTest(name):
                t = self.console(errors_on_terminal=True)
                t.screen.expect(INTRO + UNIT_PROMPT)
                for answer, shown in answers:
                    t.type(answer)
                    if shown is not None:
                        t.screen.expect(shown)
                if answers[-1][0] == b"ok":
                    # Ctrl-D ends the line as it stands, then the input.
                    t.type(t.end_of_file + t.end_of_file, echo=b"")
                t.screen.expect(rest + message)
                self.assertEqual(t.finish(), (status, None))


if __name__ == "__main__":
    unittest.main()
