"""Reads every *.htm* file of a folder and extracts its title with a regular
expression over the bytes; prints how many had one. With --links it also
does what a site's author might write instead of zephrane-make: a link line
for every page, in name order, its title as the text.

    titles.py FOLDER [--links]
"""
import fnmatch
import os
import re
import sys

TITLE = re.compile(rb"<title[^>]*>(.*?)</title>", re.IGNORECASE | re.DOTALL)


def main():
    folder = sys.argv[1]
    links = "--links" in sys.argv[2:]
    found = 0
    files = 0
    pages = []
    for entry in os.scandir(folder):
        if entry.name.startswith(".") or not fnmatch.fnmatch(entry.name.lower(), "*.htm*"):
            continue
        with open(entry.path, "rb") as page:
            data = page.read()
        files += 1
        match = TITLE.search(data)
        if match:
            found += 1
        if links:
            title = (match.group(1).strip().decode("utf-8", "replace") if match
                     else "####No title found####")
            pages.append((entry.name, title))
    if links:
        pages.sort(key=lambda page: page[0].lower())
        sys.stdout.write("".join('<a href="%s">%s</a><br>\n' % page for page in pages))
    else:
        print(f"{files} files, {found} titles")


if __name__ == "__main__":
    main()
