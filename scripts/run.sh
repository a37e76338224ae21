#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds Zephrane and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh $(cat scripts/packages.txt)
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZEPHRANE_SANITIZE=OFF \
  -DZEPHRANE_TESTS=OFF -DZEPHRANE_BENCH=OFF >/dev/null
cmake --build build -j"$(nproc)" --target zephrane
exec build/zephrane "$@"
