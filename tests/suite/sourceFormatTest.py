"""Every C++ source of the tree is formatted as the repository's .clang-format says, by the
clang-format of Debian 12 (14): clang-format changes nothing in it. A failure names each line
that it would change; `clang-format -i FILE` mends them.

    sourceFormatTest.py CLANG_FORMAT SOURCE_DIRECTORY
"""
import pathlib
import subprocess
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "support"))
from sourceTree import source_files  # noqa: E402

CLANG_FORMAT, TOP = sys.argv[1], pathlib.Path(sys.argv[2])
EXTENSIONS = (".cpp", ".hpp", ".h", ".cc")


def main():
    sources = [path for path in source_files(TOP) if path.endswith(EXTENSIONS)]
    if not sources:
        print(f"no C++ sources found below {TOP}")
        return 1
    run = subprocess.run([CLANG_FORMAT, "--dry-run", "--Werror", *sources], cwd=TOP,
                         capture_output=True, text=True, timeout=300)
    if run.returncode != 0:
        print(run.stderr, end="")
        print("clang-format would change the lines above: run clang-format -i on their files")
        return 1
    print(f"{len(sources)} C++ sources formatted as .clang-format says")
    return 0


if __name__ == "__main__":
    sys.exit(main())
