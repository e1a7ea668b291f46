"""The built program when its console fails it: output that cannot be written, a reader that
goes away in the middle of a chart, and input that cannot be read."""
import os
import signal
import subprocess
import unittest

from programRun import EXIT_PROMPT, PATIENCE, questions, take_program_command

PROGRAM = take_program_command()
WINDOWS = os.environ.get("VORLA_TARGET_SYSTEM") == "Windows"

ANSWERS = b"feet\n1\n3\nok\n"


def close_output():
    os.close(1)


def close_input():
    os.close(0)


def ignore_broken_pipes():
    signal.signal(signal.SIGPIPE, signal.SIG_IGN)


class FaultTest(unittest.TestCase):
    def test_output_that_cannot_be_written_is_reported(self):
        # The output closed is the null device, closed again before the program starts.
        cases = [
            ("full device", "/dev/full", None, b"No space left on device"),
            ("closed output", os.devnull, close_output, b"Bad file descriptor"),
        ]
        for name, path, before_start, reason in cases:
            with self.subTest(name):
                with open(path, "wb") as output:
                    run = subprocess.run(PROGRAM, input=ANSWERS, stdout=output,
                                         stderr=subprocess.PIPE, preexec_fn=before_start,
                                         timeout=PATIENCE)
                self.assertEqual(run.stderr, b"vorla: write error: " + reason + b"\n")
                self.assertEqual(run.returncode, 2)

    def test_chart_ends_when_its_reader_goes_away(self):
        # A chart to 10^15 would take weeks, far longer than the patience of this test: the
        # program must stop when head has taken its 100 bytes and gone. Windows has no SIGPIPE: there
        # the write fails, as where the signal is ignored.
        failed_write = (2, b"vorla: write error: Broken pipe\n")
        cases = [
            ("broken pipes kill", None, *(failed_write if WINDOWS else (-signal.SIGPIPE, b""))),
            ("broken pipes ignored", ignore_broken_pipes, *failed_write),
        ]
        for name, before_start, status, message in cases:
            with self.subTest(name):
                vorla = subprocess.Popen(PROGRAM, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                         stderr=subprocess.PIPE, preexec_fn=before_start)
                head = subprocess.Popen(["head", "-c", "100"], stdin=vorla.stdout,
                                        stdout=subprocess.PIPE)
                vorla.stdout.close()
                try:
                    vorla.stdin.write(b"feet\n1\n1e15\nok\n")
                    vorla.stdin.close()
                    shown, _ = head.communicate(timeout=PATIENCE)
                    vorla.wait(timeout=PATIENCE)
                    stderr = vorla.stderr.read()
                finally:
                    for process in (vorla, head):
                        if process.poll() is None:
                            process.kill()
                            process.wait()
                    vorla.stderr.close()
                self.assertEqual(shown, questions(b"feet")[:100])
                self.assertEqual(vorla.returncode, status)
                self.assertEqual(stderr, message)

    def test_input_that_cannot_be_read_is_trouble(self):
        # As `vorla < /tmp` and `vorla <&-`: the output is that of an input that ended at once,
        # the status and the message say why.
        # Windows has no errors of its own for these: under wine both reads fail with
        # ERROR_INVALID_FUNCTION, which says no more than an input/output error.
        directory = os.open("/", os.O_RDONLY | os.O_DIRECTORY)
        self.addCleanup(os.close, directory)
        cases = [
            ("closed input", None, close_input,
             b"Input/output error" if WINDOWS else b"Bad file descriptor"),
            ("a directory", directory, None,
             b"Input/output error" if WINDOWS else b"Is a directory"),
        ]
        for name, source, before_start, reason in cases:
            with self.subTest(name):
                run = subprocess.run(PROGRAM, stdin=source, capture_output=True,
                                     preexec_fn=before_start, timeout=PATIENCE)
                self.assertEqual(run.stdout, questions(b"") + EXIT_PROMPT)
                self.assertEqual(run.stderr, b"vorla: read error: " + reason + b"\n")
                self.assertEqual(run.returncode, 2)

    def test_output_that_fails_is_the_only_message(self):
        # The answer that is no number is not told: nobody saw the question it answered.
        with open("/dev/full", "wb") as full:
            run = subprocess.run(PROGRAM, input=b"feet\nabc\n", stdout=full,
                                 stderr=subprocess.PIPE, timeout=PATIENCE)
        self.assertEqual(run.stderr, b"vorla: write error: No space left on device\n")
        self.assertEqual(run.returncode, 2)


if __name__ == "__main__":
    unittest.main()
