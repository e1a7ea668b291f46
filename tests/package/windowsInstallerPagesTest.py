"""The installer for Windows, vorla-<version>-win64.msi as the build makes it, double-clicked
on a Windows desktop under wine (wineDesktop.py: Xvfb, and the wine prefix of the program's
desktop tests, beside the emulator's, which they take in turn), its pages read back and answered with the keyboard, as a person goes through
them: the first, which says what it installs and asks for whom (every user, or only the one
installing); the last, which says that vorla is installed, how to start it and where; where it
is installed already, the one that repairs or removes it, whose last page then says it is
removed; and before it cancels, the question, then the page that says so.

    windowsInstallerPagesTest.py CONSOLE_WINDOW INSTALLER EMULATOR [ARGUMENTS...] WINE_PREFIX

CONSOLE_WINDOW reads the texts of the installer's window (tests/program/consoleWindow.cpp).
Needs Xvfb, xdotool and Python's Xlib (Debian: xvfb xdotool python3-xlib)."""
import getpass
import os
import re
import subprocess
import sys
import unittest

TESTS = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(TESTS, "program"))
sys.path.insert(0, os.path.join(TESTS, "window"))
from wineDesktop import WineDesktop  # noqa: E402
from xdesktop import DEADLINE, wait_for  # noqa: E402

CONSOLE_WINDOW = sys.argv.pop(1)
INSTALLER = sys.argv.pop(1)
# The emulator's launcher and wine, with the desktop tests' prefix, made once for both.
WINE = sys.argv[1:-1] + [sys.argv[-1] + "-desktop"]
del sys.argv[1:]
PREFIX = WINE[-1]
with open(os.path.join(os.path.dirname(TESTS), "CMakeLists.txt")) as lists:
    VERSION = re.search(r"^project\(vorla VERSION ([0-9.]+) ", lists.read(), re.M).group(1)

SETUP = "Vorla Setup"
INSTALLED = ["LICENSE.txt", "README-Windows.txt", "vorla.exe", "vorla.html"]
# Msiexec's status for a setup that the user cancelled (ERROR_INSTALL_USEREXIT), as wine hands
# it on: its low byte.
CANCELLED = 1602 % 256


def windows_path(path):
    """A path of this machine as Windows programs under wine name it: the root is drive Z:."""
    return "Z:" + os.path.abspath(path).replace("/", "\\")


class WindowsInstallerPagesTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.desktop = WineDesktop(WINE)

    @classmethod
    def tearDownClass(cls):
        cls.desktop.close()

    def setup(self, *arguments):
        """The installer, double-clicked: msiexec with its pages."""
        return subprocess.Popen(WINE + ["msiexec", "/i", windows_path(INSTALLER), *arguments],
                                env=self.desktop.environment, stdin=subprocess.DEVNULL,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def page(self):
        """The texts that the installer's window shows, a line each."""
        return self.desktop.wine(CONSOLE_WINDOW, "texts", SETUP).stdout.decode()

    def expect_page(self, title):
        return wait_for(lambda: title in self.page() and self.page(),
                        f"the page {title!r}, not {self.page()!r}")

    def press(self, *keys):
        """Keys pressed in the installer's window, where a person reads its page."""
        window = wait_for(lambda: subprocess.run(
            ["xdotool", "search", "--name", f"^{SETUP}$"], env=self.desktop.environment,
            capture_output=True, text=True).stdout.split(), "the installer's window")[-1]
        subprocess.run(["xdotool", "windowfocus", "--sync", window],
                       env=self.desktop.environment, check=True, timeout=DEADLINE)
        subprocess.run(["xdotool", "key", "--delay", "100", *keys],
                       env=self.desktop.environment, check=True, timeout=DEADLINE)

    def test_the_installer_shows_what_it_does(self):
        drive = os.path.join(PREFIX, "drive_c")
        user = getpass.getuser()
        # For everyone, as the first page has it, and only for the user, as Alt+M chooses; the
        # latter removed through the pages again.
        cases = [("for everyone", [], "C:\\Program Files\\Vorla\\",
                  os.path.join(drive, "Program Files", "Vorla")),
                 ("only for me", ["alt+m"],
                  f"C:\\users\\{user}\\AppData\\Local\\Programs\\Vorla\\",
                  os.path.join(drive, "users", user, "AppData", "Local", "Programs", "Vorla"))]
        for name, choice, folder, files in cases:
            with self.subTest(name):
                setup = self.setup()
                try:
                    first = self.expect_page(f"Welcome to Vorla {VERSION}")
                    for words in ("&Everyone who uses this computer", "Only for &me", "&Install",
                                  "adds that folder to the PATH"):
                        self.assertIn(words, first)
                    self.press(*choice, "Return")
                    last = self.expect_page("Vorla is installed")
                    for words in ("choose Vorla in the Start menu", "type vorla",
                                  f"README-Windows.txt are in {folder}"):
                        self.assertIn(words, last)
                    self.press("Return")
                    self.assertEqual(setup.wait(DEADLINE), 0)
                    self.assertEqual(sorted(os.listdir(files)), INSTALLED)
                    if not choice:
                        continue

                    # Opened again, it offers to repair or to remove it; removed, it says so.
                    setup = self.setup()
                    self.expect_page(f"Vorla {VERSION} is installed")
                    self.press("alt+r")
                    self.expect_page("Vorla is removed")
                    self.press("Return")
                    self.assertEqual(setup.wait(DEADLINE), 0)
                    self.assertFalse(os.path.exists(files))
                finally:
                    setup.kill()
                    if os.path.exists(files):
                        self.desktop.wine("msiexec", "/x", windows_path(INSTALLER), "/qn")

        # Cancelled, it asks first, then says that nothing was changed.
        setup = self.setup()
        try:
            self.expect_page(f"Welcome to Vorla {VERSION}")
            self.press("Escape")
            self.expect_page("Do you want to cancel the setup of Vorla?")
            self.press("alt+y")
            self.expect_page("Setup was cancelled")
            self.press("Return")
            self.assertEqual(setup.wait(DEADLINE), CANCELLED)
            self.assertFalse(os.path.exists(cases[0][3]))
        finally:
            setup.kill()


if __name__ == "__main__":
    unittest.main()
