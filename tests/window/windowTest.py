"""vorla-window on a private X display, used as a person uses it: the answers typed on the
keyboard, the title and the text on the screen read back, the window closed.

    python3 tests/window/windowTest.py build/vorla-window
"""
import os
import shutil
import signal
import sys
import tempfile
import time
import unittest

from xdesktop import DesktopTest, Window, wait_for

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from workedExample import STEPS  # noqa: E402

WINDOW_PROGRAM = os.path.abspath(sys.argv.pop(1))
# The vorla that vorla-window runs: the one in its own folder, once links are resolved.
PROGRAM = os.path.join(os.path.dirname(os.path.realpath(WINDOW_PROGRAM)), "vorla")
INACTIVE = f"(Inactive {PROGRAM})"

# The worked example: its first question, the answers as echoed up to the chart, the chart with
# its closing remark, and the closing prompt.
INTRO = STEPS[0][0].removesuffix("\n")
ANSWERED = STEPS[0][1] + "".join(shown + typed for shown, typed in STEPS[1:-1])
EXIT_PROMPT = STEPS[-1][0].rpartition("\n")[2]
FEET_1_TO_3 = STEPS[-1][0].removesuffix(EXIT_PROMPT)
ENDED = "vorla has ended."

class WindowTest(DesktopTest):
    program = WINDOW_PROGRAM

    def assert_kept_open(self, window, bar=ENDED):
        """The window stays, inactive, with vorla gone and vorla-window waiting for the user;
        the bar under the terminal says how vorla ended."""
        window.expect_title(INACTIVE)
        wait_for(lambda: not window.programs(), "vorla to end")
        time.sleep(0.5)
        self.assertTrue(window.running(), "vorla-window ended with the program")
        self.assertTrue(window.shown(), "the window is no longer shown")
        self.assertEqual(window.title(), INACTIVE)
        self.assertEqual(window.bar_text(), bar)

    def assert_closes_cleanly(self, window, close, status=0, errors=""):
        """Closing the window ends vorla-window and everything it ran, with nothing said on
        its standard error but errors."""
        close(window)
        self.assertEqual(window.wait_exit(), status, window.error_output())
        self.assertEqual(window.error_output(), errors)
        self.assertEqual(self.desktop.leftovers(), [], "processes left after closing the window")

    def assert_cursor(self, window, cell, shown):
        """Whether the terminal shows its cursor in the cell (x, y, width, height) where it is.
        The desktop's cursor does not blink, so a screenshot shows it or does not."""
        dark = window.dark_pixels(*cell)
        if shown:
            self.assertGreater(dark, 0, f"no cursor at {cell}")
        else:
            self.assertEqual(dark, 0, f"a cursor, or text, at {cell}")

    def test_worked_example_started_through_a_link(self):
        # Through a link in another folder, as a menu or PATH may start it: vorla is still
        # the one beside the real vorla-window.
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        link = os.path.join(folder.name, "vorla-window")
        os.symlink(WINDOW_PROGRAM, link)
        window = self.open(link)

        window.expect_on_screen(INTRO)
        self.assertEqual(window.title(), PROGRAM)
        self.assertIsNone(window.bar_text(), "the bar shows while vorla runs")
        # At least 80x24 characters of 8x16 pixels.
        width, height = window.size()
        self.assertGreaterEqual(width, 640)
        self.assertGreaterEqual(height, 384)
        # Its icon, from the build tree as once installed; and a margin around the text.
        icon = window.icon_size()
        self.assertIsNotNone(icon, "the window has no icon")
        self.assertGreaterEqual(min(icon), 16)
        x, y, width, height = window.cell(0)
        self.assertGreaterEqual(x, 4, "the text starts at the window's edge")
        self.assertEqual(window.dark_pixels(0, 0, x, y + height), 0, "text in the margin")
        self.assertGreater(window.dark_pixels(x, y, width, height), 0, "no text where told")
        # The terminal echoes and erases as any terminal does: "feex", Backspace, "t".
        window.type("feex")
        window.key("BackSpace")
        window.type("t\n1\n3\n")
        screen = window.expect_on_screen(FEET_1_TO_3 + EXIT_PROMPT)
        self.assertIn(ANSWERED, screen)
        self.assertEqual(window.title(), PROGRAM)
        # The cursor waits after the prompt; once vorla has ended, it is gone from the line
        # below, where the closing word's Enter took it.
        prompt = screen.index(EXIT_PROMPT)
        x, y, width, height = window.cell(prompt + len(EXIT_PROMPT) - 1)
        self.assert_cursor(window, (x + width, y, width, height), shown=True)
        prompt_x, prompt_y, _, _ = window.cell(prompt)

        window.type("ok\n")
        self.assert_kept_open(window)
        ended = window.expect_on_screen(FEET_1_TO_3 + EXIT_PROMPT + "ok")
        self.assertTrue(ended.startswith(INTRO), ended)
        self.assert_cursor(window, (prompt_x, prompt_y + height, width, height), shown=False)
        # Copied with the right button's Select All and Ctrl+Shift+C, as a person copies it.
        window.click(3)
        window.key("a")
        window.key("ctrl+shift+c")
        copied = wait_for(window.clipboard, "the copied text")
        self.assertIn(INTRO, copied)
        self.assertIn(FEET_1_TO_3, copied)

        self.assert_closes_cleanly(window, Window.send_close_button)

    def test_every_way_the_program_ends_keeps_the_window(self):
        def kill_program(window):
            for pid in window.programs():
                os.kill(pid, signal.SIGKILL)

        # vorla's standard error is the terminal too: its messages show there, each on a line
        # of its own; the bar says how it ended.
        cases = [
            ("the closing word", lambda window: window.type("feet\n1\n3\nok\n"),
             FEET_1_TO_3 + EXIT_PROMPT + "ok", ENDED),
            ("Ctrl+D at the first question", lambda window: window.key("ctrl+d"),
             EXIT_PROMPT + "\nvorla: the input ended before the unit was given",
             "vorla has ended with exit status 1."),
            ("a low end that is no number",
             lambda window: window.type("feet\nx\n"),
             "What is the high range?\n" + EXIT_PROMPT
             + "\nvorla: the low end is not a number: 'x'", "vorla has ended with exit status 1."),
            ("a signal", kill_program, INTRO, "vorla was ended by signal 9 (Killed)."),
        ]
        for how, end, shown, bar in cases:
            with self.subTest(how):
                window = self.open()
                window.expect_on_screen(INTRO)
                self.assertEqual(window.title(), PROGRAM)
                end(window)
                self.assert_kept_open(window, bar)
                window.expect_on_screen(shown)
                self.assert_closes_cleanly(window, Window.send_close_button)

    def test_closing_the_window_while_the_program_runs_ends_it(self):
        # The close button as a window manager reports it, the window destroyed by another
        # program, the whole client killed from the X server (as xkill does, after which it
        # exits with status 1), and a signal to vorla-window.
        # Only the lost display is worth a word on standard error: the rest are ways to close.
        cases = [
            ("the close button", Window.send_close_button, 0, ""),
            ("xdotool windowclose", Window.destroy_from_outside, 0, ""),
            ("xdotool windowkill", Window.kill_client, 1,
             "vorla-window: lost the connection to the display\n"),
            ("SIGTERM", lambda window: window.process.send_signal(signal.SIGTERM), 0, ""),
        ]
        for how, close, status, errors in cases:
            with self.subTest(how):
                window = self.open()
                window.expect_on_screen(INTRO)
                window.type("feet\n")
                window.expect_on_screen("What is the low range of feet")
                self.assertEqual(len(window.programs()), 1, "vorla is not running")
                self.assert_closes_cleanly(window, close, status, errors)

    def test_a_program_that_cannot_start_is_reported(self):
        # The path once, and the reason.
        cases = [("missing", lambda path: None, "No such file or directory"),
                 ("not executable", lambda path: open(path, "w").close(), "Permission denied")]
        for name, make, reason in cases:
            with self.subTest(name):
                folder = tempfile.TemporaryDirectory()
                self.addCleanup(folder.cleanup)
                alone = shutil.copy(WINDOW_PROGRAM, folder.name)
                program = os.path.join(folder.name, "vorla")
                make(program)
                window = self.open(alone)

                message = f"vorla-window: cannot start {program}: {reason}"
                window.expect_title(f"(Inactive {program})")
                # In the bar under the terminal, and on standard error.
                bar = wait_for(window.bar_text, "the bar under the terminal")
                self.assertEqual(bar, message)
                self.assertEqual(window.error_output(), message + "\n")
                self.assertTrue(window.running())
                self.assert_closes_cleanly(window, Window.send_close_button, status=1,
                                           errors=message + "\n")

    def test_the_text_is_in_the_desktops_monospace_font(self):
        # GNOME's setting names the font (its default where unset, as here); a name without a
        # size takes the window's own size; a change shows at once.
        def character_height(window):
            window.expect_on_screen(INTRO)
            return window.cell(0)[3]

        default = self.open()
        usual = character_height(default)
        large = self.open_with_font("Monospace 24")
        self.assertGreaterEqual(character_height(large), 1.6 * usual)
        large.set_monospace_font("Monospace 11")
        wait_for(lambda: large.cell(0)[3] == usual, "the font to change back")
        sized = character_height(self.open_with_font("DejaVu Sans Mono 12"))
        self.assertEqual(character_height(self.open_with_font("DejaVu Sans Mono")), sized)

    def open_with_font(self, name):
        return self.open(monospace_font=name)

    def test_a_long_chart_is_kept_to_its_first_line(self):
        # Far more lines than a terminal keeps by default; the top is reached with Shift+Home.
        last = "100000feet = 5.55555e+08Vorla-feet!"
        window = self.open()
        window.expect_on_screen(INTRO)
        window.type("feet\n1\n100000\n")
        window.expect_on_screen(last + "\nI hope")
        window.key("shift+Home")
        top = window.expect_on_screen("1feet = 5555.55Vorla-feet!\n2feet")
        self.assertTrue(top.startswith(INTRO), top)
        window.key("shift+End")
        window.expect_on_screen(last)
        self.assert_closes_cleanly(window, Window.send_close_button)


if __name__ == "__main__":
    unittest.main()
