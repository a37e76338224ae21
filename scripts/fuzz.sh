#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzz targets with clang in build-fuzz and runs each for SECONDS
# (default 600), in parallel, then merges what found new coverage into the
# seed corpora of tests/fuzz/corpus/. Set FUZZ_JOBS to run fewer at a time.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
bash scripts/build-fuzz.sh
bash tests/fuzz/run.sh build-fuzz "$seconds" --merge
