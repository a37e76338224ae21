#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every fuzz target of a fuzz build: first its seed corpus, then new
# inputs for SECONDS seconds, at most FUZZ_JOBS targets at a time (default:
# the number of cores). A crash, a leak, undefined behaviour, a hang or a
# disagreement between two forms of a rule fails the run; the input that
# did it is kept in BUILD/fuzz-runs/TARGET/artifacts/, and
# `BUILD/tests/fuzz/TARGET FILE` runs that one input again. With --merge, the
# inputs that found new coverage are merged into tests/fuzz/corpus/.
#
# FUZZ_FORK=1 runs each target in libFuzzer's fork mode, where a fault is
# kept and the run goes on, for long runs that should find every fault;
# FUZZ_RUNS names the folder for the logs and inputs (default BUILD/fuzz-runs).
#
# Usage: tests/fuzz/run.sh BUILD SECONDS [--merge]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
seconds=$2
merge=${3:-}
jobs=${FUZZ_JOBS:-$(nproc)}
runs=${FUZZ_RUNS:-$build/fuzz-runs}
mkdir -p "$runs"
runs=$(cd "$runs" && pwd)
fork=()
[[ ${FUZZ_FORK:-} == 1 ]] && fork=(-fork=1 -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1)
export here build seconds merge runs fork_options="${fork[*]}"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export ASAN_OPTIONS=detect_leaks=1

run_target() {
  local name=$1
  local dir=$runs/$name
  rm -rf "$dir"
  mkdir -p "$dir/new" "$dir/artifacts"
  local dict=()
  [[ -f $here/dict/$name.dict ]] && dict=(-dict="$here/dict/$name.dict")
  local status=0
  /usr/bin/time -f '%U %S' -o "$dir/cpu" \
    "$build/tests/fuzz/$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2560 \
    -print_final_stats=1 -artifact_prefix="$dir/artifacts/" "${dict[@]}" $fork_options \
    "$dir/new" "$here/corpus/$name" >"$dir/log" 2>&1 || status=$?
  local last_line cpu
  last_line=$(grep -E '^#[0-9]+.* cov: ' "$dir/log" | tail -1 || true)
  cpu=$(awk '{printf "%.0f", $1 + $2}' "$dir/cpu" 2>/dev/null || echo '?')
  if [[ $status -ne 0 || -n $(ls -A "$dir/artifacts") ]]; then
    echo "FAILED $name (exit $status); the log is $dir/log, the input in $dir/artifacts/:"
    ls "$dir/artifacts/" | sed 's/^/  /'
    grep -E 'DISAGREEMENT|ERROR|SUMMARY' -A2 "$dir/log" | head -12 | sed 's/^/  /'
    return 1
  fi
  local edges execs units
  edges=$(sed -nE 's/.* cov: ([0-9]+) .*/\1/p' <<<"$last_line")
  execs=$(sed -nE 's/.* exec\/s:? ([0-9]+) .*/\1/p' <<<"$last_line")
  units=$(sed -nE 's/^#([0-9]+).*/\1/p' <<<"$last_line")
  printf '%-20s edges %6s  exec/s %7s  runs %10s  cpu %6ss\n' "$name" "$edges" "$execs" "$units" "$cpu"
  if [[ $merge == --merge ]]; then
    mkdir -p "$here/corpus/$name"
    "$build/tests/fuzz/$name" -merge=1 -timeout=10 -rss_limit_mb=2560 "${dict[@]}" \
      "$here/corpus/$name" "$dir/new" >>"$dir/log" 2>&1
  fi
}
export -f run_target

targets=$(cd "$here" && ls fuzz_*.cpp | sed 's/\.cpp$//')
for name in $targets; do
  [[ -x $build/tests/fuzz/$name ]] || { echo "no fuzz target $name in $build" >&2; exit 1; }
done
echo "Fuzzing $(wc -w <<<"$targets") targets for ${seconds}s each, $jobs at a time"
if ! xargs -P "$jobs" -n 1 bash -c 'run_target "$0"' <<<"$targets"; then
  echo "Fuzzing found a fault; each reproducing input is named above." >&2
  exit 1
fi
