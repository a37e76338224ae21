#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds Zephrane and runs every test: the include
# check of the layers, the licence line and the clang-format form of every
# source file, once in a plain debug build (with clang-tidy over its sources),
# once under AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer,
# once under ThreadSanitizer, the fuzz targets briefly, and the generated code
# in a headless browser. Each build has its own folder, and in each a compiler
# warning is an error.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh $(cat scripts/packages.txt)
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

python3 scripts/check-layers.py
bash scripts/spdx-headers.sh --check
bash scripts/check-format.sh

cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DZEPHRANE_SANITIZE=OFF -DZEPHRANE_WERROR=ON \
  -DZEPHRANE_TESTS=ON -DZEPHRANE_BENCH=ON >/dev/null
cmake --build build-test -j"$jobs"
(cd build-test && ctest --output-on-failure --no-tests=error -j"$jobs")
bash scripts/clang-tidy.sh build-test

cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DZEPHRANE_SANITIZE=ON -DZEPHRANE_WERROR=ON \
  -DZEPHRANE_TESTS=ON -DZEPHRANE_BENCH=OFF >/dev/null
cmake --build build-sanitize -j"$jobs"
(cd build-sanitize && ctest --output-on-failure --no-tests=error -j"$jobs")

# The same tests under ThreadSanitizer: any report fails its test
# (tests/CMakeLists.txt sets the options; tests/support/tsan-qt.supp leaves
# out what Qt's own libraries do, and says why).
cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=Debug -DZEPHRANE_TSAN=ON -DZEPHRANE_WERROR=ON \
  -DZEPHRANE_TESTS=ON -DZEPHRANE_BENCH=OFF >/dev/null
cmake --build build-tsan -j"$jobs"
(cd build-tsan && ctest --output-on-failure --no-tests=error -j"$jobs")

# Every parser of outside input under libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer: each target's seed corpus, then 20 s of new
# inputs; a failure names the input it kept (scripts/fuzz.sh runs longer).
bash scripts/build-fuzz.sh >/dev/null
bash tests/fuzz/run.sh build-fuzz 20

bash tests/browser/run.sh build-test
bash scripts/check-package.sh
# The benchmarks in their short form, so that they keep working; no time is checked.
bash bench/run-all.sh --short --build build-test
echo "All tests passed."
