#!/usr/bin/env python3
"""How fast the Windows build writes a chart to a console window, beside `type` of the same
chart in the same window: wine's console windows on a private X display (Xvfb). vorla.exe takes
its answers (feet, 1 to LINES, ok) from a file and writes the chart to the window; `type` writes
the file of the bytes vorla.exe wrote for the same answers, its own output. Each run opens one
console window and runs `cmd /c type chart.txt` and `cmd /c vorla.exe < answers.txt` in it in
turn (and, with --against, another vorla.exe), timed from start to end, each in its own cmd;
the figures are the medians over the runs, the ratio the median of the runs' ratios. Not a
test: the times are those of this machine at this moment.

    python3 bench/windowsConsoleSpeed.py WINDOWS_BUILD_DIRECTORY [--lines N] [--runs N]
        [--against OTHER_VORLA_EXE]

The build's tests must be built (tests/consoleWindow.exe opens the window and times the
commands). wine runs in a prefix of the benchmark's own in the build directory, made on first
use. Needs wine and Xvfb."""
import argparse
import os
import pathlib
import shutil
import statistics
import subprocess
import sys
import tempfile

SOURCE = pathlib.Path(__file__).resolve().parents[1]
sys.path.insert(0, str(SOURCE / "tests" / "window"))
from xdesktop import read_line  # noqa: E402

LAUNCHER = SOURCE / "cmake" / "scripts" / "runUnderWine.sh"


def windows_path(path):
    """A path of this machine as Windows programs under wine name it: the root is drive Z:."""
    return "Z:" + os.path.abspath(path).replace("/", "\\")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("build")
    parser.add_argument("--lines", type=int, default=100_000)
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--against", help="another vorla.exe, timed the same way")
    args = parser.parse_args()
    build = pathlib.Path(args.build).resolve()
    helper = build / "tests" / "consoleWindow.exe"
    wine = [str(LAUNCHER), shutil.which("wine"), str(build / "wine-bench")]
    programs = [("vorla", build / "vorla.exe")]
    if args.against:
        programs.append(("other", pathlib.Path(args.against).resolve()))

    read, write = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24",
                             "-nolisten", "tcp"], pass_fds=[write], stdin=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)
    os.close(write)
    environment = dict(os.environ, DISPLAY=":" + read_line(read, "display number from Xvfb"),
                       WINEDLLOVERRIDES="winemenubuilder.exe=d")
    os.close(read)
    scratch = pathlib.Path(tempfile.mkdtemp())
    try:
        subprocess.run(wine + ["--start-server"], env=environment, check=True)
        answers = scratch / "answers.txt"
        answers.write_bytes(f"feet\n1\n{args.lines}\nok\n".encode())
        chart = scratch / "chart.txt"
        with open(answers, "rb") as given, open(chart, "wb") as written:
            subprocess.run(wine + [str(build / "vorla.exe")], stdin=given, stdout=written,
                           env=environment, check=True)
        print(f"a chart of {args.lines} lines, {chart.stat().st_size} bytes, {args.runs} runs")
        commands = [f'cmd /c type "{windows_path(chart)}"']
        commands += [f'cmd /c ""{windows_path(path)}" < "{windows_path(answers)}""'
                     for _, path in programs]
        times = {name: [] for name in ["type"] + [name for name, _ in programs]}
        for _ in range(args.runs):
            run = subprocess.run(wine + [str(helper), "time"] + commands, env=environment,
                                 stdin=subprocess.DEVNULL, capture_output=True, check=True)
            for name, seconds in zip(times, run.stdout.split()):
                times[name].append(float(seconds))
        print(f"{'command':10} {'seconds':>8} {'ratio to type':>14}")
        for name, seconds in times.items():
            ratio = statistics.median(s / t for s, t in zip(seconds, times["type"]))
            print(f"{name:10} {statistics.median(seconds):8.3f} {ratio:14.3f}")
    finally:
        subprocess.run([os.path.join(os.path.dirname(wine[1]), "wineserver"), "-k"],
                       env=dict(environment, WINEPREFIX=wine[2]), stderr=subprocess.DEVNULL)
        xvfb.terminate()
        xvfb.wait()
        shutil.rmtree(scratch)


if __name__ == "__main__":
    sys.exit(main())
