#!/usr/bin/env python3
"""How the program's time grows with the length of one answer: runs each kind of long answer
at two sizes, one twice the other, and prints the ratio of the CPU times the program took. A
ratio near 2 is linear time. Each time is the best of a few runs, as a busy machine only ever
adds time. Not a test: the times are those of this machine at this moment.

    python3 bench/inputScaling.py [path/to/vorla] [MiB]
"""
import os
import subprocess
import sys
import threading

BLOCK = 1 << 20
REPEATS = 3


def long_answers(mib):
    """The answers of dialogues with one answer of mib MiB (the unit word twice that) and the
    closing word, each as (name, parts); a part is bytes, or (block, count) for count copies."""
    blanks = b" \t\n\v\f\r"
    return [
        ("word as the unit", [b"unit", (b"w" * BLOCK, 2 * mib), b"\n1\n3\nok\n"]),
        ("integer digits", [b"feet\n", (b"0" * BLOCK, mib), b"2\n3\nok\n"]),
        ("fraction digits", [b"feet\n0.", (b"0" * BLOCK, mib), b"7\n1\nok\n"]),
        ("exponent digits", [b"feet\n1e-", (b"9" * BLOCK, mib), b"\n1\nok\n"]),
        ("blanks before an answer",
         [b"feet\n", (blanks * (BLOCK // len(blanks)), mib), b"1\n3\nok\n"]),
    ]


def feed(pipe, parts):
    try:
        for part in parts:
            block, count = part if isinstance(part, tuple) else (part, 1)
            for _ in range(count):
                pipe.write(block)
        pipe.close()
    except BrokenPipeError:
        pass


def cpu_seconds(program, parts):
    """The CPU time, user and system, of one run on the given answers."""
    vorla = subprocess.Popen([program], stdin=subprocess.PIPE, stdout=subprocess.DEVNULL)
    writer = threading.Thread(target=feed, args=(vorla.stdin, parts), daemon=True)
    writer.start()
    _, status, usage = os.wait4(vorla.pid, 0)
    writer.join()
    if os.waitstatus_to_exitcode(status) != 0:
        raise SystemExit(f"the run ended with status {os.waitstatus_to_exitcode(status)}")
    return usage.ru_utime + usage.ru_stime


def size_mib(parts):
    return sum(len(p[0]) * p[1] if isinstance(p, tuple) else len(p) for p in parts) / BLOCK


def main():
    program = sys.argv[1] if len(sys.argv) > 1 else "build/vorla"
    mib = int(sys.argv[2]) if len(sys.argv) > 2 else 50
    print(f"{'answer':<26}{'MiB':>6}{'CPU s':>8}{'MiB':>6}{'CPU s':>8}{'ratio':>8}")
    for (name, small), (_, large) in zip(long_answers(mib), long_answers(2 * mib)):
        times = [min(cpu_seconds(program, parts) for _ in range(REPEATS))
                 for parts in (small, large)]
        ratio = times[1] / times[0] if times[0] > 0 else float("nan")
        print(f"{name:<26}{size_mib(small):>6.0f}{times[0]:>8.3f}{size_mib(large):>6.0f}"
              f"{times[1]:>8.3f}{ratio:>8.2f}")


if __name__ == "__main__":
    main()
