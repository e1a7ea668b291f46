"""The suite's test names, as ctest lists them: each fits a terminal's line with room for
ctest's own "Test #N: " before it, is made of letters, digits and a few marks (no blanks,
quotes or escapes), and carries nothing that changes from one build to the next, such as the
address of a parameter that a test printed.

    testNamesTest.py CTEST BUILD_DIRECTORY
"""
import json
import re
import subprocess
import sys
import unittest

CTEST, BUILD = sys.argv.pop(1), sys.argv.pop(1)
LONGEST = 80
NAME = re.compile(r"^[A-Za-z0-9_./-]+$")
ADDRESS = re.compile(r"0x[0-9a-fA-F]{4,}|pointing to")


def test_names():
    listed = subprocess.run([CTEST, "--test-dir", BUILD, "--show-only=json-v1"],
                            capture_output=True, text=True, timeout=120, check=True)
    return [test["name"] for test in json.loads(listed.stdout)["tests"]]


class TestNamesTest(unittest.TestCase):
    def test_names_are_short_plain_and_the_same_in_every_build(self):
        names = test_names()
        self.assertIn("testNames", names)
        for name in names:
            with self.subTest(name=name):
                self.assertLessEqual(len(name), LONGEST)
                self.assertRegex(name, NAME)
                self.assertNotRegex(name, ADDRESS)


if __name__ == "__main__":
    unittest.main()
