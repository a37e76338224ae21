# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads every page of a folder and of the folders below it and extracts its
title with a regular expression over the bytes; prints how many had one. A
page is what the chooser's mask "*.htm*;shtml;*.asp" takes with "Include
subfolders" ticked: a regular file (or a link to one) whose name matches
*.htm* or *.asp, or is shtml, without regard to case; hidden files and
folders are left out, and links to folders are not followed. With --links it
also does what a site's author might write instead of zephrane-make: a link
line for every page, its title as the text, folder by folder (a folder's own
pages in name order, then its subfolders in name order).

    titles.py FOLDER [--links]
"""
import os
import re
import sys

TITLE = re.compile(rb"<title[^>]*>(.*?)</title>", re.IGNORECASE | re.DOTALL)
PAGE = re.compile(r".*\.htm.*|.*\.asp|shtml", re.IGNORECASE | re.ASCII | re.DOTALL)


def pages_of(folder, prefix=""):
    """The pages of a folder as (path from the listed folder, full path),
    folder by folder."""
    pages = []
    subfolders = []
    with os.scandir(folder) as entries:
        for entry in entries:
            if entry.name.startswith("."):
                continue
            if entry.is_dir(follow_symlinks=False):
                subfolders.append(entry)
            elif PAGE.fullmatch(entry.name) and entry.is_file():
                pages.append((prefix + entry.name, entry.path))
    pages.sort(key=lambda page: page[0].lower())
    for entry in sorted(subfolders, key=lambda entry: entry.name.lower()):
        pages += pages_of(entry.path, prefix + entry.name + "/")
    return pages


def main():
    folder = sys.argv[1]
    links = "--links" in sys.argv[2:]
    found = 0
    lines = []
    pages = pages_of(folder)
    for name, path in pages:
        with open(path, "rb") as page:
            data = page.read()
        match = TITLE.search(data)
        if match:
            found += 1
        if links:
            title = (match.group(1).strip().decode("utf-8", "replace") if match
                     else "####No title found####")
            lines.append('<a href="%s">%s</a><br>\n' % (name, title))
    if links:
        sys.stdout.write("".join(lines))
    else:
        print(f"{len(pages)} files, {found} titles")


if __name__ == "__main__":
    main()
