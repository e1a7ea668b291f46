"""One version everywhere: the version and release date that CMake holds are what --version
says, what the manual pages, the desktop entry and the AppStream metainfo carry, and what the
Debian changelog's latest entry names.

    versionTest.py --version V --date YYYY-MM-DD --changelog FILE [--page FILE]...
        [--desktop-entry FILE] [--metainfo FILE] [--window-program FILE] -- VORLA_COMMAND...
"""
import argparse
import datetime
import email.utils
import re
import shlex
import subprocess
import sys
import unittest
import xml.etree.ElementTree as ElementTree

PATIENCE = 60


def take_arguments():
    parser = argparse.ArgumentParser()
    parser.add_argument("--version", required=True)
    parser.add_argument("--date", required=True)
    parser.add_argument("--changelog", required=True)
    parser.add_argument("--page", action="append", default=[])
    parser.add_argument("--desktop-entry")
    parser.add_argument("--metainfo")
    parser.add_argument("--window-program")
    end = sys.argv.index("--")
    arguments = parser.parse_args(sys.argv[1:end])
    arguments.program = sys.argv[end + 1:]
    del sys.argv[1:]
    return arguments


ARGUMENTS = take_arguments()
VERSION = ARGUMENTS.version
DATE = datetime.date.fromisoformat(ARGUMENTS.date)


def read(path):
    with open(path, encoding="utf-8") as file:
        return file.read()


class VersionTest(unittest.TestCase):
    def test_version_option(self):
        programs = [(ARGUMENTS.program, "vorla")]
        if ARGUMENTS.window_program:
            programs.append(([ARGUMENTS.window_program], "vorla-window"))
        for command, name in programs:
            with self.subTest(name):
                shown = subprocess.run(command + ["--version"], capture_output=True,
                                       stdin=subprocess.DEVNULL, timeout=PATIENCE)
                self.assertEqual(shown.stdout.split(b"\n")[0], f"{name} {VERSION}".encode())

    def test_manual_pages(self):
        self.assertTrue(ARGUMENTS.page, "no manual page to check")
        for page in ARGUMENTS.page:
            with self.subTest(page):
                header = next(line for line in read(page).splitlines()
                              if line.startswith(".TH "))
                _, _, _, date, source, _ = shlex.split(header)
                self.assertEqual((date, source), (DATE.isoformat(), f"vorla {VERSION}"))

    def test_changelog_latest_entry(self):
        lines = read(ARGUMENTS.changelog).splitlines()
        self.assertRegex(lines[0], r"^vorla \(" + re.escape(VERSION) + r"\) ")
        # The entry ends in its trailer line: " -- name <address>  date".
        trailer = next(line for line in lines if line.startswith(" -- "))
        when = email.utils.parsedate_to_datetime(trailer.split("  ", 1)[1])
        self.assertEqual(when.date(), DATE)

    def test_desktop_files(self):
        if not ARGUMENTS.desktop_entry:
            self.skipTest("vorla-window is not built")
        entry = dict(line.split("=", 1) for line in read(ARGUMENTS.desktop_entry).splitlines()
                     if "=" in line)
        self.assertEqual(entry["X-Vorla-Version"], VERSION)
        releases = ElementTree.parse(ARGUMENTS.metainfo).getroot().find("releases")
        latest = releases.find("release")
        self.assertEqual((latest.get("version"), latest.get("date")), (VERSION, DATE.isoformat()))


if __name__ == "__main__":
    unittest.main()
