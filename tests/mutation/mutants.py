"""The faults that runMutants.py puts into the code, one at a time: (name, file, the text as it
is, the text broken). Each text is found exactly once in its file."""

MUTANTS = [
    # The number reader.
    ("exact digits limit a digit too high", "textconv/numberInput.cpp",
     "(std::numeric_limits<std::uint64_t>::max() - 9) / 10",
     "std::numeric_limits<std::uint64_t>::max() / 10"),
    # The dialogue.
    ("no stop where one more no longer moves the value", "dialogue/chartDialogue.cpp",
     "        if (next == inputLow) break;\n", ""),
]
