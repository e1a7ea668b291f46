"""vorla-window used from the keyboard and closed from outside, on one private X display: the
whole of a long chart copied, the menu without the mouse, the clipboard kept where nothing is
selected, a vorla that is no program refused, and closes during a chart that end cleanly.

    python3 tests/window/copyStartCloseTest.py build/vorla-window
"""
import os
import re
import shutil
import signal
import sys
import tempfile
import time
import unittest

from xdesktop import DesktopTest, Window, run, wait_for

WINDOW_PROGRAM = os.path.abspath(sys.argv.pop(1))
PROGRAM = os.path.join(os.path.dirname(os.path.realpath(WINDOW_PROGRAM)), "vorla")
INTRO = "This program will create an easy to read conversion chart"
EXIT_PROMPT = "Press any key followed by [Enter] to exit"

class CopyStartCloseTest(DesktopTest):
    program = WINDOW_PROGRAM

    def copy_a_word(self, window):
        """Puts the word under the pointer on the clipboard, with a double click and
        Ctrl+Shift+C, and clears the selection again with a click."""
        at = (20, window.size()[1] // 2)
        window.click(1, times=2, at=at)
        window.key("ctrl+shift+c")
        # The clipboard may still hold what an earlier copy put there: the whole text.
        word = wait_for(lambda: re.fullmatch(r"\S+", window.clipboard() or "") and
                        window.clipboard(), "a copied word")
        # Away from the word and later, so that it is not taken for a triple click, which
        # would select the line, however late a loaded machine delivers the clicks.
        time.sleep(0.5)
        window.click(1, at=(at[0] + 80, at[1]))
        return word

    def assert_last_row_above_the_bar(self, window, last):
        """The screen (the rows in view) ends with the line last, and the terminal ends above
        the bar under it: no row of its is covered."""
        screen = window.screen()
        self.assertTrue(screen.endswith(last), screen[-200:])
        self.assertLessEqual(window.terminal_bottom(), window.bar_top(), "the bar covers a row")

    def test_the_bar_leaves_the_last_row_shown(self):
        # A chart that fills the screen, ended at its last prompt, whose row is then the
        # screen's last.
        window = self.open()
        window.expect_on_screen(INTRO)
        window.type("feet\n1\n40\n")
        window.expect_on_screen(EXIT_PROMPT)
        for pid in window.programs():
            os.kill(pid, signal.SIGKILL)
        wait_for(window.bar_text, "the bar under the terminal")
        self.assert_last_row_above_the_bar(window, EXIT_PROMPT)

    def test_a_long_chart_is_copied_whole_and_nothing_is_copied_over_the_clipboard(self):
        # Far more lines than a screen; then a word copied, to be kept while nothing is
        # selected, and Select All three ways, each copied with Ctrl+Shift+C.
        window = self.open()
        window.expect_on_screen(INTRO)
        window.type("feet\n1\n3000\n")
        window.expect_on_screen(EXIT_PROMPT)
        window.type("ok\n")
        wait_for(window.bar_text, "the bar under the terminal")
        self.assert_last_row_above_the_bar(window, EXIT_PROMPT + "ok")
        for how in (["ctrl+shift+a"], ["Menu", "a"], ["shift+F10", "a"], ["right button", "a"]):
            with self.subTest(how):
                word = self.copy_a_word(window)
                self.assertRegex(word, r"^\S+$")
                window.key("ctrl+shift+c")
                self.assertEqual(window.clipboard(), word, "Ctrl+Shift+C with nothing selected")
                if how[0] == "right button":
                    window.click(3)
                else:
                    window.key(how[0])
                if how[1:]:
                    window.key(*how[1:])
                window.key("ctrl+shift+c")
                copied = wait_for(lambda: window.clipboard() != word and window.clipboard(),
                                  "the whole text copied")
                lines = copied.split("\n")
                self.assertTrue(copied.startswith(INTRO), copied[:200])
                self.assertTrue(copied.endswith(EXIT_PROMPT + "ok\n"), copied[-200:])
                numbered = [line for line in lines if line.endswith("Vorla-feet!")]
                self.assertEqual([line.split("feet")[0] for line in numbered],
                                 [str(n) for n in range(1, 3001)])
                self.assertEqual(numbered[0], "1feet = 5555.55Vorla-feet!")
                self.assertEqual(numbered[-1], "3000feet = 16666650Vorla-feet!")

    def test_a_vorla_that_is_no_program_is_refused(self):
        # Each is refused by the system with ENOEXEC; a shell would take the text ones.
        def other_processor(path):
            # vorla itself, marked as made for another processor (e_machine: aarch64 for
            # anything else, x86-64 for aarch64).
            with open(PROGRAM, "rb") as real:
                image = bytearray(real.read())
            machine = int.from_bytes(image[18:20], "little")
            image[18:20] = (183 if machine != 183 else 62).to_bytes(2, "little")
            return bytes(image)

        cases = [("empty", lambda path: b""),
                 ("text", lambda path: b"echo (unexpected\n"),
                 ("a damaged header", lambda path: b"\x7fELF\x02\x01\x01" + bytes(9)),
                 ("another processor's", other_processor)]
        for name, content in cases:
            with self.subTest(name):
                folder = tempfile.TemporaryDirectory()
                self.addCleanup(folder.cleanup)
                alone = shutil.copy(WINDOW_PROGRAM, folder.name)
                program = os.path.join(folder.name, "vorla")
                with open(program, "wb") as made:
                    made.write(content(program))
                os.chmod(program, 0o755)
                window = self.open(alone)

                message = f"vorla-window: cannot start {program}: Exec format error"
                window.expect_title(f"(Inactive {program})")
                self.assertEqual(wait_for(window.bar_text, "the bar under the terminal"), message)
                self.assertEqual(window.programs(), [], "something runs in vorla's place")
                window.send_close_button()
                self.assertEqual(window.wait_exit(), 1)
                self.assertEqual(window.error_output(), message + "\n")
                self.assertEqual(self.desktop.leftovers(), [])

    def test_closed_from_outside_during_a_chart_it_ends_cleanly(self):
        # Destroyed by another program, 16 times, and closed as a window manager closes it, at
        # moments spread over the chart's first second, while the terminal draws: the drawing
        # on its way to a window that is gone is no fault. A million lines, of which a second
        # writes only part.
        closes = [Window.destroy_from_outside] * 16 + [Window.send_close_button] * 2
        for attempt, close in enumerate(closes):
            with self.subTest(attempt=attempt, close=close.__name__):
                window = self.open()
                window.expect_on_screen(INTRO)
                # Typed at once: only the chart's start matters here.
                run("xdotool", "type", "--delay", "2", "feet\n1\n1000000\n")
                window.expect_on_screen("Vorla-feet!")
                time.sleep(attempt % 4 * 0.1)
                self.assertEqual(len(window.programs()), 1, "vorla is not running")
                close(window)
                self.assertEqual(window.wait_exit(), 0, window.error_output())
                self.assertEqual(window.error_output(), "")
                self.assertEqual(self.desktop.leftovers(), [], "processes left after the close")


if __name__ == "__main__":
    unittest.main()
