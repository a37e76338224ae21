#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The browser check of the generated code: writes the table of contents, both
# menus and the arrays of a small site, and runs the wizard on a folder of it,
# and opens what they made in headless Chromium; then pages whose pasted
# code zephrane-make update made again.
#
#   bash tests/browser/run.sh [BUILD_DIR]     (default BUILD_DIR: build)
#
# Installs what it needs when missing: Debian's chromium (apt-get, with sudo
# when not root) and playwright-core from npm, which drives that chromium and
# downloads no browser of its own. Builds zephrane_write_site and
# zephrane_wizard_site in BUILD_DIR
# (configuring it first if needed). Exits non-zero when a check fails.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
build=${1:-$root/build}
[[ $build = /* ]] || build=$PWD/$build

as_root=()
[[ $(id -u) -eq 0 ]] || as_root=(sudo)

apt_install() {
  "${as_root[@]}" apt-get install -y --no-install-recommends "$@" ||
    { "${as_root[@]}" apt-get update && "${as_root[@]}" apt-get install -y --no-install-recommends "$@"; }
}

command -v chromium >/dev/null || apt_install chromium
command -v node >/dev/null && command -v npm >/dev/null || apt_install nodejs npm

if [[ ! -d $here/node_modules/playwright-core || $here/package-lock.json -nt $here/node_modules/.package-lock.json ]]; then
  (cd "$here" && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund)
fi

[[ -f $build/CMakeCache.txt ]] || cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Debug
cmake --build "$build" --target zephrane_write_site zephrane_wizard_site zephrane-make -j2

CHROMIUM=${CHROMIUM:-$(command -v chromium)} \
  node "$here/check.mjs" "$build/tests/browser/zephrane_write_site" \
  "$build/tests/browser/zephrane_wizard_site"

# Pages whose pasted code zephrane-make update made again.
CHROMIUM=${CHROMIUM:-$(command -v chromium)} \
  node "$here/checkupdate.mjs" "$build/src/cli/zephrane-make"
