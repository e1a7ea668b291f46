#!/usr/bin/env python3
"""How vorla-window's memory grows with the length of the chart it keeps. The window runs the
charts of 1 to 3 (the worked example), to 100,000 and to 1,000,000 on a private X display; once
each chart is on the screen, this prints the window process's resident memory (VmRSS and its
peak, VmHWM), the disk space of the terminal's scrollback files, and the ratios of the memory
to the short chart's. Then it scrolls back to the top, to show that the first line is still
kept. Not a test: it takes a while, and the figures are this machine's.

    python3 bench/windowScrollback.py build/vorla-window [--lines 100000 1000000]

It needs what the window tests need (see tests/window/xdesktop.py)."""
import argparse
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests",
                                "window"))
from xdesktop import Desktop, Window  # noqa: E402

# A chart of a million lines takes a while to go through the terminal.
CHART_DEADLINE = 900


def memory(pid):
    """VmRSS and VmHWM of a process, in KiB."""
    with open(f"/proc/{pid}/status") as status:
        fields = dict(line.split(":", 1) for line in status)
    return int(fields["VmRSS"].split()[0]), int(fields["VmHWM"].split()[0])


def scrollback_files(pid):
    """The disk space in KiB of the files the process keeps open but has removed: the
    terminal's scrollback."""
    total = 0
    folder = f"/proc/{pid}/fd"
    for fd in os.listdir(folder):
        try:
            if os.readlink(os.path.join(folder, fd)).endswith(" (deleted)"):
                total += os.stat(os.path.join(folder, fd)).st_blocks * 512
        except OSError:
            pass
    return total // 1024


def measure(desktop, program, high):
    window = Window(desktop, program)
    try:
        window.expect_on_screen("What kind of unit")
        window.type(f"feet\n1\n{high}\n")
        window.expect_on_screen(f"\n{high}feet = ", deadline=CHART_DEADLINE)
        window.expect_on_screen("Vorla-feet!\nI hope this makes")
        rss, peak = memory(window.process.pid)
        disk = scrollback_files(window.process.pid)
        window.key("shift+Home")
        top = window.expect_on_screen("1feet = 5555.55Vorla-feet!")
        kept = top.startswith("This program will create")
        window.send_close_button()
        window.wait_exit()
        return rss, peak, disk, kept
    finally:
        window.close()


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("program", help="the vorla-window to measure")
    parser.add_argument("--lines", type=int, nargs="+", default=[100_000, 1_000_000],
                        help="the lengths of the long charts")
    arguments = parser.parse_args()

    program = os.path.abspath(arguments.program)
    desktop = Desktop()
    try:
        # The first GTK program on a new X display probes its OpenGL visuals, loading the
        # graphics libraries, and leaves the answer on the display for the programs after it;
        # a first chart that is not counted keeps that out of the figures.
        measure(desktop, program, 3)
        rows = [(high, *measure(desktop, program, high)) for high in [3] + arguments.lines]
    finally:
        desktop.close()

    short_rss, short_peak = rows[0][1], rows[0][2]
    print(f"{'lines':>9} {'VmRSS KiB':>10} {'VmHWM KiB':>10} {'RSS ratio':>9} "
          f"{'HWM ratio':>9} {'scrollback KiB':>14}  first line kept")
    for high, rss, peak, disk, kept in rows:
        print(f"{high:>9} {rss:>10} {peak:>10} {rss / short_rss:>9.3f} {peak / short_peak:>9.3f} "
              f"{disk:>14}  {'yes' if kept else 'NO'}")


if __name__ == "__main__":
    main()
