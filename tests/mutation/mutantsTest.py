"""The list of faults that runMutants.py puts into the code still fits the code: each fault's text
is found exactly once in its file, so that it breaks what it says it breaks, and each has a
name of its own, by which runMutants.py picks it. Cheap: it reads the files, and builds nothing.

    mutantsTest.py SOURCE_DIRECTORY
"""
import collections
import pathlib
import sys
import unittest

from mutants import MUTANTS

TOP = pathlib.Path(sys.argv.pop(1))


class MutantsTest(unittest.TestCase):
    def test_each_fault_applies_exactly_once_to_its_file(self):
        texts = {}
        for name, path, original, broken in MUTANTS:
            with self.subTest(fault=name, file=path):
                if path not in texts:
                    file = TOP / path
                    self.assertTrue(file.is_file(), f"{path}: no such file")
                    texts[path] = file.read_text(encoding="utf-8")
                found = texts[path].count(original)
                self.assertEqual(found, 1, f"{path}: the text of '{name}' is found {found} times, "
                                 f"not once: {original!r}")
                self.assertNotEqual(original, broken, f"'{name}' changes nothing")

    def test_each_fault_has_a_name_of_its_own(self):
        names = collections.Counter(name for name, _, _, _ in MUTANTS)
        self.assertEqual([name for name, count in names.items() if count > 1], [])


if __name__ == "__main__":
    unittest.main()
