#!/usr/bin/env python3
"""How the program's time grows with the length of one answer: runs each large answer at two
sizes, one twice the other, and prints the ratio of the CPU times the program took. A ratio near
2 is linear time. Each time is the best of a few runs, as a busy machine only ever adds time.
Not a test: the times are those of this machine at this moment.

    python3 bench/inputScaling.py [path/to/vorla] [MiB]
"""
import os
import pathlib
import subprocess
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "tests" / "dialogue"))
from programRun import MIB, StreamedInput, input_size, large_answers  # noqa: E402


def cpu_seconds(program, parts):
    """The CPU time, user and system, of one run on the given answers."""
    vorla = subprocess.Popen([program], stdin=subprocess.PIPE, stdout=subprocess.DEVNULL)
    writer = StreamedInput(vorla.stdin, parts + [b"ok\n"])
    writer.start()
    _, status, usage = os.wait4(vorla.pid, 0)
    vorla.returncode = os.waitstatus_to_exitcode(status)
    writer.join()
    if vorla.returncode != 0 or writer.broken:
        raise SystemExit(f"the run ended with status {vorla.returncode}")
    return usage.ru_utime + usage.ru_stime


REPEATS = 3


def main():
    program = sys.argv[1] if len(sys.argv) > 1 else "build/vorla"
    size = (int(sys.argv[2]) if len(sys.argv) > 2 else 50) * MIB
    print(f"{'answer':<26}{'MiB':>6}{'CPU s':>8}{'MiB':>6}{'CPU s':>8}{'ratio':>8}")
    for small, large in zip(large_answers(size), large_answers(2 * size)):
        name = small[0]
        times = [min(cpu_seconds(program, case[1]) for _ in range(REPEATS))
                 for case in (small, large)]
        sizes = [input_size(case[1]) / MIB for case in (small, large)]
        ratio = times[1] / times[0] if times[0] > 0 else float("nan")
        print(f"{name:<26}{sizes[0]:>6.0f}{times[0]:>8.3f}{sizes[1]:>6.0f}{times[1]:>8.3f}"
              f"{ratio:>8.2f}")


if __name__ == "__main__":
    main()
