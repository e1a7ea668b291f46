#!/usr/bin/env python3
"""Breaks a copy of the code on purpose, one fault at a time, and runs the whole suite on each:
a fault that no test notices (a survivor) shows a gap in the tests, or a change that makes no
difference to what the program does. Not one of the tests: it builds the program once a fault.

    python3 tests/mutation/runMutants.py [--work DIR] [--jobs N] [--list] [NAME ...]

The copy is a detached git worktree of HEAD, so only committed code is broken. Each fault
replaces one text, found exactly once in its file, by another. NAMEs pick faults whose name
contains them; without them every fault runs."""
import argparse
import os
import pathlib
import shutil
import subprocess
import sys
import time

from mutants import MUTANTS

SOURCE = pathlib.Path(__file__).resolve().parents[2]
# Far above the slowest test, and below the suite's own limit: a fault that makes a test wait
# for ever (for a prompt that never comes, say) fails it in two minutes.
TEST_TIMEOUT = 120


def run(command, cwd, log):
    with open(log, "ab") as out:
        return subprocess.run(command, cwd=cwd, stdout=out, stderr=subprocess.STDOUT).returncode


def build_and_test(tree, build, jobs, log):
    """'killed', 'survived' or 'no build' for the tree as it now is."""
    if run(["cmake", "--build", str(build), f"-j{jobs}"], tree, log) != 0:
        return "no build"
    # Not the checks of the sources (label sources), which any fault fails, the list's own first.
    status = run(["ctest", "--test-dir", str(build), f"-j{jobs}", "--stop-on-failure",
                  "--output-on-failure", "--label-exclude", "^sources$"], tree, log)
    return "survived" if status == 0 else "killed"


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--work", default="/tmp/vorla-mutants")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    parser.add_argument("--list", action="store_true", help="only list the faults")
    parser.add_argument("names", nargs="*")
    args = parser.parse_args()
    chosen = [m for m in MUTANTS if not args.names or any(n in m[0] for n in args.names)]
    if args.list:
        for name, path, _, _ in chosen:
            print(f"{path}: {name}")
        return 0

    work = pathlib.Path(args.work)
    tree, build, logs = work / "tree", work / "build", work / "logs"
    if tree.exists():
        subprocess.run(["git", "-C", str(SOURCE), "worktree", "remove", "--force", str(tree)])
    shutil.rmtree(work, ignore_errors=True)
    logs.mkdir(parents=True)
    subprocess.run(["git", "-C", str(SOURCE), "worktree", "add", "--detach", str(tree), "HEAD"],
                   check=True, stdout=subprocess.DEVNULL)
    try:
        run(["cmake", "-S", str(tree), "-B", str(build), f"-DVORLA_TEST_TIMEOUT={TEST_TIMEOUT}"],
            tree, logs / "configure.log")
        if build_and_test(tree, build, args.jobs, logs / "baseline.log") != "survived":
            print(f"the unbroken code does not pass: see {logs / 'baseline.log'}")
            return 1
        results = []
        for number, (name, path, original, broken) in enumerate(chosen, 1):
            file = tree / path
            text = file.read_text()
            if text.count(original) != 1:
                results.append((name, "not found", 0.0))
                print(f"{number:3} {'not found':10} {name}", flush=True)
                continue
            file.write_text(text.replace(original, broken))
            started = time.monotonic()
            outcome = build_and_test(tree, build, args.jobs, logs / f"{number:03}.log")
            elapsed = time.monotonic() - started
            file.write_text(text)
            results.append((name, outcome, elapsed))
            print(f"{number:3} {outcome:10} {elapsed:6.0f}s {name}", flush=True)
        run(["cmake", "--build", str(build), f"-j{args.jobs}"], tree, logs / "restore.log")
    finally:
        subprocess.run(["git", "-C", str(SOURCE), "worktree", "remove", "--force", str(tree)])
    survivors = [name for name, outcome, _ in results if outcome != "killed"]
    print(f"{len(results)} faults: {len(results) - len(survivors)} killed; not killed: "
          + ("none" if not survivors else ", ".join(survivors)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
