"""The archive for any Linux: its folder holds vorla, its manual page, a short README of its own
and the licence, and nothing else; vorla is fully static (no loader asked for, no library
needed) and position-independent, a static PIE, and writes the worked example byte for byte,
run straight from the archive's files, under the emulator where the archive is for another
processor. Where the target's C library cannot start a static PIE, --position-dependent says
so, and the program is then static and position-dependent.

    linuxArchiveTest.py [--emulator EMULATOR] [--position-dependent] ARCHIVE
"""
import os
import re
import struct
import subprocess
import sys
import tarfile
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import workedExample  # noqa: E402

EMULATOR = []
if sys.argv[1] == "--emulator":
    EMULATOR = [sys.argv.pop(2)]
    del sys.argv[1]
POSITION_DEPENDENT = sys.argv[1] == "--position-dependent"
if POSITION_DEPENDENT:
    del sys.argv[1]
ARCHIVE = os.path.abspath(sys.argv.pop(1))
FOLDER = os.path.basename(ARCHIVE).removesuffix(".tar.gz")
VERSION, PROCESSOR = re.fullmatch(r"vorla-([0-9.]+)-linux-(.+)", FOLDER).groups()
PATIENCE = 60

ANSWERS = workedExample.ANSWERS.encode()
WORKED_EXAMPLE = workedExample.OUTPUT.encode()

ET_EXEC = 2
ET_DYN = 3
PT_DYNAMIC = 2
PT_INTERP = 3
DT_NULL = 0
DT_NEEDED = 1
DT_FLAGS_1 = 0x6FFFFFFB
DF_1_PIE = 0x08000000


class Elf:
    """An ELF file's type, the types of its program headers, and the entries of its dynamic
    section (tag, value), if it has one."""

    def __init__(self, elf):
        if elf[:4] != b"\x7fELF":
            raise AssertionError("not an ELF file")
        wide = elf[4] == 2
        order = "<" if elf[5] == 1 else ">"
        self.kind = struct.unpack_from(order + "H", elf, 16)[0]
        if wide:
            offset, = struct.unpack_from(order + "Q", elf, 0x20)
            size, count = struct.unpack_from(order + "HH", elf, 0x36)
            header, entry = order + "IIQQQQQQ", order + "qQ"
        else:
            offset, = struct.unpack_from(order + "I", elf, 0x1C)
            size, count = struct.unpack_from(order + "HH", elf, 0x2A)
            header, entry = order + "IIIIIIII", order + "iI"
        headers = [struct.unpack_from(header, elf, offset + n * size) for n in range(count)]
        self.types = [fields[0] for fields in headers]
        self.dynamic = []
        for fields in headers:
            if fields[0] != PT_DYNAMIC:
                continue
            # The segment's offset in the file, after the flags in the 64-bit layout.
            at = fields[2] if wide else fields[1]
            while True:
                tag, value = struct.unpack_from(entry, elf, at)
                if tag == DT_NULL:
                    break
                self.dynamic.append((tag, value))
                at += struct.calcsize(entry)


class LinuxArchiveTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.unpacked = tempfile.TemporaryDirectory()
        with tarfile.open(ARCHIVE) as archive:
            cls.members = sorted(member.name for member in archive.getmembers())
            cls.owners_and_modes = {member.name: (member.uid, member.gid, member.mode)
                                    for member in archive.getmembers()}
            # Python's own check of what it extracts, where it is as new as to have one.
            safe = {"filter": "data"} if hasattr(tarfile, "data_filter") else {}
            archive.extractall(cls.unpacked.name, **safe)
        cls.folder = os.path.join(cls.unpacked.name, FOLDER)

    @classmethod
    def tearDownClass(cls):
        cls.unpacked.cleanup()

    def test_holds_the_program_its_page_a_readme_and_the_licence(self):
        self.assertEqual(self.members, [FOLDER] + [f"{FOLDER}/{name}" for name in
                                                   ("LICENSE", "README", "vorla", "vorla.1")])
        with open(os.path.join(self.folder, "vorla.1"), encoding="utf-8") as page:
            self.assertIn('.TH VORLA 1 ', page.read())

    def test_members_are_owned_by_root_with_modes_whatever_the_umask(self):
        executable = {FOLDER, f"{FOLDER}/vorla"}
        self.assertEqual(self.owners_and_modes,
                         {name: (0, 0, 0o755 if name in executable else 0o644)
                          for name in self.members})

    def test_readme_is_for_whoever_runs_the_program(self):
        # Its own short text, with its version and processor, the worked example, the options
        # and the statuses, and where the rest is; nothing on building or developing vorla.
        with open(os.path.join(self.folder, "README"), encoding="utf-8") as readme:
            text = readme.read()
        lines = text.splitlines()
        self.assertEqual(lines[0], f"vorla {VERSION} for any Linux")
        self.assertEqual(lines[1], "=" * len(lines[0]))
        piped = "printf '" + workedExample.ANSWERS.replace("\n", "\\n") + "' | ./vorla"
        chart = workedExample.STEPS[-1][0].splitlines()  # the chart and the closing lines
        for words in (PROCESSOR, "./vorla", piped, *chart, "--help", "--version", "0   the chart",
                      "1   no chart", "2   trouble", "vorla.1", "LICENSE", "1e20"):
            self.assertIn(words, text)
        for developers in ("cmake", "ctest", "doc/", "README.md", "@"):
            self.assertNotIn(developers, text)
        self.assertLessEqual(len(lines), 100)
        for line in lines:
            self.assertLessEqual(len(line), 79, line)

    def test_program_is_static_and_position_independent(self):
        with open(os.path.join(self.folder, "vorla"), "rb") as program:
            elf = Elf(program.read())
        self.assertNotIn(PT_INTERP, elf.types, "the program asks for a loader")
        needed = [value for tag, value in elf.dynamic if tag == DT_NEEDED]
        self.assertEqual(needed, [], "the program needs libraries")
        if POSITION_DEPENDENT:
            self.assertEqual(elf.kind, ET_EXEC)
            self.assertNotIn(PT_DYNAMIC, elf.types, "a static program without a PIE's relocations")
            return
        # A static PIE: a shared object's type, with the dynamic section that it relocates
        # itself by, marked as a program.
        self.assertEqual(elf.kind, ET_DYN, "not position-independent")
        self.assertIn(PT_DYNAMIC, elf.types)
        flags = [value for tag, value in elf.dynamic if tag == DT_FLAGS_1]
        self.assertTrue(flags and flags[0] & DF_1_PIE, "not marked as a PIE")

    def test_program_writes_the_worked_example(self):
        run = subprocess.run(EMULATOR + [os.path.join(self.folder, "vorla")],
                             input=ANSWERS, capture_output=True, timeout=PATIENCE)
        self.assertEqual((run.stdout, run.stderr, run.returncode), (WORKED_EXAMPLE, b"", 0))


if __name__ == "__main__":
    unittest.main()
