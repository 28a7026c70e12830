#!/usr/bin/env python3
"""The one list of the tree's library sources, which every check reads.

A library source is a .h, .hpp, .c or .cpp file below a folder of
ECHOPLAN_FOLDERS (CMakeLists.txt), outside tests/ and fuzz/ folders and
outside build trees, that no add_executable() of a library folder's build
files names: a
program's main (the program, a build-time generator) belongs to its program,
whatever its lines say. A library source that happens to hold a line
`int main(` is still a library source. Build trees are the top build/ and
any folder a build was configured in (it holds a CMakeCache.txt); a source
folder whose name merely starts with "build" is read.

    python3 scripts/sources.py [--headers] [FOLDER...]
        the library sources (of the folders given, else of all), one path a
        line relative to the top of the tree, sorted
    python3 scripts/sources.py --folders
        every folder of the tree that holds a source of any kind (tests and
        tools too), for the check that each is listed somewhere

Run from the top of the tree; the checks import it as a module.
"""
import os
import re
import sys

SOURCE_ENDINGS = (".h", ".hpp", ".c", ".cpp")
HEADER_ENDINGS = (".h", ".hpp")


def root():
    return os.getcwd()


def cmake_list(path, name):
    """The items of the first `set(NAME ...)` in a build file."""
    try:
        with open(path, encoding="utf-8") as f:
            text = f.read()
    except OSError:
        return []
    m = re.search(r"^\s*set\(\s*" + name + r"(?:\s([^)]*))?\)", text, re.M)
    if not m:
        return []
    body = re.sub(r"#[^\n]*", "", m.group(1) or "")
    return body.split()


def _is_build_tree(top, path):
    rel = os.path.relpath(path, top)
    return rel == "build" or rel == ".git" or os.path.exists(os.path.join(path, "CMakeCache.txt"))


def _walk(top, folder, skip_tests):
    for here, dirs, files in os.walk(os.path.join(top, folder)):
        dirs[:] = sorted(d for d in dirs
                         if not _is_build_tree(top, os.path.join(here, d))
                         and not (skip_tests and d in ("tests", "fuzz")))
        for name in sorted(files):
            if name.endswith(SOURCE_ENDINGS):
                yield os.path.relpath(os.path.join(here, name), top)


ADD_EXECUTABLE = re.compile(r"\badd_executable\s*\(([^)]*)\)", re.S)
KEYWORDS = {"WIN32", "MACOSX_BUNDLE", "EXCLUDE_FROM_ALL", "IMPORTED", "ALIAS", "GLOBAL"}


def program_sources(top):
    """The sources that an add_executable() names, relative to the top."""
    found = set()
    for here, dirs, files in os.walk(top):
        # A test or fuzz program may compile a library source beside its own
        # main: only the programs of the libraries' own build files count.
        dirs[:] = [d for d in dirs
                   if not _is_build_tree(top, os.path.join(here, d)) and d not in ("tests", "fuzz")]
        if "CMakeLists.txt" not in files:
            continue
        with open(os.path.join(here, "CMakeLists.txt"), encoding="utf-8", errors="replace") as f:
            text = re.sub(r"#[^\n]*", "", f.read())
        for m in ADD_EXECUTABLE.finditer(text):
            for word in m.group(1).split()[1:]:
                if word in KEYWORDS:
                    continue
                for var in ("${PROJECT_SOURCE_DIR}", "${CMAKE_SOURCE_DIR}"):
                    word = word.replace(var, top)
                word = word.replace("${CMAKE_CURRENT_SOURCE_DIR}", here)
                if "${" in word or "$<" in word:
                    continue
                path = os.path.normpath(os.path.join(here, word))
                found.add(os.path.relpath(path, top))
    return found


def library_sources(folders=None, headers_only=False, top=None):
    top = top or root()
    listed = cmake_list(os.path.join(top, "CMakeLists.txt"), "ECHOPLAN_FOLDERS")
    programs = program_sources(top)
    wanted = [f.rstrip("/") for f in folders] if folders else None
    out = []
    for folder in listed:
        if not os.path.isdir(os.path.join(top, folder)):
            continue
        for path in _walk(top, folder, skip_tests=True):
            if path in programs:
                continue
            if headers_only and not path.endswith(HEADER_ENDINGS):
                continue
            if wanted is not None and not any(path == w or path.startswith(w + "/") for w in wanted):
                continue
            out.append(path)
    return sorted(set(out))


def source_folders(top=None):
    top = top or root()
    folders = set()
    for here, dirs, files in os.walk(top):
        dirs[:] = [d for d in dirs if not _is_build_tree(top, os.path.join(here, d))]
        if any(name.endswith(SOURCE_ENDINGS) for name in files):
            folders.add(os.path.relpath(here, top))
    return sorted(folders)


def main(argv):
    args = argv[1:]
    if args == ["--folders"]:
        for d in source_folders():
            print(d)
        return 0
    headers_only = "--headers" in args
    folders = [a for a in args if a != "--headers"]
    for path in library_sources(folders or None, headers_only):
        print(path)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
