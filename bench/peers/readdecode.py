# SPDX-License-Identifier: GPL-3.0-or-later
"""Python's read and decode of one page, and its encode and write: the peers of
opening and saving it in a pane. Prints the seconds of each."""
import os
import sys
import time

path = sys.argv[1]
start = time.perf_counter()
with open(path, "rb") as page:
    data = page.read()
try:
    text = data.decode("utf-8")
    encoding = "utf-8"
except UnicodeDecodeError:
    text = data.decode("cp1252", errors="surrogateescape")
    encoding = "cp1252"
read = time.perf_counter() - start
start = time.perf_counter()
out = path + ".python-copy"
with open(out, "wb") as copy:
    copy.write(text.encode(encoding, errors="surrogateescape"))
    copy.flush()
    os.fsync(copy.fileno())
write = time.perf_counter() - start
os.remove(out)
print(f"read={read:.3f} write={write:.3f}")
