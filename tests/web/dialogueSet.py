"""Writes the dialogues of the cross-program test (tests/program/crossProgramTest.py), the drawn
ones and then the long charts, as a JSON list of base64 texts, for the web page's test to type."""
import base64
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "program"))
import crossProgramTest  # noqa: E402

dialogues = crossProgramTest.drawn_dialogues() + crossProgramTest.long_dialogues()
json.dump([base64.b64encode(answers).decode() for answers in dialogues], sys.stdout)
