#!/usr/bin/env python3
"""How fast the program writes a long chart, beside a plain C program that writes the same
chart with one printf a line (its numbers in %.7g, close enough for a speed peer), and, with
--against, beside another build of vorla. Each program answers feet, 1 and the high end (by
default 2000000) from a file, with its output going to /dev/null; the runs alternate between
the programs, and each program's time is its fastest CPU time (user and system) over the
repetitions, as a busy machine only ever adds time. Then the peak memory of each program on a
short and on a long chart, read while it waits for its closing word. Not a test: the times are
those of this machine at this moment.

    python3 bench/chartSpeed.py [path/to/vorla] [--against OTHER_VORLA] [--lines N] [--repeats R]

To compare with the long-double version (commit 5084c69), build that one beside this one:

    git worktree add /tmp/vorla-long-double 5084c69
    cmake -S /tmp/vorla-long-double -B /tmp/vorla-long-double/build -DBUILD_TESTING=OFF
    cmake --build /tmp/vorla-long-double/build --target vorla
    python3 bench/chartSpeed.py build/vorla --against /tmp/vorla-long-double/build/vorla
"""
import argparse
import hashlib
import os
import pathlib
import statistics
import subprocess
import sys
import tempfile

EXIT_PROMPT = b"Press any key followed by [Enter] to exit"

PEER_SOURCE = r"""
#include <stdio.h>

int main(void) {
  const double Vorla = 5555.55;
  char unit[20], ok[20];
  double low, high;
  printf("This program will create an easy to read conversion chart \n"
         "from any type of unit to Vorla-units.\n"
         "What kind of unit would you like to convert?\n");
  fflush(stdout);
  if (scanf("%19s", unit) != 1) return 0;
  printf("What is the low range of %s that you would like to convert?\n", unit);
  fflush(stdout);
  if (scanf("%lf", &low) != 1) return 0;
  printf("What is the high range?\n");
  fflush(stdout);
  if (scanf("%lf", &high) != 1) return 0;
  if (low > high) {
    printf("The high end has to be higher than the low end, stupid!\n");
  } else {
    for (double value = low; value <= high; value += 1) {
      printf("%.7g%s = %.7g%s-%s!\n", value, unit, value * Vorla, "Vorla", unit);
      if (value + 1 == value) break;
    }
    printf("I hope this makes the transition to Vorlas a little easier for you.\n");
  }
  printf("Press any key followed by [Enter] to exit");
  fflush(stdout);
  if (scanf("%19s", ok) != 1) return 0;
  return 0;
}
"""


def answers(lines):
    return f"feet\n1\n{lines}\nok\n".encode()


def build_peer(directory):
    source = directory / "chartPeer.c"
    source.write_text(PEER_SOURCE)
    binary = directory / "chartPeer"
    subprocess.run(["cc", "-O2", "-o", str(binary), str(source)], check=True)
    return str(binary)


def cpu_seconds(program, answer_file):
    """The CPU time, user and system, of one run with its output discarded."""
    with open(answer_file, "rb") as stdin:
        child = subprocess.Popen([program], stdin=stdin, stdout=subprocess.DEVNULL)
    _, status, usage = os.wait4(child.pid, 0)
    child.returncode = os.waitstatus_to_exitcode(status)
    if child.returncode != 0:
        raise SystemExit(f"{program} ended with status {child.returncode}")
    return usage.ru_utime + usage.ru_stime


def output_digest(program, answer_file):
    """The SHA-256 of everything one run writes."""
    digest = hashlib.sha256()
    with open(answer_file, "rb") as stdin:
        child = subprocess.Popen([program], stdin=stdin, stdout=subprocess.PIPE)
    for chunk in iter(lambda: child.stdout.read(1 << 20), b""):
        digest.update(chunk)
    child.stdout.close()
    if child.wait() != 0:
        raise SystemExit(f"{program} ended with status {child.returncode}")
    return digest.hexdigest()


def peak_memory_kib(program, lines):
    """VmHWM of a run, read while the program waits for its closing word. (The peak that wait4
    reports includes the memory of this script, which the child started out as.)"""
    child = subprocess.Popen([program], stdin=subprocess.PIPE, stdout=subprocess.PIPE)
    child.stdin.write(answers(lines).rsplit(b"ok", 1)[0])
    child.stdin.flush()
    tail = b""
    while not tail.endswith(EXIT_PROMPT):
        chunk = os.read(child.stdout.fileno(), 1 << 16)
        if not chunk:
            raise SystemExit(f"{program} ended before its closing prompt")
        tail = (tail + chunk)[-len(EXIT_PROMPT):]
    with open(f"/proc/{child.pid}/status") as status:
        peak = next(int(line.split()[1]) for line in status if line.startswith("VmHWM:"))
    child.stdin.write(b"ok\n")
    child.stdin.close()
    child.stdout.read()
    child.stdout.close()
    if child.wait() != 0:
        raise SystemExit(f"{program} ended with status {child.returncode}")
    return peak


def cpu_model():
    try:
        with open("/proc/cpuinfo") as info:
            return next(line.split(":", 1)[1].strip() for line in info
                        if line.startswith("model name"))
    except (OSError, StopIteration):
        return "unknown"


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("vorla", nargs="?", default="build/vorla")
    parser.add_argument("--against", metavar="OTHER_VORLA",
                        help="another build of vorla, timed beside the first")
    parser.add_argument("--lines", type=int, default=2_000_000, help="the chart's high end")
    parser.add_argument("--repeats", type=int, default=5, help="runs of each program")
    args = parser.parse_args()

    with tempfile.TemporaryDirectory() as work:
        directory = pathlib.Path(work)
        programs = {"vorla": os.path.abspath(args.vorla)}
        if args.against:
            programs["other vorla"] = os.path.abspath(args.against)
        programs["printf peer"] = build_peer(directory)
        answer_file = directory / "answers"
        answer_file.write_bytes(answers(args.lines))

        if args.against:
            same = (output_digest(programs["vorla"], answer_file) ==
                    output_digest(programs["other vorla"], answer_file))
            print(f"the two vorla builds write {'the same' if same else 'DIFFERENT'} output")

        times = {name: [] for name in programs}
        for _ in range(args.repeats):
            for name, program in programs.items():
                times[name].append(cpu_seconds(program, answer_file))

        print(f"CPU: {cpu_model()}; chart of {args.lines} lines, {args.repeats} runs each")
        print(f"{'program':<14}{'best s':>9}{'median s':>10}{'ns/line':>9}")
        best = {}
        for name, runs in times.items():
            best[name] = min(runs)
            print(f"{name:<14}{best[name]:>9.3f}{statistics.median(runs):>10.3f}"
                  f"{best[name] / args.lines * 1e9:>9.1f}")
        names = list(programs)
        for first in range(len(names)):
            for second in range(first + 1, len(names)):
                a, b = names[first], names[second]
                print(f"ratio {a} / {b}: {best[a] / best[b]:.2f}")

        sizes = (10_000, 2_000_000)
        print(f"peak memory (VmHWM, KiB) {'':<3}" + "".join(f"{n:>10}" for n in sizes))
        for name, program in programs.items():
            print(f"{name:<28}" + "".join(f"{peak_memory_kib(program, n):>10}" for n in sizes))


if __name__ == "__main__":
    sys.exit(main())
