#!/usr/bin/env python3
"""A script that a site's author might write instead: the title of every
.htm/.html page of a folder, by a regular expression, printed one per line
beside the page's name.

    titles.py FOLDER
"""
import os
import re
import sys

TITLE = re.compile(rb"<title>(.*?)</title>", re.S | re.I)


def main():
    folder = sys.argv[1]
    names = sorted((n for n in os.listdir(folder) if ".htm" in n.lower() and not n.startswith(".")),
                   key=str.lower)
    out = []
    for name in names:
        with open(os.path.join(folder, name), "rb") as page:
            match = TITLE.search(page.read())
        title = match.group(1).strip().decode("utf-8", "replace") if match else "####No title found####"
        out.append('<a href="%s">%s</a><br>' % (name, title))
    sys.stdout.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
