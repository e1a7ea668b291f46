"""The built program on answers of a hundred megabytes and more: each is taken as one answer
while the program's memory stays as small as on the shortest dialogue.

The peak is the program's own high-water mark, read while it waits for its closing word. The
peak that wait4 reports for a child is no use here: it includes the memory of the test process
it was forked from.

Under an emulator the high-water mark is the emulator's, its own memory (translated code, the
guest's address space) included, which is far above the program's. There the check is that the
peak on a long answer exceeds the peak on the worked example, under the same emulator, by no
more than the native limit leaves above the shortest dialogue: memory that grew with the answer
would still show, twenty times over."""
import subprocess
import unittest

from programRun import (EXIT_PROMPT, MIB, PATIENCE, OutputWatch, StreamedInput, chart,
                        large_answers, questions, take_program_command)

PROGRAM = take_program_command()
EMULATED = len(PROGRAM) > 1

# The shortest dialogue takes less than 3 MiB.
MEMORY_LIMIT_KIB = 8 * 1024
# What the limit leaves above that: under an emulator, the bound on growth over the worked example.
GROWTH_LIMIT_KIB = 5 * 1024

WORKED_EXAMPLE = ([b"feet\n1\n3\n"],
                  questions(b"feet") + chart(b"feet", [(b"1", b"5555.55"), (b"2", b"11111.1"),
                                                      (b"3", b"16666.65")]))


def peak_memory_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        return next(int(line.split()[1]) for line in status if line.startswith("VmHWM:"))


class BoundedInputTest(unittest.TestCase):
    def peak_of_dialogue(self, parts, expected):
        """Runs the dialogue of the answers in parts, whose output up to the exit prompt is
        expected; returns the peak memory in KiB taken while the program waits for its closing
        word."""
        vorla = subprocess.Popen(PROGRAM, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                 stderr=subprocess.PIPE)
        self.addCleanup(vorla.wait)
        self.addCleanup(vorla.kill)
        writer = StreamedInput(vorla.stdin, parts, close=False)
        writer.start()
        output = OutputWatch(vorla.stdout.fileno(), vorla)
        output.expect(expected + EXIT_PROMPT)
        output.expect_waiting()
        writer.join(timeout=PATIENCE)
        self.assertIsNone(writer.broken)
        peak = peak_memory_kib(vorla.pid)
        vorla.stdin.write(b"ok\n")
        vorla.stdin.close()
        self.assertEqual(output.expect_end(), 0)
        self.assertEqual(vorla.stderr.read(), b"")
        vorla.stdout.close()
        vorla.stderr.close()
        return peak

    def test_large_answers_take_bounded_memory(self):
        if EMULATED:
            limit = self.peak_of_dialogue(*WORKED_EXAMPLE) + GROWTH_LIMIT_KIB
        else:
            limit = MEMORY_LIMIT_KIB
        for name, parts, expected in large_answers(100 * MIB):
            with self.subTest(name):
                self.assertLess(self.peak_of_dialogue(parts, expected), limit)


if __name__ == "__main__":
    unittest.main()
