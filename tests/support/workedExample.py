"""The worked example (workedExample.json) for the tests in Python and the shell's: its steps,
each what vorla shows and then what is typed, and what follows from them. Run as a script, it
writes the answers or the output, byte for byte:

    python3 tests/support/workedExample.py answers|output
"""
import json
import pathlib
import sys

with open(pathlib.Path(__file__).with_suffix(".json"), encoding="utf-8") as fixture:
    STEPS = [(step["shown"], step["typed"]) for step in json.load(fixture)["steps"]]
# What is typed, as vorla reads it.
ANSWERS = "".join(typed for _, typed in STEPS)
# What vorla writes to its standard output.
OUTPUT = "".join(shown for shown, _ in STEPS)
# What a terminal shows, each answer echoed where it was typed.
SCREEN = "".join(shown + typed for shown, typed in STEPS)

if __name__ == "__main__":
    sys.stdout.buffer.write({"answers": ANSWERS, "output": OUTPUT}[sys.argv[1]].encode())
