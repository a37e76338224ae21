#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the README's pictures again from the real windows: builds the
# pictures tool, puts the windows into their typical states and keeps the
# pictures the README shows in docs/pictures/.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh $(cat scripts/packages.txt)
cmake -S . -B build-pictures -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZEPHRANE_SANITIZE=OFF \
  -DZEPHRANE_TESTS=ON -DZEPHRANE_BENCH=OFF >/dev/null
cmake --build build-pictures -j"$(nproc)" --target zephrane_shots
shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT
QT_QPA_PLATFORM=offscreen build-pictures/tests/shots/zephrane_shots "$shots" >/dev/null
mkdir -p docs/pictures
# Every picture the README shows, as the README names it: one it names that
# the tool does not make stops the script.
names=$(grep -o 'docs/pictures/[A-Za-z0-9_-]*\.png' README.md | sed 's|docs/pictures/||; s|\.png$||' | sort -u)
for name in $names; do
  [[ -f $shots/$name.png ]] || { echo "readme-pictures: the pictures tool makes no $name.png" >&2; exit 1; }
  cp "$shots/$name.png" "docs/pictures/$name.png"
done
echo "Pictures in docs/pictures/."
