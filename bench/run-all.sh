#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the benchmarks and prints their table: the site job beside a plain C
# read and a Python title script, a large page in both panes beside Python's
# read and decode, start-up beside a minimal Qt window, and long lines and a
# long Replace All in both panes.
#
#   bench/run-all.sh                 1,000, 10,000 and 100,000 pages, a 50 MB page,
#                                    Replace All over 50 MB
#   bench/run-all.sh --short         1,000 pages, a 10 MB page, Replace All over 10 MB
#   bench/run-all.sh --build DIR     use the benchmarks built in DIR (by default
#                                    a Release build in build-bench)
# Sites are made once in $ZEPHRANE_BENCH_SITES (/tmp/zephrane-bench, folders
# mixed1000 ...: see bench/README.md) and kept.
set -euo pipefail
cd "$(dirname "$0")/.."
args=("$@")
build=build-bench
for ((i = 0; i < ${#args[@]}; ++i)); do
  [[ ${args[i]} == --build ]] && build=${args[i + 1]}
done
if [[ $build == build-bench ]]; then
  cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DZEPHRANE_SANITIZE=OFF \
    -DZEPHRANE_TESTS=OFF -DZEPHRANE_BENCH=ON >/dev/null
  cmake --build build-bench -j"$(nproc)" --target sitegen bench_sitejob bench_minimalwindow bench_textwindow \
    bench_readall bench_longedits bench_update >/dev/null
fi
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
python3 bench/run-all.py --build "$build" "$@"
