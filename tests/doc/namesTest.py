"""What the developers' pages name exists: every file and folder of the tree that doc/*.md and the
README's part for developers name, and every name of code there, is in the tree, so that a page
cannot go on naming what was renamed or removed. A failure names the page, the line and the
name.

    namesTest.py SOURCE_DIRECTORY

What is checked, in a page's code spans (`...`), word by word:
- a path of the tree: a word that starts with one of the tree's top folders or files
  (`tests/`, `textconv/numberText/`, `CMakeLists.txt`) is that file or folder; any other word
  with a slash or a file's ending (`exact/exactDigitsRun.hpp`, `posix/`, `main.cpp`) is the
  end of some path of the tree, or is made from one (`vorla.1` from `doc/vorla.1.in`);
- a name of code: a word that is camelCase or CamelCase (`formatReal`, `CountingText`), in
  capitals with an underscore (`VORLA_TEST_TIMEOUT`), qualified (`std::bit_cast`) or called
  (`snprintf(...)`), or a variable that cmake's command line sets (`-DVORLA_WINDOW=ON`), is a
  whole word of some file of the tree outside the pages.
Paths of the tree written out of code spans, and the targets of the pages' links, are checked
too. Options, placeholders (`<dir>`, `*`), absolute paths and the build's own directories
(`build/`, `build-web/`) are not in the tree and are left alone, and so are plain words, which
cannot be told from a command's or a message's. NOT_IN_THE_TREE lists the few words that the
rules would take for paths or code and that are neither.
"""
import os
import pathlib
import re
import sys
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "support"))
from sourceTree import source_files  # noqa: E402

TOP = pathlib.Path(sys.argv.pop(1))
THIS = pathlib.Path(__file__).resolve().relative_to(TOP.resolve()).as_posix()
README = "README.md"
DEVELOPERS = "## For developers"

# Made by the build, the page or a person, or installed: named as such, never in the tree.
NOT_IN_THE_TREE = {
    "vorla.exe",  # the Windows program, built
    "vorlaProgram.js",  # the program embedded for the web page, built
    "vorla-chart.txt",  # the file that the page's Save chart downloads
    "xterm/",  # the web page's terminal, installed by npm
    "share/man/man1",  # where the manual pages are installed
    "NODE_PATH",  # Node.js's own variable, which the page's build does without
}

ENDINGS = (".cpp", ".hpp", ".h", ".py", ".mjs", ".js", ".json", ".sh", ".cmake", ".md", ".txt",
           ".in", ".html", ".css", ".svg", ".xml", ".desktop", ".1", ".sql", ".rc", ".wxs")
IDENTIFIER = r"[A-Za-z_][A-Za-z0-9_]*"
CODE_NAME = re.compile(
    r"[a-z][a-z0-9]*[A-Z][A-Za-z0-9]*"  # camelCase
    r"|[A-Z][a-z0-9]+[A-Z][A-Za-z0-9]*"  # CamelCase, of two words at least
    r"|_?[A-Z][A-Z0-9]*_[A-Z0-9_]+")  # MACRO_CASE
QUALIFIED = re.compile(rf"{IDENTIFIER}(?:::{IDENTIFIER})+")
CALLED = re.compile(rf"({IDENTIFIER}(?:::{IDENTIFIER})*)\(.*")
# A variable of the build set on cmake's command line: -DVORLA_WINDOW=ON.
CMAKE_SETTING = re.compile(rf"-D({IDENTIFIER})=.*")
CODE_SPAN = re.compile(r"`([^`]+)`")
LINK = re.compile(r"\]\(([^)\s]+)\)")
# The punctuation around a word in a span of several: quotes, brackets, a sentence's marks.
BEFORE, AFTER = "'\"[(", "'\"]),;:.!?"


def pages():
    """(name, text) of each page, the README cut to its part for developers; the text keeps
    the page's line breaks before the cut, so that line numbers are the page's."""
    found = [(f"doc/{path.name}", path.read_text(encoding="utf-8"))
             for path in sorted((TOP / "doc").glob("*.md"))]
    readme = (TOP / README).read_text(encoding="utf-8")
    start = readme.find(DEVELOPERS)
    if start < 0:
        raise AssertionError(f"{README} has no part '{DEVELOPERS}'")
    found.append((README, "\n" * readme.count("\n", 0, start) + readme[start:]))
    return found


class Tree:
    def __init__(self):
        files = source_files(TOP)
        self.files = set(files)
        self.folders = {"/".join(parts[:n]) for parts in (f.split("/") for f in files)
                        for n in range(1, len(parts))}
        self.top = {path.split("/")[0] for path in files}
        words, prefixes = set(), set()
        for path in files:
            if path.startswith("doc/") or path in (README, THIS):
                continue
            text = (TOP / path).read_bytes().decode("utf-8", errors="replace")
            words.update(re.findall(IDENTIFIER, text))
            words.update(QUALIFIED.findall(text))
            prefixes.update(re.findall(rf"({IDENTIFIER})\$\{{", text))
        self.words = words
        self.prefixes = prefixes

    def has_name(self, name):
        """Whether the name is a word of the code, or one that CMake makes of a word and a
        variable's value that is a word too (pageInUse${named}, pageInUseChromium)."""
        return name in self.words or any(
            name.startswith(prefix) and name[len(prefix):] in self.words
            for prefix in self.prefixes)

    def has_path(self, path):
        if path.endswith("/"):
            return path.rstrip("/") in self.folders
        return path in self.files or path in self.folders or path + ".in" in self.files

    def ends_a_path(self, tail):
        """Whether tail is the end of a path of the tree, or of one without its .in."""
        bare = tail.rstrip("/")
        candidates = self.folders if tail.endswith("/") else self.files | self.folders
        for path in candidates:
            for made in (path, path.removesuffix(".in")):
                if made == bare or made.endswith("/" + bare):
                    return True
        return False


def missing(word, tree, in_a_span):
    """Why the word names nothing in the tree, or None where it does or is not checked."""
    setting = CMAKE_SETTING.fullmatch(word)
    if setting and in_a_span:
        word = setting.group(1)
    if word in NOT_IN_THE_TREE or not word or word.startswith(("-", "/", "~")):
        return None
    if any(mark in word for mark in "<>*=") or "..." in word or "://" in word:
        return None
    first = word.split("/")[0]
    if "/" in word and first in tree.top or word in tree.top:
        return None if tree.has_path(word) else "names no file or folder of the tree"
    if not in_a_span or first.startswith("build"):
        return None
    if "/" in word or word.endswith(ENDINGS):
        return None if tree.ends_a_path(word) else "ends no path of the tree"
    called = CALLED.fullmatch(word)
    name = called.group(1) if called else word
    if called or QUALIFIED.fullmatch(name) or CODE_NAME.fullmatch(name):
        if tree.has_name(name):
            return None
        return (f"calls {name}, " if called else "is ") + "no name of the tree's code"
    return None


def faults(name, text, tree):
    """'page:line: `name` why' for each name of the page that is not in the tree."""
    found = []

    def check(word, at, in_a_span):
        why = missing(word.lstrip(BEFORE).rstrip(AFTER) if in_a_span else word, tree, in_a_span)
        if why:
            found.append(f"{name}:{text.count(chr(10), 0, at) + 1}: `{word}` {why}")

    for span in CODE_SPAN.finditer(text):
        for word in re.finditer(r"\S+", span.group(1)):
            check(word.group(), span.start(1) + word.start(), True)
    outside = CODE_SPAN.sub(lambda span: " " * len(span.group()), text)
    top = "|".join(re.escape(entry) for entry in sorted(tree.top) if "." not in entry)
    for path in re.finditer(rf"(?<![\w./-])(?:{top})/[\w./-]*\w/?", outside):
        check(path.group(), path.start(), False)
    folder = os.path.dirname(name)
    for link in LINK.finditer(outside):
        target = link.group(1).split("#")[0]
        if target and not re.match(r"[a-z]+:", target):
            if not tree.has_path(os.path.normpath(os.path.join(folder, target))):
                found.append(f"{name}:{text.count(chr(10), 0, link.start()) + 1}: the link to "
                             f"{target} leads to no file of the tree")
    return found


class NamesTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tree = Tree()

    def test_every_path_and_name_of_code_on_the_pages_is_in_the_tree(self):
        found = [fault for name, text in pages() for fault in faults(name, text, self.tree)]
        if found:
            found.sort(key=lambda fault: (fault.split(":")[0], int(fault.split(":")[1])))
            self.fail("what the pages name is not in the tree:\n" + "\n".join(found))

    def test_the_allowed_words_are_not_in_the_tree(self):
        # A word that is now in the tree needs no place on the list.
        tree = self.tree
        self.assertEqual([word for word in NOT_IN_THE_TREE if tree.has_path(word)
                          or tree.ends_a_path(word) or tree.has_name(word)], [])


if __name__ == "__main__":
    unittest.main()
