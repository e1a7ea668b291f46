#!/usr/bin/env python3
"""How fast the program writes its charts, beside a plain C program that writes the same
chart with one printf a line (its numbers in %.7g, close enough for a speed peer), and, with
--against, beside another build of vorla. Four cases, each answered from a file with the output
going to /dev/null:

  whole numbers       feet, 1 to 2000000
  fractional low end  feet, 0.123456789 to 2000000
  exponent notation   feet, 100000000 to 102000000
  start-up            feet, 1 to 3 (the worked example), many runs

The runs are paired: each pair runs vorla and the peer one after the other (the order
alternating from pair to pair), so that both meet the machine in the same state, and the
figure of a case is the median over its pairs of the ratio of their CPU times (user and
system). A pair of the start-up case is a batch of runs of each program. Then the peak memory
of each program on a short and on a long chart, read while it waits for its closing word. Not a
test: the times are those of this machine at this moment.

    python3 bench/chartSpeed.py [path/to/vorla] [--against OTHER_VORLA] [--pairs N]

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


# name, low end, high end, runs of each program in one pair, and the goal for vorla / peer.
CASES = [
    ("whole numbers", "1", "2000000", 1, 0.04),
    ("fractional low end", "0.123456789", "2000000", 1, 0.04),
    ("exponent notation", "100000000", "102000000", 1, 0.06),
    ("start-up", "1", "3", 20, 1.2),
]


def answers(low, high):
    return f"feet\n{low}\n{high}\nok\n".encode()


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
    child.stdin.write(answers(1, lines).rsplit(b"ok", 1)[0])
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


def paired_ratios(first, second, answer_file, runs, pairs):
    """The ratios of the CPU times of first and second, one for each pair of batches of runs,
    and the median CPU time of a run of each."""
    ratios, first_times, second_times = [], [], []
    for pair in range(pairs):
        order = [(first, first_times), (second, second_times)]
        if pair % 2:
            order.reverse()
        batch = {}
        for program, times in order:
            batch[program] = sum(cpu_seconds(program, answer_file) for _ in range(runs))
            times.append(batch[program] / runs)
        ratios.append(batch[first] / batch[second])
    return (statistics.median(ratios), statistics.median(first_times),
            statistics.median(second_times))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("vorla", nargs="?", default="build/vorla")
    parser.add_argument("--against", metavar="OTHER_VORLA",
                        help="another build of vorla, timed beside the first")
    parser.add_argument("--pairs", type=int, default=11, help="pairs of runs of each case")
    args = parser.parse_args()

    with tempfile.TemporaryDirectory() as work:
        directory = pathlib.Path(work)
        vorla = os.path.abspath(args.vorla)
        peer = build_peer(directory)
        others = [("printf peer", peer)]
        if args.against:
            others.append(("other vorla", os.path.abspath(args.against)))

        print(f"CPU: {cpu_model()}; {args.pairs} pairs of runs a case; CPU times, medians")
        print(f"{'case':<20}{'against':<13}{'vorla ms':>10}{'other ms':>10}{'ratio':>8}"
              f"{'goal':>7}")
        for name, low, high, runs, goal in CASES:
            answer_file = directory / "answers"
            answer_file.write_bytes(answers(low, high))
            for other_name, other in others:
                if other_name == "other vorla":
                    same = output_digest(vorla, answer_file) == output_digest(other, answer_file)
                    if not same:
                        print(f"{name}: the two vorla builds write DIFFERENT output")
                ratio, mine, theirs = paired_ratios(vorla, other, answer_file, runs, args.pairs)
                shown_goal = f"{goal:>7.2f}" if other_name == "printf peer" else ""
                print(f"{name:<20}{other_name:<13}{mine * 1e3:>10.2f}{theirs * 1e3:>10.2f}"
                      f"{ratio:>8.3f}{shown_goal}")

        sizes = (10_000, 2_000_000)
        print(f"peak memory (VmHWM, KiB) {'':<3}" + "".join(f"{n:>10}" for n in sizes))
        for name, program in [("vorla", vorla)] + others:
            print(f"{name:<28}" + "".join(f"{peak_memory_kib(program, n):>10}" for n in sizes))


if __name__ == "__main__":
    sys.exit(main())
