#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a C++ source file of the project differs from what clang-format
# makes of it with the root's .clang-format; names each such file and line.
# `clang-format -i FILE` puts one right.
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v clang-format >/dev/null; then
  echo "clang-format is not installed: the format check is skipped"
  exit 0
fi
# Tracked files and new ones not yet added, as they are on disk.
files=()
while IFS= read -r -d '' file; do
  [[ -f $file ]] && files+=("$file")
done < <(git ls-files -z --cached --others --exclude-standard '*.cpp' '*.h')
clang-format --dry-run --Werror "${files[@]}"
