"""The archive for any Linux: its folder holds vorla, its manual page, the README and the
licence, and nothing else; vorla is fully static (no loader asked for, no dynamic section) and
writes the worked example byte for byte, run straight from the archive's files, under the
emulator where the archive is for another processor.

    linuxArchiveTest.py [--emulator EMULATOR] ARCHIVE
"""
import os
import struct
import subprocess
import sys
import tarfile
import tempfile
import unittest

EMULATOR = []
if sys.argv[1] == "--emulator":
    EMULATOR = [sys.argv.pop(2)]
    del sys.argv[1]
ARCHIVE = os.path.abspath(sys.argv.pop(1))
FOLDER = os.path.basename(ARCHIVE).removesuffix(".tar.gz")
PATIENCE = 60

WORKED_EXAMPLE = (b"This program will create an easy to read conversion chart \n"
                  b"from any type of unit to Vorla-units.\n"
                  b"What kind of unit would you like to convert?\n"
                  b"What is the low range of feet that you would like to convert?\n"
                  b"What is the high range?\n"
                  b"1feet = 5555.55Vorla-feet!\n"
                  b"2feet = 11111.1Vorla-feet!\n"
                  b"3feet = 16666.65Vorla-feet!\n"
                  b"I hope this makes the transition to Vorlas a little easier for you.\n"
                  b"Press any key followed by [Enter] to exit")

ET_EXEC = 2
PT_DYNAMIC = 2
PT_INTERP = 3


def program_headers(elf):
    """The type of the ELF file and of each of its program headers."""
    if elf[:4] != b"\x7fELF":
        raise AssertionError("not an ELF file")
    wide = elf[4] == 2
    order = "<" if elf[5] == 1 else ">"
    kind = struct.unpack_from(order + "H", elf, 16)[0]
    if wide:
        offset, = struct.unpack_from(order + "Q", elf, 0x20)
        size, count = struct.unpack_from(order + "HH", elf, 0x36)
    else:
        offset, = struct.unpack_from(order + "I", elf, 0x1C)
        size, count = struct.unpack_from(order + "HH", elf, 0x2A)
    types = [struct.unpack_from(order + "I", elf, offset + n * size)[0] for n in range(count)]
    return kind, types


class LinuxArchiveTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.unpacked = tempfile.TemporaryDirectory()
        with tarfile.open(ARCHIVE) as archive:
            cls.members = sorted(member.name for member in archive.getmembers())
            # Python's own check of what it extracts, where it is as new as to have one.
            safe = {"filter": "data"} if hasattr(tarfile, "data_filter") else {}
            archive.extractall(cls.unpacked.name, **safe)
        cls.folder = os.path.join(cls.unpacked.name, FOLDER)

    @classmethod
    def tearDownClass(cls):
        cls.unpacked.cleanup()

    def test_holds_the_program_its_page_the_readme_and_the_licence(self):
        self.assertEqual(self.members, [FOLDER] + [f"{FOLDER}/{name}" for name in
                                                   ("LICENSE", "README.md", "vorla", "vorla.1")])
        with open(os.path.join(self.folder, "vorla.1"), encoding="utf-8") as page:
            self.assertIn('.TH VORLA 1 ', page.read())

    def test_program_is_fully_static(self):
        with open(os.path.join(self.folder, "vorla"), "rb") as program:
            kind, types = program_headers(program.read())
        self.assertEqual(kind, ET_EXEC, "a position-independent program loads itself")
        self.assertNotIn(PT_INTERP, types, "the program asks for a loader")
        self.assertNotIn(PT_DYNAMIC, types, "the program has a dynamic section")

    def test_program_writes_the_worked_example(self):
        run = subprocess.run(EMULATOR + [os.path.join(self.folder, "vorla")],
                             input=b"feet\n1\n3\nok\n", capture_output=True, timeout=PATIENCE)
        self.assertEqual((run.stdout, run.stderr, run.returncode), (WORKED_EXAMPLE, b"", 0))


if __name__ == "__main__":
    unittest.main()
