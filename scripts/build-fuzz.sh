#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The fuzz build: the core library and the fuzz targets, with clang's
# libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer, in build-fuzz;
# a warning of clang's is an error here too.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DZEPHRANE_FUZZ=ON -DZEPHRANE_WERROR=ON -DZEPHRANE_TESTS=OFF -DZEPHRANE_BENCH=OFF >/dev/null
cmake --build build-fuzz --target zephrane_fuzzers -j"$(nproc)"
