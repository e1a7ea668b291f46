"""The built program's command line: --help (and /? on Windows) and --version are answered
without a dialogue, and any other argument is refused before one."""
import os
import subprocess
import unittest

from programRun import INTRO, PATIENCE, take_program_command

PROGRAM = take_program_command()
ANSWERS = b"feet\n1\n3\nok\n"
# Windows' own programs answer /? with their help; elsewhere it is an argument like any other.
SLASH_QUESTION = ["/?"]
HELP = [["--help"], ["--help", "feet"]]
REFUSED = [["feet", "1", "3"], ["--hel"], ["-h"], ["--"], [""], ["feet", "--help"], ["/h"]]
(HELP if os.environ.get("VORLA_TARGET_SYSTEM") == "Windows" else REFUSED).append(SLASH_QUESTION)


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
                              b"0  the chart was written", b"1  no chart", b"2  trouble"):
                    self.assertIn(words, shown.stdout)
                self.assertNotIn(INTRO, shown.stdout)
                # Within the 79 columns that an 80-column terminal shows without wrapping.
                for line in shown.stdout.decode().splitlines():
                    self.assertLessEqual(len(line), 79, line)

    def test_version_names_the_program_on_its_first_line(self):
        shown = run(["--version"])
        self.assertEqual((shown.returncode, shown.stderr), (0, b""))
        first = shown.stdout.split(b"\n")[0]
        self.assertRegex(first, rb"^vorla [0-9]+\.[0-9]+\.[0-9]+$")

    def test_other_arguments_are_refused_before_any_dialogue(self):
        for arguments in REFUSED:
            with self.subTest(arguments=arguments):
                shown = run(arguments)
                self.assertEqual(shown.returncode, 2)
                self.assertEqual(shown.stdout, b"")
                self.assertEqual(shown.stderr, b"vorla: unexpected argument '"
                                 + arguments[0].encode() + b"'\nTry 'vorla --help'.\n")

    def test_help_that_cannot_be_written_is_trouble(self):
        with open("/dev/full", "wb") as full:
            shown = subprocess.run(PROGRAM + ["--help"], stdout=full, stderr=subprocess.PIPE,
                                   timeout=PATIENCE)
        self.assertEqual(shown.returncode, 2)
        self.assertEqual(shown.stderr, b"vorla: write error: No space left on device\n")


if __name__ == "__main__":
    unittest.main()
