"""The installer for Windows, vorla-<version>-win64.msi as the build makes it, installed and
removed under wine with msiexec, quietly, as an administrator deploys it: the program, its texts
and its manual (in Windows' words) in Program Files\\Vorla, the folder on the machine's PATH,
the Start-menu shortcut, the entry among the installed programs with its icon and folder, a
newer version replacing an older one, a rebuild of the same version replacing the first build,
an older one refused over a newer one, and nothing left once it is removed. Installed for the
user alone (MSIINSTALLPERUSER=1), as one without an administrator's rights installs it, it goes
into the user's own folders and PATH instead, and leaves nothing either.

    windowsInstallerTest.py WINDOWS_BUILD_DIRECTORY EMULATOR [ARGUMENTS...] WINE_PREFIX

The older version and the rebuild are built here, from the build's own installer sources (the
older with an older version number), as the build builds them: by wixl and msibuild (Debian:
wixl msitools)."""
import getpass
import html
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
USER = getpass.getuser()
USERS_FOLDER = os.path.join(PREFIX, "drive_c", "users", USER, "AppData", "Local", "Programs",
                            "Vorla")
USERS_INSTALLED_FOLDER = f"C:\\users\\{USER}\\AppData\\Local\\Programs\\Vorla\\"
USER_ENVIRONMENT_KEY = r"HKCU\Environment"
INSTALLED = ["LICENSE.txt", "README-Windows.txt", "vorla.exe", "vorla.html"]
UNINSTALL = r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall"
ENVIRONMENT_KEY = r"HKLM\System\CurrentControlSet\Control\Session Manager\Environment"
INSTALLED_FOLDER = "C:\\Program Files\\Vorla\\"
# What a page for Unix says, and the one for Windows must not: its commands, its keys, its
# signals, its paths and its other pages.
UNIX_WORDS = [r"\bprintf\b", r"\bcat\b", r"\{ vorla", r"Ctrl\+D", r"SIGPIPE", r"\bhead\b",
              r"/tmp", r"vorla-window", r"\b[a-z-]+\(1\)"]
# Shortcuts make wine write desktop entries for the host's menus, which a test must not.
ENVIRONMENT = dict(os.environ, WINEDLLOVERRIDES="winemenubuilder.exe=d")


def windows_path(path):
    """A path of this machine as Windows programs under wine name it: the root is drive Z:."""
    return "Z:" + os.path.abspath(path).replace("/", "\\")


def wine(*command, answers=b""):
    return subprocess.run(EMULATOR + list(command), input=answers, capture_output=True,
                          timeout=PATIENCE * 3, env=ENVIRONMENT)


def msiexec(action, package, *properties):
    return wine("msiexec", action, windows_path(package), *properties, "/qn").returncode


def entries():
    """The entries of Vorla among the installed programs, by their keys: their values."""
    listed = wine("reg", "query", UNINSTALL, "/s").stdout.decode("utf-8", "replace")
    found = {}
    for entry in re.split(r"\r?\n(?=HKEY_)", listed):
        values = dict(re.findall(r"^[ \t]+(\w+)[ \t]+REG_\w+[ \t]*(.*?)\r?$", entry, re.M))
        if values.get("DisplayName") == "Vorla":
            found[entry.split("\n", 1)[0].strip()] = values
    return found


def installed_versions():
    """The versions of Vorla among the installed programs, as the entries give them."""
    return sorted(values["DisplayVersion"] for values in entries().values())


def machine_path_value():
    """The machine's PATH, as the registry holds it for new processes."""
    listed = wine("reg", "query", ENVIRONMENT_KEY, "/v", "PATH").stdout.decode()
    return re.search(r"^[ \t]+PATH[ \t]+REG_\w+[ \t]*(.*?)\r?$", listed, re.M | re.I).group(1)


def user_path():
    """The entries of the user's own PATH, which Windows adds to the machine's: none where the
    user has none."""
    listed = wine("reg", "query", USER_ENVIRONMENT_KEY, "/v", "PATH")
    found = re.search(r"^[ \t]+PATH[ \t]+REG_\w+[ \t]*(.*?)\r?$", listed.stdout.decode(),
                      re.M | re.I)
    return [entry for entry in found.group(1).split(";") if entry] if found else []


def machine_path():
    """The entries of the machine's PATH. Wine's installer leaves the separator of an entry it
    removes: an empty entry, which names no folder."""
    return [entry for entry in machine_path_value().split(";") if entry]


def build_installer(staged, output, version=None):
    """An installer from the build's staged sources, as the build makes it: the same version, or
    another one."""
    if version is not None:
        for name in ("vorla.wxs", "installerAdditions.sql"):
            with open(os.path.join(staged, name)) as source:
                text = source.read()
            changed = text.replace(f"'{VERSION}'", f"'{version}'").replace(
                f'Version="{VERSION}"', f'Version="{version}"')
            assert changed != text
            with open(os.path.join(staged, name), "w") as source:
                source.write(changed)
    subprocess.run(["wixl", "--arch", "x64", "--define", "ProductCode=*", "--output", output,
                    "vorla.wxs"], cwd=staged, check=True, capture_output=True)
    subprocess.run([os.path.join(SOURCE, "cmake", "scripts", "addToInstaller.sh"), "msibuild",
                    output, "installerAdditions.sql"], cwd=staged, check=True,
                   capture_output=True)


def shortcuts(folders=None):
    """The Start-menu shortcuts named Vorla: for every user, or, where wine puts them, the
    user's own."""
    folders = folders or [os.path.join(PREFIX, "drive_c", "ProgramData"),
                          os.path.join(PREFIX, "drive_c", "users", USER, "AppData", "Roaming")]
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
        # A rebuild of this version, which has a product code of its own, and the same
        # installer with an older version, built as the build builds them.
        cls.scratch = tempfile.mkdtemp()
        staged = os.path.join(cls.scratch, "installer")
        shutil.copytree(STAGED, staged)
        cls.rebuilt = os.path.join(cls.scratch, f"vorla-{VERSION}-rebuilt-win64.msi")
        build_installer(staged, cls.rebuilt)
        cls.older = os.path.join(cls.scratch, f"vorla-{OLDER_VERSION}-win64.msi")
        build_installer(staged, cls.older, OLDER_VERSION)
        cls.packages = [INSTALLER, cls.rebuilt, cls.older]

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.scratch)

    def setUp(self):
        # Whatever an earlier run left installed goes first.
        self.remove_all()
        self.path_value_before = machine_path_value()
        self.path_before = machine_path()
        self.addCleanup(self.remove_all)
        # The PATH as it was: wine's cmd stops looking at an empty entry, which wine's installer
        # leaves where it removes one, and a later install's entry would come after it. For the
        # same reason, vorla is looked up from another folder only after a first install.
        self.addCleanup(wine, "reg", "add", ENVIRONMENT_KEY, "/v", "PATH", "/t", "REG_EXPAND_SZ",
                        "/d", self.path_value_before, "/f")

    def remove_all(self):
        for package in self.packages:
            msiexec("/x", package)

    def test_installed_found_and_removed(self):
        self.assertEqual(installed_versions(), [])
        self.assertEqual(msiexec("/i", INSTALLER), 0)
        self.assertEqual(installed_versions(), [VERSION])
        self.assertEqual(sorted(os.listdir(FOLDER)), INSTALLED)
        run = wine(r"C:\Program Files\Vorla\vorla.exe", answers=b"feet\n1\n3\nok\n")
        feet = chart(b"feet", [(b"1", b"5555.55"), (b"2", b"11111.1"), (b"3", b"16666.65")])
        self.assertEqual((run.stdout, run.stderr, run.returncode),
                         (questions(b"feet") + feet + EXIT_PROMPT, b"", 0))
        with open(os.path.join(FOLDER, "README-Windows.txt"), "rb") as readme:
            self.assertEqual(readme.readline(), f"vorla {VERSION} for 64-bit Windows\r\n".encode())
        # The manual in Windows' words, with its commands and none of Unix.
        with open(os.path.join(FOLDER, "vorla.html"), encoding="utf-8") as manual:
            page = manual.read()
        self.assertIn("<title>VORLA(1)</title>", page)
        # The page's text, as a browser shows it.
        body = page[page.index("<div class=\"manual-text\">"):]
        text = html.unescape(re.sub(r"<[^>]*>", "", body))
        for words in ("vorla < answers.txt > chart.txt", "Get-Content answers.txt",
                      "Ctrl+Z", "/?", "README-Windows.txt"):
            self.assertIn(words, text)
        for words in UNIX_WORDS:
            self.assertIsNone(re.search(words, text), words)

        # The entry, with the program's icon and the folder.
        [(key, entry)] = entries().items()
        self.assertEqual(entry["InstallLocation"], INSTALLED_FOLDER)
        self.assertEqual(entry["DisplayIcon"], INSTALLED_FOLDER + "vorla.exe,0")

        # The folder at the end of the machine's PATH, where a command in any folder finds vorla.
        self.assertEqual(machine_path(), self.path_before + [INSTALLED_FOLDER])
        found = wine("cmd", "/c", "cd /d C:\\ && vorla --version")
        self.assertEqual((found.stdout.split(b"\r\n")[0].split(b"\n")[0], found.returncode),
                         (f"vorla {VERSION}".encode(), 0), found.stderr)

        # One shortcut, to the installed program.
        found = shortcuts()
        self.assertEqual(len(found), 1, found)
        with open(found[0], "rb") as shortcut:
            target = shortcut.read()
        self.assertIn(b"C:\\Program Files\\Vorla\\vorla.exe", target)

        # A rebuild of the same version replaces the first build: one entry, one PATH entry.
        self.assertEqual(msiexec("/i", self.rebuilt), 0)
        self.assertEqual(installed_versions(), [VERSION])
        self.assertNotIn(key, entries(), "the rebuild has the first build's product code")
        self.assertEqual(machine_path(), self.path_before + [INSTALLED_FOLDER])
        self.assertEqual(sorted(os.listdir(FOLDER)), INSTALLED)
        self.assertEqual(len(shortcuts()), 1)

        # Removed, it leaves nothing: no folder, no PATH entry, no shortcut, no entry, no
        # cached installer.
        self.assertEqual(msiexec("/x", self.rebuilt), 0)
        self.assertEqual(installed_versions(), [])
        self.assertFalse(os.path.exists(FOLDER))
        self.assertEqual(machine_path(), self.path_before)
        gone = wine("cmd", "/c", "cd /d C:\\ && vorla --version")
        self.assertNotIn(f"vorla {VERSION}".encode(), gone.stdout)
        self.assertEqual(shortcuts(), [])
        cache = os.path.join(PREFIX, "drive_c", "windows", "Installer")
        self.assertEqual(os.listdir(cache) if os.path.exists(cache) else [], [])

    def test_installed_for_the_user_alone(self):
        self.assertEqual(user_path(), [])
        self.assertEqual(msiexec("/i", INSTALLER, "MSIINSTALLPERUSER=1"), 0)
        # The files in the user's own programs folder, none in Program Files.
        self.assertEqual(sorted(os.listdir(USERS_FOLDER)), INSTALLED)
        self.assertFalse(os.path.exists(FOLDER))
        # Its own entry, with the user's folder; wine lists it with the machine's entries.
        self.assertEqual(installed_versions(), [VERSION])
        [entry] = entries().values()
        self.assertEqual(entry["InstallLocation"], USERS_INSTALLED_FOLDER)
        # On the user's PATH, not the machine's, where a command in any folder finds it.
        self.assertEqual(user_path(), [USERS_INSTALLED_FOLDER])
        self.assertEqual(machine_path(), self.path_before)
        found = wine("cmd", "/c", "cd /d C:\\ && vorla --version")
        self.assertEqual((found.stdout.split(b"\r\n")[0].split(b"\n")[0], found.returncode),
                         (f"vorla {VERSION}".encode(), 0), found.stderr)
        # The shortcut in the user's own Start menu, to the user's program.
        [shortcut] = shortcuts([os.path.join(PREFIX, "drive_c", "users", USER, "AppData",
                                             "Roaming")])
        with open(shortcut, "rb") as link:
            self.assertIn(USERS_INSTALLED_FOLDER.encode() + b"vorla.exe", link.read())
        self.assertEqual(len(shortcuts()), 1)

        # Removed, as any user removes it, without saying for whom: it leaves nothing.
        self.assertEqual(msiexec("/x", INSTALLER), 0)
        self.assertEqual(installed_versions(), [])
        self.assertFalse(os.path.exists(USERS_FOLDER))
        self.assertEqual(user_path(), [])
        self.assertEqual(shortcuts(), [])
        icon = wine("reg", "query", UNINSTALL.replace("HKLM", "HKCU"), "/s")
        self.assertNotIn(b"vorla.exe", icon.stdout)

    def test_a_newer_version_replaces_an_older_one(self):
        self.assertEqual(msiexec("/i", self.older), 0)
        self.assertEqual(installed_versions(), [OLDER_VERSION])
        self.assertEqual(msiexec("/i", INSTALLER), 0)
        self.assertEqual(installed_versions(), [VERSION])
        self.assertEqual(sorted(os.listdir(FOLDER)), INSTALLED)
        self.assertEqual(machine_path(), self.path_before + [INSTALLED_FOLDER])
        self.assertEqual(len(shortcuts()), 1)

        # An older version is refused over a newer one, which stays.
        self.assertNotEqual(msiexec("/i", self.older), 0)
        self.assertEqual(installed_versions(), [VERSION])

        self.assertEqual(msiexec("/x", INSTALLER), 0)
        self.assertEqual(installed_versions(), [])
        self.assertFalse(os.path.exists(FOLDER))
        self.assertEqual(machine_path(), self.path_before)

def table(name):
    """A table of the installer, as msiinfo exports it: its rows, each a list of its columns."""
    exported = subprocess.run(["msiinfo", "export", INSTALLER, name], check=True,
                              capture_output=True, text=True).stdout
    return [row.split("\t") for row in exported.split("\r\n" if "\r\n" in exported
                                                          else "\n")[3:] if row]


class InstallerTablesTest(unittest.TestCase):
    """The tables that make the installer's pages, read back from it: every name that one of
    them gives is there, where Windows Installer would otherwise show no page, or fail."""

    @classmethod
    def setUpClass(cls):
        cls.dialogs = {row[0]: row for row in table("Dialog")}
        cls.controls = {(row[0], row[1]): row for row in table("Control")}
        cls.properties = dict(row[:2] for row in table("Property"))

    def test_every_page_is_shown_in_its_place(self):
        sequence = {row[0]: (row[1], int(row[2])) for row in table("InstallUISequence")}
        execute = sequence["ExecuteAction"][1]
        # The first page, or the one to repair or remove, then the progress, before the work;
        # the last pages after it: done, cancelled, failed.
        self.assertEqual(sequence["WelcomeDlg"][0], "NOT Installed")
        self.assertIn("Installed", sequence["MaintenanceDlg"][0])
        for dialog in ("WelcomeDlg", "MaintenanceDlg", "ProgressDlg"):
            self.assertLess(sequence[dialog][1], execute, dialog)
            self.assertGreater(sequence[dialog][1], sequence["CostFinalize"][1], dialog)
        self.assertEqual({sequence[dialog][1] for dialog in ("ExitDlg", "UserExitDlg",
                                                             "FatalErrorDlg")}, {-1, -2, -3})
        self.assertEqual(sequence["UserExitDlg"][1], -2)
        for action in sequence:
            if action.endswith("Dlg"):
                self.assertIn(action, self.dialogs)

    def test_every_name_a_table_gives_is_there(self):
        for name, (_, _, _, width, height, _, title, first, default, cancel) in (
                self.dialogs.items()):
            with self.subTest(name):
                self.assertEqual(title, "[ProductName] Setup")
                for control in (first, default, cancel):
                    if control:
                        self.assertIn((name, control), self.controls)
                # Every control within its page.
                for (dialog, control), row in self.controls.items():
                    if dialog == name:
                        x, y, w, h = map(int, row[3:7])
                        self.assertLessEqual((x + w, y + h), (int(width), int(height)), control)
        for (dialog, control), row in self.controls.items():
            if row[10]:
                self.assertIn((dialog, row[10]), self.controls, control)
        for row in table("ControlEvent"):
            self.assertIn((row[0], row[1]), self.controls, row)
            if row[2] in ("NewDialog", "SpawnDialog"):
                self.assertIn(row[3], self.dialogs, row)
        for row in table("ControlCondition") + table("EventMapping"):
            self.assertIn((row[0], row[1]), self.controls, row)
        groups = {row[8] for row in self.controls.values() if row[2] == "RadioButtonGroup"}
        self.assertEqual({row[0] for row in table("RadioButton")}, groups)
        styles = {row[0] for row in table("TextStyle")}
        self.assertIn(self.properties["DefaultUIFont"], styles)
        for row in self.controls.values():
            for style in re.findall(r"\{\\(\w+)\}", row[9]):
                self.assertIn(style, styles, row)

    def test_the_progress_and_the_errors_are_shown(self):
        mapped = {(row[0], row[1]): (row[2], row[3]) for row in table("EventMapping")}
        self.assertEqual(self.controls[("ProgressDlg", "ProgressBar")][2], "ProgressBar")
        self.assertEqual(mapped[("ProgressDlg", "ProgressBar")], ("SetProgress", "Progress"))
        self.assertEqual(mapped[("ProgressDlg", "ActionText")], ("ActionText", "Text"))
        # The error dialogue: its attribute, its text and a button for every answer.
        error = self.properties["ErrorDialog"]
        self.assertTrue(int(self.dialogs[error][5]) & 65536)
        for control in ["ErrorText"] + list("ACINORY"):
            self.assertIn((error, control), self.controls)

    def test_it_installs_for_every_user_or_for_one(self):
        # Dual-purpose, needing no elevation (the summary's word count, bit 8), for Windows
        # Installer 5.0, the first that takes MSIINSTALLPERUSER: Windows 7's.
        self.assertEqual(self.properties["ALLUSERS"], "2")
        summary = subprocess.run(["msiinfo", "suminfo", INSTALLER], check=True,
                                 capture_output=True, text=True).stdout
        self.assertEqual(re.search(r"^Version: (\d+)", summary, re.M).group(1), "500")
        self.assertTrue(int(re.search(r"^Source: (\d+)", summary, re.M).group(1)) & 8)


if __name__ == "__main__":
    unittest.main()
