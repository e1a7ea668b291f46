"""The built program's command line: --help (and /? and -? on Windows) and --version are answered
without a dialogue, and any other argument is refused before one."""
import os
import subprocess
import unittest

from programRun import INTRO, PATIENCE, take_program_command

PROGRAM = take_program_command()
with open(os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))),
                       "LICENSE"), "rb") as licence:
    LICENSE = licence.read()
ANSWERS = b"feet\n1\n3\nok\n"
# Windows' own programs answer /? (or -?) with their help; elsewhere each is an argument like
# any other.
SLASH_QUESTION = ["/?"]
HELP = [["--help"], ["--help", "feet"], ["--he"], ["--h", "--version"]]
VERSION = [["--version"], ["--vers"], ["--v", "--help"]]
# The first argument not taken: vorla takes no operand, after -- neither.
REFUSED = [["feet", "1", "3"], ["--helps"], ["--help=x"], ["-h"], [""], ["feet", "--help"],
           ["/h"], ["--", "feet"], ["--", "--help"]]
(HELP if os.environ.get("VORLA_TARGET_SYSTEM") == "Windows" else REFUSED).extend(
    [SLASH_QUESTION, ["-?"]])


def run(arguments, **kwargs):
    return subprocess.run(PROGRAM + arguments, input=ANSWERS, capture_output=True,
                          timeout=PATIENCE, **kwargs)


class CommandLineTest(unittest.TestCase):
    def test_help_says_what_the_program_does_and_what_its_statuses_mean(self):
        for arguments in HELP:
            with self.subTest(arguments=arguments):
                shown = run(arguments)
                self.assertEqual((shown.returncode, shown.stderr), (0, b""))
                self.assertTrue(shown.stdout.startswith(b"Usage: vorla"), shown.stdout)
                for words in (b"Vorla-units", b"standard input", b"Exit status",
                              b"0  the chart was written", b"1  no chart", b"2  trouble",
                              b"2^53", b"Ctrl+C"):
                    self.assertIn(words, shown.stdout)
                # Windows' own way of asking is named beside --help there.
                self.assertEqual(b"/?, --help" in shown.stdout, SLASH_QUESTION in HELP)
                self.assertNotIn(INTRO, shown.stdout)
                # It ends by saying where the manual is, where it is.
                self.assertTrue(shown.stdout.endswith(
                    b"\nThe manual tells more: vorla.html, which the installer puts beside "
                    b"vorla.exe.\n" if SLASH_QUESTION in HELP
                    else b"\nThe manual tells more: man vorla\n"), shown.stdout[-100:])
                # Within the 79 columns that an 80-column terminal shows without wrapping.
                for line in shown.stdout.decode().splitlines():
                    self.assertLessEqual(len(line), 79, line)

    def test_version_names_the_program_its_copyright_and_licence(self):
        for arguments in VERSION[1:]:
            with self.subTest(arguments=arguments):
                self.assertEqual(run(arguments).stdout, run(["--version"]).stdout)
        shown = run(VERSION[0])
        self.assertEqual((shown.returncode, shown.stderr), (0, b""))
        first, copyright, licence, end = shown.stdout.split(b"\n")
        self.assertRegex(first, rb"^vorla [0-9]+\.[0-9]+\.[0-9]+$")
        self.assertEqual(copyright, LICENSE.split(b"\n")[0])
        self.assertRegex(LICENSE, rb"^Copyright [0-9]+ .+\n\nPermission is hereby granted")
        self.assertIn(b"Expat (MIT) licence", licence)
        self.assertEqual(end, b"")

    def test_other_arguments_are_refused_before_any_dialogue(self):
        for arguments in REFUSED:
            with self.subTest(arguments=arguments):
                shown = run(arguments)
                self.assertEqual(shown.returncode, 2)
                self.assertEqual(shown.stdout, b"")
                refused = arguments[1] if arguments[0] == "--" else arguments[0]
                self.assertEqual(shown.stderr, b"vorla: unexpected argument '"
                                 + refused.encode() + b"'\nTry 'vorla --help'.\n")

    def test_double_dash_ends_the_options_and_the_dialogue_runs(self):
        shown = run(["--"])
        self.assertEqual((shown.returncode, shown.stderr), (0, b""))
        self.assertEqual(shown.stdout, run([]).stdout)
        self.assertTrue(shown.stdout.startswith(INTRO), shown.stdout[:100])

    def test_a_refused_argument_is_shown_so_that_it_cannot_act_on_the_terminal(self):
        # As the messages show an answer: control characters, bytes that are not UTF-8, the
        # backslash and the quote escaped, so that the message stays two lines and every byte
        # can be told. Windows gets its arguments as UTF-16, which has no stray bytes.
        cases = [(b"bad\x1b[31m\nRED", b"'bad\\x1B[31m\\x0ARED'"),
                 (b"it's\\", b"'it\\'s\\\\'"),
                 ("gr\u00fc\u00df\u009b".encode(), b"'gr\xc3\xbc\xc3\x9f\\xC2\\x9B'")]
        if os.environ.get("VORLA_TARGET_SYSTEM") != "Windows":
            cases.append((b"\xff\xc3", b"'\\xFF\\xC3'"))
        for argument, shown_as in cases:
            with self.subTest(argument=argument):
                shown = run([argument])
                self.assertEqual((shown.returncode, shown.stdout), (2, b""))
                self.assertEqual(shown.stderr, b"vorla: unexpected argument " + shown_as
                                 + b"\nTry 'vorla --help'.\n")

    def test_help_that_cannot_be_written_is_trouble(self):
        with open("/dev/full", "wb") as full:
            shown = subprocess.run(PROGRAM + ["--help"], stdout=full, stderr=subprocess.PIPE,
                                   timeout=PATIENCE)
        self.assertEqual(shown.returncode, 2)
        self.assertEqual(shown.stderr, b"vorla: write error: No space left on device\n")


if __name__ == "__main__":
    unittest.main()
