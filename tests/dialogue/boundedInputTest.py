"""The built program on answers of a hundred megabytes and more: each is taken as one answer
while the program's memory stays as small as on the shortest dialogue.

The peak is the program's own high-water mark, read while it waits for its closing word. The
peak that wait4 reports for a child is no use here: it includes the memory of the test process
it was forked from."""
import subprocess
import unittest

from programRun import (EXIT_PROMPT, MIB, PATIENCE, OutputWatch, StreamedInput, large_answers,
                        take_program_command)

PROGRAM = take_program_command()

# The shortest dialogue takes less than 3 MiB.
MEMORY_LIMIT_KIB = 8 * 1024


def peak_memory_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        return next(int(line.split()[1]) for line in status if line.startswith("VmHWM:"))


class BoundedInputTest(unittest.TestCase):
    def test_large_answers_take_bounded_memory(self):
        for name, parts, expected in large_answers(100 * MIB):
            with self.subTest(name):
                vorla = subprocess.Popen(PROGRAM, stdin=subprocess.PIPE,
                                         stdout=subprocess.PIPE, stderr=subprocess.PIPE)
                self.addCleanup(vorla.wait)
                self.addCleanup(vorla.kill)
                writer = StreamedInput(vorla.stdin, parts, close=False)
                writer.start()
                output = OutputWatch(vorla.stdout.fileno(), vorla)
                output.expect(expected + EXIT_PROMPT)
                output.expect_waiting()
                writer.join(timeout=PATIENCE)
                self.assertIsNone(writer.broken)
                self.assertLess(peak_memory_kib(vorla.pid), MEMORY_LIMIT_KIB)
                vorla.stdin.write(b"ok\n")
                vorla.stdin.close()
                self.assertEqual(output.expect_end(), 0)
                self.assertEqual(vorla.stderr.read(), b"")
                vorla.stdout.close()
                vorla.stderr.close()


if __name__ == "__main__":
    unittest.main()
