#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fails when an #include in src/ reaches a layer above its own, or names a
file it cannot find. Usage: check-layers.py [SRC] (default: the src/ beside
scripts/).

Layers, from the bottom: platform; the rules (the files of project, writers,
panes, chooser, editor, help and wizard that the core library builds); ui;
the windows (the other files of those folders); app. A file of app/ that the
core library builds is one of the rules. A file includes only
its own layer and the layers below, except that a window may include
app/tform1.h to reach the main window. cli/ stands on the rules alone (and
its own files).

An include names a file from src/ ("writers/templates.h"), a file beside the
including one, a header the build generates (GENERATED, by the file that may
include it), or the moc file that AUTOMOC makes of the including file
("tform1.moc" in tform1.cpp); any other include fails the check, so that no
include escapes it unseen.
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
RANK = {"platform": 0, "rules": 1, "ui": 2, "windows": 3, "app": 4}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
# The headers the build writes, each with the one file that includes it.
GENERATED = {"programversionnumber.h": "help/version.cpp"}
SOURCES = re.compile(r"target_sources\(\s*(zephrane_core|zephrane_gui)\s+PRIVATE([^)]*)\)", re.S)


def core_files(src):
    """Paths (relative to src/) that the core library builds."""
    core = set()
    for cmake in src.glob("*/CMakeLists.txt"):
        folder = cmake.parent.name
        for target, names in SOURCES.findall(cmake.read_text()):
            if target == "zephrane_core":
                core.update(f"{folder}/{name}" for name in names.split())
    return core


def layer_of(path, core):
    folder = path.split("/")[0]
    if folder == "platform":
        return "platform"
    if folder in ("ui",):
        return "ui"
    if folder == "app" and path in core:
        return "rules"
    if folder == "app" or path == "main.cpp":
        return "app"
    if folder == "cli":
        return "cli"
    return "rules" if path in core else "windows"


def resolved(src, file, included):
    """The included file's path relative to src/, "" for a generated file,
    or None when the include names nothing the check knows."""
    for candidate in (src / included, file.parent / included):
        where = candidate.resolve()
        if where.is_file() and src in where.parents:
            return where.relative_to(src).as_posix()
    if included == f"{file.stem}.moc":
        return ""
    if GENERATED.get(included) == file.relative_to(src).as_posix():
        return ""
    return None


def problems_in(src):
    """One line for each include of the tree at `src` that breaks the layers
    or cannot be resolved."""
    src = pathlib.Path(src).resolve()
    core = core_files(src)
    problems = []
    for file in sorted(src.rglob("*")):
        if file.suffix not in (".h", ".cpp"):
            continue
        path = file.relative_to(src).as_posix()
        own = layer_of(path, core)
        for written in INCLUDE.findall(file.read_text(errors="replace")):
            included = resolved(src, file, written)
            if included is None:
                problems.append(f'src/{path} includes "{written}", which is no file of src/, '
                                "none beside it, and no file the build makes for it")
                continue
            if not included:
                continue
            target = layer_of(included, core)
            if own == "cli":
                allowed = target in ("platform", "rules", "cli")
            elif target == "cli":
                allowed = False
            elif own == "windows" and included == "app/tform1.h":
                allowed = True
            else:
                allowed = RANK[target] <= RANK[own]
            if not allowed:
                problems.append(f"src/{path} ({own}) includes {included} ({target})")
    return problems


def main(arguments):
    problems = problems_in(arguments[1] if len(arguments) > 1 else ROOT / "src")
    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} include(s) break the layers or cannot be resolved",
              file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
