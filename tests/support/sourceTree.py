"""The files of the source tree, as the checks of the sources read them: every file below its top
but those of version control, of the folders that .gitignore names at the top, and of build
directories (any folder with a CMakeCache.txt) and installed node modules, wherever they are."""
import fnmatch
import os
import pathlib

LEFT_OUT = {".git", "node_modules", "__pycache__"}


def ignored_at_top(top):
    """The patterns of .gitignore's lines that name a folder at the top, such as /build*/."""
    ignore = top / ".gitignore"
    if not ignore.exists():
        return []
    lines = ignore.read_text(encoding="utf-8").splitlines()
    return [line.strip("/") for line in lines if line.startswith("/") and line.endswith("/")]


def source_files(top):
    """The paths of the tree's files, relative to top, as POSIX paths, sorted."""
    top = pathlib.Path(top)
    at_top = ignored_at_top(top)
    found = []
    for folder, folders, files in os.walk(top):
        here = pathlib.Path(folder)
        if here != top and (here / "CMakeCache.txt").exists():
            folders[:] = []
            continue
        folders[:] = [name for name in folders if name not in LEFT_OUT and not (
            here == top and any(fnmatch.fnmatch(name, pattern) for pattern in at_top))]
        found += [(here / name).relative_to(top).as_posix() for name in files
                  if name not in LEFT_OUT]
    return sorted(found)
