"""Reads every *.htm* file of a folder and extracts its title with a regular
expression over the bytes; prints how many had one."""
import fnmatch
import os
import re
import sys

TITLE = re.compile(rb"<title[^>]*>(.*?)</title>", re.IGNORECASE | re.DOTALL)


def main():
    folder = sys.argv[1]
    found = 0
    files = 0
    for entry in os.scandir(folder):
        if entry.name.startswith(".") or not fnmatch.fnmatch(entry.name.lower(), "*.htm*"):
            continue
        with open(entry.path, "rb") as page:
            data = page.read()
        files += 1
        if TITLE.search(data):
            found += 1
    print(f"{files} files, {found} titles")


if __name__ == "__main__":
    main()
