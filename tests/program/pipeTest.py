"""The built program through pipes, as a script runs it: the worked example, byte for byte,
and its exit status."""
import subprocess
import unittest

from programRun import EXIT_PROMPT, PATIENCE, chart, questions, take_program_command

PROGRAM = take_program_command()


class PipeTest(unittest.TestCase):
    def test_worked_example(self):
        run = subprocess.run(PROGRAM, input=b"feet\n1\n3\nok\n", capture_output=True,
                             timeout=PATIENCE)
        self.assertEqual(run.stdout, questions(b"feet") + chart(b"feet", [
            (b"1", b"5555.55"), (b"2", b"11111.1"), (b"3", b"16666.65")]) + EXIT_PROMPT)
        self.assertEqual(run.stderr, b"")
        self.assertEqual(run.returncode, 0)


if __name__ == "__main__":
    unittest.main()
