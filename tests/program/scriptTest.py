"""The built program as a script runs it, its answers from a pipe or a file: the worked example
byte for byte, the exit status of every way a dialogue can end, what a file of answers has left
for the next command, and, on Windows, answers as Windows' editors and shells save them."""
import os
import subprocess
import tempfile
import time
import unittest

from programRun import EXIT_PROMPT, PATIENCE, chart, questions, take_program_command

PROGRAM = take_program_command()
WINDOWS = os.environ.get("VORLA_TARGET_SYSTEM") == "Windows"

UTF8_MARK = b"\xef\xbb\xbf"
UTF16_MARK = b"\xff\xfe"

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

    def test_a_long_unit_keeps_its_bytes_but_no_character_cut_in_two(self):
        # Of a unit longer than 19 bytes the first 19 are kept: bytes that are not UTF-8 as
        # they are, and a character that the 19th byte would split left out whole.
        for answer, unit in [(b"a" * 18 + b"\xc0\x80", b"a" * 18 + b"\xc0"),
                             (b"a" * 18 + b"\xc3\xa9", b"a" * 18)]:
            with self.subTest(answer=answer):
                run = subprocess.run(PROGRAM, input=answer + b"\n1\n1\nok\n",
                                     capture_output=True, timeout=PATIENCE)
                expected = questions(unit) + chart(unit, [(b"1", b"5555.55")]) + EXIT_PROMPT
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
            # On Windows after a mark that is skipped, elsewhere after one that is in the unit.
            (UTF8_MARK + b"feet\n1\n3\nok", b"\n" + rest, b""),
        ]
        for answers, left, message in cases:
            with self.subTest(answers=answers):
                run, unread = run_on_file(answers + left)
                self.assertEqual(unread, left)
                self.assertEqual(run.stderr, message)
        run, unread = run_on_file(b"feet\n1\n3\nok")
        self.assertEqual((run.returncode, unread), (0, b""))

    def test_answers_saved_with_a_byte_order_mark(self):
        # Notepad's "UTF-8 with BOM", and Windows PowerShell's `"feet`n1`n3`nok" > answers.txt`:
        # UTF-16 after its mark, with a line end of its own at the end. Windows reads them as
        # the answers they are, through a pipe and from a file; elsewhere the bytes are the
        # answers, mark and all (a unit shows up to its first NUL byte).
        unit = "Fu\u00df\U0001F40D"
        one_to_two = chart(unit.encode(), [(b"1", b"5555.55"), (b"2", b"11111.1")])
        marked_feet = chart(UTF8_MARK + b"feet", [(b"1", b"5555.55"), (b"2", b"11111.1"),
                                                  (b"3", b"16666.65")])
        cases = [
            # answers; unit, chart and message on Windows; unit, chart and message elsewhere
            (UTF8_MARK + b"feet\r\n1\r\n3\r\nok\r\n", (b"feet", FEET_1_TO_3, b""),
             (UTF8_MARK + b"feet", marked_feet, b"")),
            (UTF16_MARK + "feet\n1\n3\nok\r\n".encode("utf-16-le"), (b"feet", FEET_1_TO_3, b""),
             (UTF16_MARK + b"f", b"", b"vorla: the low end is not a number: '\\x001\\x00'\n")),
            (UTF16_MARK + f"{unit}\r\n1\r\n2\r\n".encode("utf-16-le"),
             (unit.encode(), one_to_two, b""),
             (UTF16_MARK + b"F", b"", b"vorla: the low end is not a number: '\\xDC'\n")),
            (UTF8_MARK, (b"", b"", b"vorla: the input ended before the unit was given\n"),
             (UTF8_MARK, b"", b"vorla: the input ended before the low end was given\n")),
        ]
        for answers, on_windows, elsewhere in cases:
            unit_read, chart_read, message = on_windows if WINDOWS else elsewhere
            expected = (questions(unit_read) + chart_read + EXIT_PROMPT, message,
                        0 if chart_read else 1)
            with self.subTest(answers=answers):
                piped = subprocess.run(PROGRAM, input=answers, capture_output=True,
                                       timeout=PATIENCE)
                from_file, _ = run_on_file(answers)
                for run in (piped, from_file):
                    self.assertEqual((run.stdout, run.stderr, run.returncode), expected)

    def test_a_mark_that_comes_a_byte_at_a_time(self):
        # A pipe may hand out the mark's bytes in reads of their own.
        for mark, text in [(UTF8_MARK, b"feet\n1\n3\nok\n"),
                           (UTF16_MARK, "feet\n1\n3\nok\n".encode("utf-16-le"))]:
            with self.subTest(mark=mark):
                process = subprocess.Popen(PROGRAM, stdin=subprocess.PIPE,
                                           stdout=subprocess.PIPE, stderr=subprocess.PIPE)
                for byte in mark + text[:1]:
                    process.stdin.write(bytes([byte]))
                    process.stdin.flush()
                    time.sleep(0.05)
                output, errors = process.communicate(text[1:], timeout=PATIENCE)
                if WINDOWS:
                    self.assertEqual((output, errors, process.returncode),
                                     (questions(b"feet") + FEET_1_TO_3 + EXIT_PROMPT, b"", 0))
                else:
                    self.assertIn(mark, output)


if __name__ == "__main__":
    unittest.main()
