"""The installer for Windows, vorla-<version>-win64.msi as the build makes it, installed and
removed under wine with msiexec, quietly, as an administrator deploys it: the program, its texts
and its manual in Program Files\\Vorla, the Start-menu shortcut, the entry among the installed
programs, a newer version replacing an older one, an older one refused over a newer one, and
nothing left once it is removed.

    windowsInstallerTest.py WINDOWS_BUILD_DIRECTORY EMULATOR [ARGUMENTS...] WINE_PREFIX

The older version is built here, from the build's own installer source with an older version
number, by wixl (Debian: wixl)."""
import getpass
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))),
                                "program"))
from programRun import EXIT_PROMPT, PATIENCE, chart, questions  # noqa: E402

BUILD = os.path.abspath(sys.argv.pop(1))
EMULATOR = sys.argv[1:]
del sys.argv[1:]
PREFIX = EMULATOR[-1]
SOURCE = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

with open(os.path.join(SOURCE, "CMakeLists.txt")) as lists:
    VERSION = re.search(r"^project\(vorla VERSION ([0-9.]+) ", lists.read(), re.M).group(1)
OLDER_VERSION = "0.9.0"
INSTALLER = os.path.join(BUILD, f"vorla-{VERSION}-win64.msi")
STAGED = os.path.join(BUILD, "installer")

FOLDER = os.path.join(PREFIX, "drive_c", "Program Files", "Vorla")
INSTALLED = ["LICENSE.txt", "README-Windows.txt", "vorla.exe", "vorla.html"]
UNINSTALL = r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall"
# Shortcuts make wine write desktop entries for the host's menus, which a test must not.
ENVIRONMENT = dict(os.environ, WINEDLLOVERRIDES="winemenubuilder.exe=d")


def windows_path(path):
    """A path of this machine as Windows programs under wine name it: the root is drive Z:."""
    return "Z:" + os.path.abspath(path).replace("/", "\\")


def wine(*command, answers=b""):
    return subprocess.run(EMULATOR + list(command), input=answers, capture_output=True,
                          timeout=PATIENCE * 3, env=ENVIRONMENT)


def msiexec(action, package):
    return wine("msiexec", action, windows_path(package), "/qn").returncode


def installed_versions():
    """The versions of Vorla among the installed programs, as the entries' keys give them."""
    listed = wine("reg", "query", UNINSTALL, "/s").stdout.decode("utf-8", "replace")
    versions = []
    for entry in re.split(r"\r?\n(?=HKEY_)", listed):
        if re.search(r"^\s+DisplayName\s+REG_SZ\s+Vorla\s*$", entry, re.M):
            versions.append(re.search(r"^\s+DisplayVersion\s+REG_SZ\s+(\S+)", entry, re.M)
                            .group(1))
    return sorted(versions)


def shortcuts():
    """The Start-menu shortcuts named Vorla: for every user, or, where wine puts them, the
    user's own."""
    folders = [os.path.join(PREFIX, "drive_c", "ProgramData"),
               os.path.join(PREFIX, "drive_c", "users", getpass.getuser(),
                            "AppData", "Roaming")]
    found = []
    for folder in folders:
        shortcut = os.path.join(folder, "Microsoft", "Windows", "Start Menu", "Programs",
                                "Vorla.lnk")
        if os.path.exists(shortcut):
            found.append(shortcut)
    return found


class WindowsInstallerTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        # The same installer with an older version, built as the build builds it.
        cls.scratch = tempfile.mkdtemp()
        staged = os.path.join(cls.scratch, "installer")
        shutil.copytree(STAGED, staged)
        with open(os.path.join(staged, "vorla.wxs")) as source:
            text = source.read()
        older_source = text.replace(f'Version="{VERSION}"', f'Version="{OLDER_VERSION}"')
        assert older_source != text
        with open(os.path.join(staged, "vorla.wxs"), "w") as source:
            source.write(older_source)
        cls.older = os.path.join(cls.scratch, f"vorla-{OLDER_VERSION}-win64.msi")
        subprocess.run(["wixl", "--arch", "x64", "--output", cls.older, "vorla.wxs"],
                       cwd=staged, check=True, capture_output=True)
        # Whatever an earlier run left installed goes first.
        msiexec("/x", INSTALLER)
        msiexec("/x", cls.older)

    @classmethod
    def tearDownClass(cls):
        msiexec("/x", INSTALLER)
        msiexec("/x", cls.older)
        shutil.rmtree(cls.scratch)

    def test_installed_upgraded_and_removed(self):
        self.assertEqual(installed_versions(), [])
        self.assertEqual(msiexec("/i", self.older), 0)
        self.assertEqual(installed_versions(), [OLDER_VERSION])

        # The newer version replaces the older.
        self.assertEqual(msiexec("/i", INSTALLER), 0)
        self.assertEqual(installed_versions(), [VERSION])
        self.assertEqual(sorted(os.listdir(FOLDER)), INSTALLED)
        run = wine(r"C:\Program Files\Vorla\vorla.exe", answers=b"feet\n1\n3\nok\n")
        feet = chart(b"feet", [(b"1", b"5555.55"), (b"2", b"11111.1"), (b"3", b"16666.65")])
        self.assertEqual((run.stdout, run.stderr, run.returncode),
                         (questions(b"feet") + feet + EXIT_PROMPT, b"", 0))
        with open(os.path.join(FOLDER, "README-Windows.txt"), "rb") as readme:
            self.assertEqual(readme.readline(), f"vorla {VERSION} for 64-bit Windows\r\n".encode())
        with open(os.path.join(FOLDER, "vorla.html"), "rb") as manual:
            self.assertIn(b"<title>VORLA(1)</title>", manual.read())

        # One shortcut, to the installed program.
        found = shortcuts()
        self.assertEqual(len(found), 1, found)
        with open(found[0], "rb") as shortcut:
            target = shortcut.read()
        self.assertIn(b"C:\\Program Files\\Vorla\\vorla.exe", target)

        # An older version is refused over a newer one, which stays.
        self.assertNotEqual(msiexec("/i", self.older), 0)
        self.assertEqual(installed_versions(), [VERSION])

        # Removed, it leaves nothing: no folder, no shortcut, no entry, no cached installer.
        self.assertEqual(msiexec("/x", INSTALLER), 0)
        self.assertEqual(installed_versions(), [])
        self.assertFalse(os.path.exists(FOLDER))
        self.assertEqual(shortcuts(), [])
        cache = os.path.join(PREFIX, "drive_c", "windows", "Installer")
        self.assertEqual(os.listdir(cache) if os.path.exists(cache) else [], [])


if __name__ == "__main__":
    unittest.main()
