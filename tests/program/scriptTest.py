"""The built program as a script runs it, its answers from a pipe or a file: the worked example
byte for byte, the exit status of every way a dialogue can end, and what a file of answers has
left for the next command."""
import os
import subprocess
import tempfile
import unittest

from programRun import EXIT_PROMPT, PATIENCE, chart, questions, take_program_command

PROGRAM = take_program_command()

FEET_1_TO_3 = chart(b"feet", [(b"1", b"5555.55"), (b"2", b"11111.1"), (b"3", b"16666.65")])


def run_on_file(answers):
    """Runs the program with a file of answers as its input, as `{ vorla; cat; } < file` does;
    returns the run and what the file still holds for the next reader."""
    with tempfile.TemporaryFile() as file:
        file.write(answers)
        file.seek(0)
        run = subprocess.run(PROGRAM, stdin=file, capture_output=True, timeout=PATIENCE)
        return run, os.read(file.fileno(), len(answers) + 1)


class ScriptTest(unittest.TestCase):
    def test_worked_example(self):
        run = subprocess.run(PROGRAM, input=b"feet\n1\n3\nok\n", capture_output=True,
                             timeout=PATIENCE)
        self.assertEqual(run.stdout, questions(b"feet") + FEET_1_TO_3 + EXIT_PROMPT)
        self.assertEqual(run.stderr, b"")
        self.assertEqual(run.returncode, 0)

    def test_bytes_go_through_as_they_are(self):
        # On every system, Windows too: a Ctrl-Z byte is a character like any other, "\r\n" a
        # blank and a line end, and each line the program writes ends in one "\n".
        unit = b"fe\x1aet"
        answers = unit + b"\r\n1\r\n3\r\nok\r\n"
        expected = questions(unit) + chart(unit, [(b"1", b"5555.55"), (b"2", b"11111.1"),
                                                  (b"3", b"16666.65")]) + EXIT_PROMPT
        piped = subprocess.run(PROGRAM, input=answers, capture_output=True, timeout=PATIENCE)
        from_file, _ = run_on_file(answers)
        for run in (piped, from_file):
            self.assertEqual((run.stdout, run.stderr, run.returncode), (expected, b"", 0))

    def test_exit_status_says_whether_there_is_a_chart_and_the_message_why_not(self):
        # A reversed range has its complaint on the standard output, and no message besides.
        not_a_number = b"vorla: the %s end is not a number: '%s'\n"
        ended = b"vorla: the input ended before the %s was given\n"
        cases = [
            (b"feet\n3\n3\nok\n", 0, b""), (b"feet\n1\n3\nwhatever words\n", 0, b""),
            (b"feet\n1\n3\n", 0, b""), (b"feet\n1\n3", 0, b""), (b"feet\n1\n3x\n", 0, b""),
            (b"feet\n5\n2\nok\n", 1, b""),
            (b"feet\nx\n3\nok\n", 1, not_a_number % (b"low", b"x")),
            (b"feet\nabc\n3\n", 1, not_a_number % (b"low", b"abc")),
            (b"feet\n1,5\n3\n", 1, not_a_number % (b"high", b",5")),
            (b"feet\n0x10\n3\n", 1, not_a_number % (b"high", b"x10")),
            (b"feet\n1e\n3\n", 1, not_a_number % (b"low", b"1e")),
            (b"feet\n1\n.\nok\n", 1, not_a_number % (b"high", b".")),
            (b"cubic feet\n1\n3\nok\n", 1, not_a_number % (b"low", b"feet")),
            (b"feet\n\t-\x1b[1m\xff\\\n3\n", 1, not_a_number % (b"low", b"-\\x1B[1m\\xFF\\\\")),
            (b"feet\n" + b"9" * 100 + b"e\n", 1,
             b"vorla: the low end is not a number: '" + b"9" * 40 + b"'...\n"),
            (b"feet\n0." + b"1" * 6000 + b"\n3\nok\n", 1,
             b"vorla: the low end has too many digits to be read: '0." + b"1" * 38 + b"'...\n"),
            (b"", 1, ended % b"unit"), (b" \n\n", 1, ended % b"unit"),
            (b"feet", 1, ended % b"low end"), (b"feet\n", 1, ended % b"low end"),
            (b"feet\n1\n", 1, ended % b"high end"),
        ]
        for answers, status, message in cases:
            with self.subTest(answers=answers[:60]):
                run = subprocess.run(PROGRAM, input=answers, capture_output=True,
                                     timeout=PATIENCE)
                self.assertEqual((run.returncode, run.stderr), (status, message))
                self.assertTrue(run.stdout.endswith(EXIT_PROMPT), run.stdout[-80:])

    def test_messages_leave_the_output_as_it_is(self):
        # The worked example's questions with an answer that is no number, or that never came:
        # the output is all the questions and the closing prompt, and nothing else.
        for answers in (b"feet\nabc\n3\nok\n", b"feet\n"):
            with self.subTest(answers=answers):
                run = subprocess.run(PROGRAM, input=answers, capture_output=True,
                                     timeout=PATIENCE)
                self.assertEqual(run.stdout, questions(b"feet") + EXIT_PROMPT)

    def test_file_of_answers_keeps_what_the_dialogue_did_not_use(self):
        # The character after the last one the dialogue took is only looked at, never taken;
        # after an answer that is not a number, nothing more is taken.
        # The message quotes the whole of a failed answer, and still takes no more of it.
        rest = b"the rest of the file\n" + b"x" * 200_000
        cases = [
            (b"feet\n1\n3\nok", b"\n" + rest, b""),
            (b"feet\n1\n5 apples", b" " + rest, b""),
            (b"feet\n", b"abc\n" + rest, b"vorla: the low end is not a number: 'abc'\n"),
            (b"feet\n-", b"x\n" + rest, b"vorla: the low end is not a number: '-x'\n"),
            (b"feet\n1\n1e+", b"x" * 50 + b"\n" + rest,
             b"vorla: the high end is not a number: '1e+" + b"x" * 37 + b"'...\n"),
            (b"feet\n5\n2\n\n\n  ok", b"\n" + rest, b""),
        ]
        for answers, left, message in cases:
            with self.subTest(answers=answers):
                run, unread = run_on_file(answers + left)
                self.assertEqual(unread, left)
                self.assertEqual(run.stderr, message)
        run, unread = run_on_file(b"feet\n1\n3\nok")
        self.assertEqual((run.returncode, unread), (0, b""))


if __name__ == "__main__":
    unittest.main()
