"""The ZIP for Windows as `cpack -G ZIP` makes it in a Windows build (see
cmake/toolchains/x86_64-w64-mingw32.cmake): one folder that holds vorla.exe, linked statically,
the texts on running it and on its licence, with Windows' line ends, and its manual, the page in
Windows' words as HTML; its program runs under wine.

    windowsZipTest.py WINDOWS_BUILD_DIRECTORY

Needs the mingw-w64 binutils and wine."""
import html
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest
import zipfile

BUILD = os.path.abspath(sys.argv.pop(1))
SOURCE = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

with open(os.path.join(SOURCE, "CMakeLists.txt")) as lists:
    VERSION = re.search(r"^project\(vorla VERSION ([0-9.]+) ", lists.read(), re.M).group(1)
FOLDER = f"vorla-{VERSION}-win64"


class WindowsZipTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.zip = os.path.join(BUILD, FOLDER + ".zip")
        if os.path.exists(cls.zip):
            os.remove(cls.zip)
        subprocess.run(["cpack", "-G", "ZIP"], cwd=BUILD, check=True, capture_output=True)
        cls.scratch = tempfile.mkdtemp()
        with zipfile.ZipFile(cls.zip) as archive:
            cls.names = sorted(name for name in archive.namelist() if not name.endswith("/"))
            archive.extractall(cls.scratch)
        cls.program = os.path.join(cls.scratch, FOLDER, "vorla.exe")

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.scratch)

    def test_one_folder_holds_the_program_and_its_texts(self):
        self.assertEqual(self.names, [f"{FOLDER}/{name}"
                                      for name in ["LICENSE.txt", "README-Windows.txt",
                                                   "vorla.exe", "vorla.html"]])

    def test_the_manual_is_the_windows_page(self):
        with open(os.path.join(self.scratch, FOLDER, "vorla.html"), encoding="utf-8") as manual:
            page = manual.read()
        self.assertIn("<title>VORLA(1)</title>", page)
        text = html.unescape(re.sub(r"<[^>]*>", "", page))
        for words in ("vorla < answers.txt > chart.txt", "Ctrl+Z", "/?, -?, --help",
                      f"vorla {VERSION}", "README-Windows.txt"):
            self.assertIn(words, text)
        self.assertNotIn("Ctrl+D", text)

    def test_the_program_needs_only_windows_own_libraries(self):
        # The C++ runtime and the threads library are linked in.
        headers = subprocess.run(["x86_64-w64-mingw32-objdump", "-p", self.program],
                                 check=True, capture_output=True, text=True).stdout
        self.assertIn("file format pei-x86-64", headers)
        self.assertIn("(Windows CUI)", headers)
        libraries = sorted(name.lower() for name in re.findall(r"DLL Name: (\S+)", headers))
        self.assertEqual(libraries, ["kernel32.dll", "msvcrt.dll"])

    def test_texts_have_windows_line_ends(self):
        for name in ["README-Windows.txt", "LICENSE.txt"]:
            with open(os.path.join(self.scratch, FOLDER, name), "rb") as text:
                lines = text.read().split(b"\n")
            with self.subTest(name):
                self.assertEqual(lines[-1], b"")
                self.assertTrue(all(line.endswith(b"\r") for line in lines[:-1]))
        with open(os.path.join(self.scratch, FOLDER, "README-Windows.txt"), "rb") as readme:
            self.assertEqual(readme.readline(), f"vorla {VERSION} for 64-bit Windows\r\n".encode())

    def test_the_program_runs(self):
        run = subprocess.run([os.path.join(SOURCE, "cmake", "scripts", "runUnderWine.sh"),
                              shutil.which("wine"), os.path.join(BUILD, "wine"), self.program,
                              "--version"], capture_output=True, timeout=120)
        self.assertEqual((run.stdout.split(b"\n")[0], run.stderr, run.returncode),
                         (f"vorla {VERSION}".encode(), b"", 0))


if __name__ == "__main__":
    unittest.main()
