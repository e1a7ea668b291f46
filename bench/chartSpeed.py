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
system), shown with the least and the greatest ratio of its pairs, which tell how noisy the
machine was. A pair of the start-up case is a batch of runs of each program. Then a long chart
(20,000,000 lines from 1 by default) beside `cat` writing the same bytes from the page cache
into /dev/null, paired the same way, and the peak memory of each program on a short and on a
long chart, read while it waits for its closing word. Not a test: the times are those of this
machine at this moment.

    python3 bench/chartSpeed.py [path/to/vorla] [--against OTHER_VORLA | --commit REV]
                                [--pairs N] [--cat-lines N]

--commit builds vorla as it is at another commit (a tag, a branch, a hash: anything git takes)
in a temporary worktree beside this tree, and times it beside this tree's build in alternation,
as --against does with a build made by hand. Run it against the commit before yours, before any
change to the chart's loop or to the number text lands:

    python3 bench/chartSpeed.py build/vorla --commit main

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
import shutil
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
# The goal for a long chart: vorla / cat writing the same bytes.
CAT_GOAL = 4.0


def answers(low, high):
    return f"feet\n{low}\n{high}\nok\n".encode()


def build_peer(directory):
    source = directory / "chartPeer.c"
    source.write_text(PEER_SOURCE)
    binary = directory / "chartPeer"
    subprocess.run(["cc", "-O2", "-o", str(binary), str(source)], check=True)
    return str(binary)


SOURCE = pathlib.Path(__file__).resolve().parents[1]


def build_commit(revision, directory):
    """vorla as it is at revision, built in a worktree of its own under directory."""
    tree = directory / "other-tree"
    subprocess.run(["git", "-C", str(SOURCE), "worktree", "add", "--detach", "--quiet",
                    str(tree), revision], check=True)
    build = tree / "build"
    quiet = {"stdout": subprocess.DEVNULL, "check": True}
    subprocess.run(["cmake", "-S", str(tree), "-B", str(build), "-DBUILD_TESTING=OFF",
                    "-DCMAKE_BUILD_TYPE=Release"], **quiet)
    # The machine is shared: eight jobs at most.
    subprocess.run(["cmake", "--build", str(build), "--target", "vorla",
                    f"-j{min(8, os.cpu_count() or 1)}"], **quiet)
    return str(build / "vorla")


def remove_worktree(tree):
    subprocess.run(["git", "-C", str(SOURCE), "worktree", "remove", "--force", str(tree)],
                   check=False)


def cpu_seconds(program, answer_file):
    """The CPU time, user and system, of one run with its output discarded. program is a
    program's path, run with answer_file as its input, or a command, given its input itself."""
    command = [program] if isinstance(program, str) else program
    with open(answer_file if isinstance(program, str) else os.devnull, "rb") as stdin:
        child = subprocess.Popen(command, stdin=stdin, stdout=subprocess.DEVNULL)
    _, status, usage = os.wait4(child.pid, 0)
    child.returncode = os.waitstatus_to_exitcode(status)
    if child.returncode != 0:
        raise SystemExit(f"{command[0]} ended with status {child.returncode}")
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


class Pairs:
    """The ratios of the CPU times of two programs, one for each pair, and the CPU times of a
    run of each."""

    def __init__(self, ratios, first_times, second_times):
        self.ratio = statistics.median(ratios)
        self.least, self.greatest = min(ratios), max(ratios)
        self.first = statistics.median(first_times)
        self.second = statistics.median(second_times)

    def row(self, name, against, goal=None):
        shown_goal = f"{goal:>7.2f}" if goal is not None else " " * 7
        return (f"{name:<20}{against:<13}{self.first * 1e3:>10.2f}{self.second * 1e3:>10.2f}"
                f"{self.ratio:>8.3f}{shown_goal}   {self.least:.3f} to {self.greatest:.3f}")


def paired_ratios(first, second, answer_file, runs, pairs):
    """Pairs of batches of runs of first and second."""
    ratios, first_times, second_times = [], [], []
    for pair in range(pairs):
        order = [(first, first_times), (second, second_times)]
        if pair % 2:
            order.reverse()
        batch = {}
        for program, times in order:
            batch[id(program)] = sum(cpu_seconds(program, answer_file) for _ in range(runs))
            times.append(batch[id(program)] / runs)
        ratios.append(batch[id(first)] / batch[id(second)])
    return Pairs(ratios, first_times, second_times)


def chart_beside_cat(vorla, directory, lines, pairs):
    """The ratio of vorla's CPU time on a chart of lines lines to that of cat writing the same
    bytes from the page cache into /dev/null, and the two times. The chart is written to a
    file once, its length bounded by the lines asked for, where the disk has room for it."""
    answer_file = directory / "long-answers"
    answer_file.write_bytes(answers(1, lines))
    chart = directory / "long-chart"
    # A line of such a chart takes at most 100 bytes.
    if shutil.disk_usage(directory).free < 2 * 100 * lines:
        print(f"no room in {directory} for a chart of {lines} lines; left out")
        return None
    with open(answer_file, "rb") as stdin, open(chart, "wb") as out:
        subprocess.run([vorla], stdin=stdin, stdout=out, check=True)
    size = chart.stat().st_size
    cat = ["cat", str(chart)]
    cpu_seconds(cat, answer_file)  # into the page cache
    timed = paired_ratios(vorla, cat, answer_file, 1, pairs)
    chart.unlink()
    return timed, size


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("vorla", nargs="?", default="build/vorla")
    other = parser.add_mutually_exclusive_group()
    other.add_argument("--against", metavar="OTHER_VORLA",
                       help="another build of vorla, timed beside the first")
    other.add_argument("--commit", metavar="REV",
                       help="build vorla at another commit and time it beside the first")
    parser.add_argument("--pairs", type=int, default=11, help="pairs of runs of each case")
    parser.add_argument("--cat-lines", type=int, default=20_000_000,
                        help="lines of the chart timed beside cat (0: leave it out)")
    args = parser.parse_args()

    with tempfile.TemporaryDirectory() as work:
        directory = pathlib.Path(work)
        try:
            run(args, directory)
        finally:
            if (directory / "other-tree").exists():
                remove_worktree(directory / "other-tree")


def run(args, directory):
    vorla = os.path.abspath(args.vorla)
    others = [("printf peer", build_peer(directory))]
    if args.against:
        others.append(("other vorla", os.path.abspath(args.against)))
    if args.commit:
        others.append((args.commit[:12], build_commit(args.commit, directory)))

    print(f"CPU: {cpu_model()}; {args.pairs} pairs of runs a case; CPU times and ratios, medians")
    print(f"{'case':<20}{'against':<13}{'vorla ms':>10}{'other ms':>10}{'ratio':>8}"
          f"{'goal':>7}   ratios of the pairs")
    for name, low, high, runs, goal in CASES:
        answer_file = directory / "answers"
        answer_file.write_bytes(answers(low, high))
        for other_name, other in others:
            peer = other_name == "printf peer"
            if not peer and output_digest(vorla, answer_file) != output_digest(other, answer_file):
                print(f"{name}: the two vorla builds write DIFFERENT output")
            timed = paired_ratios(vorla, other, answer_file, runs, args.pairs)
            print(timed.row(name, other_name, goal if peer else None))

    if args.cat_lines > 0:
        beside_cat = chart_beside_cat(vorla, directory, args.cat_lines, args.pairs)
        if beside_cat:
            timed, size = beside_cat
            print(timed.row(f"{args.cat_lines:,} lines", "cat", CAT_GOAL) + f"   ({size:,} bytes)")

    sizes = (10_000, 2_000_000)
    print(f"peak memory (VmHWM, KiB) {'':<3}" + "".join(f"{n:>10}" for n in sizes))
    for name, program in [("vorla", vorla)] + others:
        print(f"{name:<28}" + "".join(f"{peak_memory_kib(program, n):>10}" for n in sizes))


if __name__ == "__main__":
    sys.exit(main())
