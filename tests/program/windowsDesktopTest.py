"""The Windows build on a Windows desktop, as its users meet it there: wine's console windows
on a private X display (Xvfb, with wine's X11 driver and no window manager). Started as a
double-click in Explorer starts it (`wine start`), or as a shortcut does, vorla.exe has a
console window of its own: titled with its absolute path while it runs, and once it is done,
whichever way, kept open with all its text and a last line that says it has ended, titled
"(Inactive <path>)", keys doing nothing, until the window is closed, which ends it with
nothing left. Run from a Command Prompt's window, its standard handles on the console or
redirected, it ends at once and leaves the title as it was.

    windowsDesktopTest.py CONSOLE_WINDOW --emulator EMULATOR [ARGUMENTS...] -- PROGRAM

CONSOLE_WINDOW opens and reads console windows (consoleWindow.cpp). The desktop has a wine
prefix of its own beside the emulator's (wineDesktop.py). Needs Xvfb, xdotool and Python's Xlib
(Debian: xvfb xdotool python3-xlib)."""
import os
import subprocess
import sys
import tempfile
import time
import unittest

from programRun import (EXIT_PROMPT, HIGH_PROMPT, INTRO, UNIT_PROMPT, chart, low_prompt,
                        questions, take_program_command)

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))),
                                "window"))
from xdesktop import DEADLINE, wait_for  # noqa: E402

from wineDesktop import WineDesktop, close_window  # noqa: E402

CONSOLE_WINDOW = sys.argv.pop(1)
PROGRAM = take_program_command()
# The emulator's launcher and wine, with the desktop's own prefix.
WINE = PROGRAM[:-2] + [PROGRAM[-2] + "-desktop"]


def windows_path(path):
    """A path of this machine as Windows programs under wine name it: the root is drive Z:."""
    return "Z:" + os.path.abspath(path).replace("/", "\\")


PATH = windows_path(PROGRAM[-1])
NAME = os.path.basename(PROGRAM[-1])
INACTIVE = f"(Inactive {PATH})"
# How long a finished program's window must stay, unchanged, to count as kept.
KEPT = 3

FEET_1_TO_3 = chart(b"feet", [(b"1", b"5555.55"), (b"2", b"11111.1"), (b"3", b"16666.65")])
WORKED_EXAMPLE = (INTRO + UNIT_PROMPT + b"feet\n" + low_prompt(b"feet") + b"1\n" + HIGH_PROMPT
                  + b"3\n" + FEET_1_TO_3 + EXIT_PROMPT + b"ok\n")
PAUSE = b"Press any key to continue..."
# What a window of vorla's own says below all vorla wrote, once vorla has ended.
ENDED = b"vorla has ended; close this window to leave it."


def screen_of(transcript):
    """The lines that show the transcript, down to the cursor's: its prompts and the answers
    echoed where they were typed."""
    return [line.rstrip() for line in transcript.decode().split("\n")]


class ConsoleWindow:
    """The console window that a command opens on the desktop, and the program it shows."""

    def __init__(self, desktop, command, program):
        self.desktop = desktop
        self.program = program
        before = set(desktop.windows())
        desktop.start(*command)
        self.id = wait_for(lambda: next(iter(set(desktop.windows()) - before), None),
                           f"a window for {command}")

    def title(self):
        return self.desktop.windows().get(self.id)

    def shown(self):
        return self.title() is not None

    def expect_title(self, title):
        wait_for(lambda: self.title() == title, f"the title {title!r}, not {self.title()!r}")

    def screen(self):
        """Its lines down to the cursor's, as the console holds them."""
        read = self.desktop.wine(CONSOLE_WINDOW, "read", self.program)
        if read.returncode != 0:
            return None
        lines = read.stdout.decode().split("\n")
        return lines[1:-1]

    def expect_screen(self, transcript):
        screen = screen_of(transcript)
        wait_for(lambda: self.screen() == screen,
                 f"the screen {screen!r}, not {self.screen()!r}")

    def type(self, text):
        """Types text on the keyboard, into the window; a line break is Enter."""
        self.focus()
        for number, line in enumerate(text.split("\n")):
            if number:
                self.key("Return")
            if line:
                subprocess.run(["xdotool", "type", "--delay", "20", "--", line],
                               env=self.desktop.environment, check=True, timeout=DEADLINE)

    def key(self, *keys):
        self.focus()
        subprocess.run(["xdotool", "key", "--delay", "50", *keys], env=self.desktop.environment,
                       check=True, timeout=DEADLINE)

    def focus(self):
        # With no window manager, the keys go where the focus is put.
        subprocess.run(["xdotool", "windowfocus", "--sync", str(self.id)],
                       env=self.desktop.environment, check=True, timeout=DEADLINE)

    def close(self):
        close_window(self.desktop.x, self.id)


class WindowsDesktopTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.desktop = WineDesktop(WINE)
        cls.scratch = tempfile.mkdtemp()

    @classmethod
    def tearDownClass(cls):
        cls.desktop.close()
        for name in os.listdir(cls.scratch):
            os.remove(os.path.join(cls.scratch, name))
        os.rmdir(cls.scratch)

    def expect_nothing_left(self):
        """Nothing is left of a case, once it has closed its window: no window, no program. A
        case that failed before it did leaves nothing for the next one either."""
        try:
            self.assertEqual(self.desktop.windows(), {})
            wait_for(lambda: not self.desktop.programs(NAME)
                     and not self.desktop.programs("conhost.exe"), "no program to be left")
        finally:
            self.desktop.close_windows()
            wait_for(lambda: not self.desktop.windows(), "the windows left to close")

    def expect_kept(self, window, transcript):
        """The window of a program that is done: titled inactive, and so it stays, with its
        text and the line that says it has ended, the program still there; keys do nothing.
        Then closing it ends the program."""
        window.expect_title(INACTIVE)
        window.expect_screen(transcript + ENDED)
        time.sleep(KEPT)
        window.type("more\n")
        time.sleep(1)
        self.assertEqual((window.title(), window.screen()),
                         (INACTIVE, screen_of(transcript + ENDED)))
        self.assertEqual(len(self.desktop.programs(NAME)), 1)
        window.close()
        wait_for(lambda: not window.shown(), "the window to close")
        wait_for(lambda: not self.desktop.programs(NAME), "vorla.exe to end")

    def test_a_window_of_its_own_stays_until_it_is_closed(self):
        # Every way the dialogue ends: a chart, a wrong answer, the end of the input.
        cases = [
            ("a chart", "feet\n1\n3\nok\n", WORKED_EXAMPLE),
            # The closing prompt's line ended, and the message under it.
            ("a wrong answer", "feet\nabc\n",
             INTRO + UNIT_PROMPT + b"feet\n" + low_prompt(b"feet") + b"abc\n" + HIGH_PROMPT
             + EXIT_PROMPT + b"\nvorla: the low end is not a number: 'abc'\n"),
            ("the end of the input", None,
             INTRO + UNIT_PROMPT + b"^Z\n" + low_prompt(b"") + HIGH_PROMPT + EXIT_PROMPT
             + b"\nvorla: the input ended before the unit was given\n"),
        ]
        for name, answers, transcript in cases:
            with self.subTest(name):
                window = ConsoleWindow(self.desktop, ["start", PATH], NAME)
                window.expect_title(PATH)
                window.expect_screen(INTRO + UNIT_PROMPT)
                if answers is None:
                    window.key("ctrl+z", "Return")
                else:
                    window.type(answers)
                try:
                    self.expect_kept(window, transcript)
                finally:
                    self.expect_nothing_left()

    def test_its_window_keeps_a_long_chart_from_its_first_line(self):
        # 2,000 lines, where wine's console window keeps 150 of its own accord: the chart's
        # lines as vorla writes them into a pipe, shown in the window below the answers typed.
        piped = subprocess.run(WINE + [PROGRAM[-1]], input=b"feet\n1\n2000\nok\n",
                               capture_output=True, env=self.desktop.environment,
                               timeout=DEADLINE).stdout
        self.assertTrue(piped.startswith(questions(b"feet")) and piped.endswith(EXIT_PROMPT))
        lines = piped[len(questions(b"feet")):-len(EXIT_PROMPT)]
        self.assertEqual(lines.count(b"\n"), 2001)
        transcript = (INTRO + UNIT_PROMPT + b"feet\n" + low_prompt(b"feet") + b"1\n"
                      + HIGH_PROMPT + b"2000\n" + lines + EXIT_PROMPT + b"ok\n")
        window = ConsoleWindow(self.desktop, ["start", PATH], NAME)
        try:
            window.expect_screen(INTRO + UNIT_PROMPT)
            window.type("feet\n1\n2000\nok\n")
            window.expect_title(INACTIVE)
            window.expect_screen(transcript + ENDED)
            window.close()
            wait_for(lambda: not window.shown(), "the window to close")
        finally:
            self.expect_nothing_left()

    def test_a_shortcuts_window_is_titled_with_the_path(self):
        # A shortcut's window is titled with the shortcut's name until the program runs.
        window = ConsoleWindow(self.desktop, [CONSOLE_WINDOW, "open", "Vorla", PATH], NAME)
        window.expect_screen(INTRO + UNIT_PROMPT)
        self.assertEqual(window.title(), PATH)
        try:
            window.type("feet\n1\n3\nok\n")
            self.expect_kept(window, WORKED_EXAMPLE)
        finally:
            self.expect_nothing_left()

    def test_a_command_prompts_window_is_left_as_it_was(self):
        answers = os.path.join(self.scratch, "answers.txt")
        with open(answers, "wb") as file:
            file.write(b"feet\r\n1\r\n3\r\nok\r\n")
        written = os.path.join(self.scratch, "chart.txt")
        shown_chart = (INTRO + UNIT_PROMPT + low_prompt(b"feet") + HIGH_PROMPT + FEET_1_TO_3
                       + EXIT_PROMPT)
        cases = [
            # The answers typed, from a file, and from a file with the chart into another. With
            # no Enter typed after the closing prompt, vorla ends its line on the console.
            ("typed", f'"{PATH}" & pause', "feet\n1\n3\nok\n", WORKED_EXAMPLE + PAUSE),
            ("from a file", f'"{PATH}" < "{windows_path(answers)}" & pause', None,
             shown_chart + b"\n" + PAUSE),
            ("into a file",
             f'"{PATH}" < "{windows_path(answers)}" > "{windows_path(written)}" & pause', None,
             PAUSE),
        ]
        for name, command, typed, transcript in cases:
            with self.subTest(name):
                # The command in quotes of its own, which cmd takes off.
                opened = [CONSOLE_WINDOW, "open", "Command Prompt", f'cmd /c "{command}"']
                window = ConsoleWindow(self.desktop, opened, "cmd.exe")
                try:
                    if typed is not None:
                        window.expect_screen(INTRO + UNIT_PROMPT)
                        window.type(typed)
                    # vorla has ended, and the window, which pause holds, keeps its title.
                    window.expect_screen(transcript)
                    self.assertEqual(self.desktop.programs(NAME), [])
                    self.assertEqual(window.title(), "Command Prompt")
                    window.key("Return")
                    wait_for(lambda: not window.shown(), "the window to close")
                finally:
                    self.expect_nothing_left()
        with open(written, "rb") as file:
            self.assertEqual(file.read(), shown_chart)


if __name__ == "__main__":
    unittest.main()
