#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs clang-tidy with the root's .clang-tidy over every C++ source file of a
# build (its compile_commands.json) and the project's headers they include,
# JOBS files at a time (default: the number of cores); any warning fails.
# Skipped, with a line saying so, where clang-tidy is not installed.
#
# Usage: scripts/clang-tidy.sh BUILD
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build=$1
tidy=$(command -v clang-tidy-14 || command -v clang-tidy || true)
if [[ -z $tidy ]]; then
  echo "clang-tidy is not installed: the clang-tidy check is skipped"
  exit 0
fi
# The sources of src/, tests/ and bench/, not the files AUTOMOC generates.
python3 - "$build/compile_commands.json" "$root" <<'PY' >"$build/clang-tidy-files.txt"
import json, sys
root = sys.argv[2] + "/"
files = {entry["file"] for entry in json.load(open(sys.argv[1]))}
for name in sorted(files):
    inside = name[len(root):] if name.startswith(root) else ""
    if inside.split("/")[0] in ("src", "tests", "bench") and inside.endswith(".cpp"):
        print(name)
PY
# The compiler's own warnings are the build's to judge (a test build's
# -Werror would turn clang's reading of gcc's warning flags into errors
# here). Its count of the warnings it left out (those of Qt's and the system's
# headers) is no news; anything else it says on stderr is.
xargs -P"${JOBS:-$(nproc)}" -n2 "$tidy" -p "$build" --quiet --extra-arg=-Wno-error \
  --header-filter="^$root/(src|tests|bench)/" <"$build/clang-tidy-files.txt" \
  2> >(grep -Ev '^[0-9]+ warnings? generated\.$' >&2)
