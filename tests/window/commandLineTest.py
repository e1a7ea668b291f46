"""vorla-window's command line, answered before any window opens, so without a display: --help
and --version, GTK's own options taken, anything else refused.

    python3 tests/window/commandLineTest.py build/vorla-window
"""
import os
import re
import subprocess
import sys
import tempfile
import unittest

WINDOW_PROGRAM = os.path.abspath(sys.argv.pop(1))
PROGRAM = os.path.join(os.path.dirname(os.path.realpath(WINDOW_PROGRAM)), "vorla")
# No display to open: a window that tried to open would fail the test.
ENVIRONMENT = {name: value for name, value in os.environ.items()
               if name not in ("DISPLAY", "WAYLAND_DISPLAY")}
PATIENCE = 60


def run(arguments, **options):
    options.setdefault("stdout", subprocess.PIPE)
    options.setdefault("env", ENVIRONMENT)
    return subprocess.run([WINDOW_PROGRAM] + arguments, stdin=subprocess.DEVNULL,
                          stderr=subprocess.PIPE, timeout=PATIENCE, **options)


class WindowCommandLineTest(unittest.TestCase):
    def test_help_says_what_the_window_does_within_79_columns(self):
        for arguments in (["--help"], ["--help", "--bogus"], ["--display=:99999", "--help"],
                          ["--he"], ["--h", "--version"]):
            with self.subTest(arguments=arguments):
                shown = run(arguments)
                self.assertEqual((shown.returncode, shown.stderr), (0, b""))
                self.assertTrue(shown.stdout.startswith(b"Usage: vorla-window"), shown.stdout)
                for words in (b"--version", b"Exit status", b"GTK"):
                    self.assertIn(words, shown.stdout)
                # Each status the window can end with, and a failed write among the troubles.
                for status in (b"\n  0  ", b"\n  1  ", b"\n  2  "):
                    self.assertIn(status, shown.stdout)
                troubles = shown.stdout.partition(b"\n  2  ")[2]
                self.assertIn(b"could not be written", troubles)
                self.assertTrue(
                    shown.stdout.endswith(b"\nThe manual tells more: man vorla-window\n"),
                    shown.stdout[-100:])
                for line in shown.stdout.decode().splitlines():
                    self.assertLessEqual(len(line), 79, line)

    def test_version_is_vorlas(self):
        # As vorla takes its options: by any start of the name that no other option shares.
        for arguments in (["--vers"], ["--v", "--help"]):
            with self.subTest(arguments=arguments):
                self.assertEqual(run(arguments).stdout, run(["--version"]).stdout)
        shown = run(["--version"])
        self.assertEqual((shown.returncode, shown.stderr), (0, b""))
        vorla = subprocess.run([PROGRAM, "--version"], capture_output=True, timeout=PATIENCE)
        # The same version, copyright and licence.
        name, rest = shown.stdout.split(b" ", 1)
        self.assertEqual((name, rest), (b"vorla-window", vorla.stdout.split(b" ", 1)[1]))
        self.assertRegex(rest, rb"^[0-9]+\.[0-9]+\.[0-9]+\nCopyright ")

    def test_other_arguments_are_refused_before_any_window(self):
        # Shown as vorla shows an argument it refuses: escaped where it would act on the
        # terminal.
        for arguments, shown_as in ((["--bogus"], b"'--bogus'"), (["-h"], b"'-h'"),
                                    (["feet"], b"'feet'"), ([""], b"''"),
                                    (["--display=:1", "x"], b"'x'"),
                                    (["--helps"], b"'--helps'"), (["--d"], b"'--d'"),
                                    (["--", "feet"], b"'feet'"), (["--", "--help"], b"'--help'"),
                                    (["bad\x1b[31m\nRED"], b"'bad\\x1B[31m\\x0ARED'")):
            with self.subTest(arguments=arguments):
                shown = run(arguments)
                self.assertEqual((shown.returncode, shown.stdout), (2, b""))
                self.assertEqual(shown.stderr, b"vorla-window: unexpected argument " + shown_as
                                 + b"\nTry 'vorla-window --help'.\n")

    def test_without_a_display_it_says_which(self):
        # Named by --display, DISPLAY or WAYLAND_DISPLAY, or Wayland's default where none is
        # named; in a runtime folder with no display's socket in it. -- ends the options, and
        # the window is still to open.
        unset = b" (DISPLAY is not set)"
        cases = [([], {}, b"wayland-0" + unset),
                 (["--"], {}, b"wayland-0" + unset),
                 (["--display=:99999"], {}, b":99999"),
                 (["--display=:99999", "--"], {}, b":99999"),
                 ([], {"DISPLAY": ":99998"}, b":99998"),
                 (["--display=:99999"], {"DISPLAY": ":99998"}, b":99999"),
                 ([], {"DISPLAY": "", "WAYLAND_DISPLAY": "vorla-none"}, b"vorla-none" + unset)]
        with tempfile.TemporaryDirectory() as runtime:
            for arguments, variables, name in cases:
                with self.subTest(arguments=arguments, variables=variables):
                    shown = run(arguments, env=dict(ENVIRONMENT, XDG_RUNTIME_DIR=runtime,
                                                    **variables))
                    self.assertEqual((shown.returncode, shown.stdout), (1, b""))
                    self.assertEqual(shown.stderr,
                                     b"vorla-window: cannot open the display " + name + b"\n")

    def test_help_that_cannot_be_written_is_trouble(self):
        with open("/dev/full", "wb") as full:
            shown = run(["--help"], stdout=full)
        self.assertEqual(shown.returncode, 2)
        self.assertEqual(shown.stderr, b"vorla-window: write error: No space left on device\n")


if __name__ == "__main__":
    unittest.main()
