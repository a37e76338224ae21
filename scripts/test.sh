#!/usr/bin/env bash
# Installs what is missing, builds Zephrane and runs every test: once in a
# plain debug build, once under AddressSanitizer and UndefinedBehaviorSanitizer,
# and the generated code in a headless browser.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh $(cat scripts/packages.txt)
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

cmake -S . -B build -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build build -j"$jobs"
(cd build && ctest --output-on-failure -j"$jobs")

cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DZEPHRANE_SANITIZE=ON -DZEPHRANE_BENCH=OFF >/dev/null
cmake --build build-sanitize -j"$jobs"
(cd build-sanitize && ctest --output-on-failure -j"$jobs")

if [[ -f tests/browser/run.sh ]]; then
  bash tests/browser/run.sh build
fi
echo "All tests passed."
