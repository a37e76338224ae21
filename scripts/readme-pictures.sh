#!/usr/bin/env bash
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
for name in main-toc editor-code chooser wizard-2-choice; do
  cp "$shots/$name.png" "docs/pictures/$name.png"
done
echo "Pictures in docs/pictures/."
