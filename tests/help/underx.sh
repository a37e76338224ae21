#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# underx.sh COMMAND [ARG...]: runs a test on a private X server of its own,
# with the desktop's opener at hand. Exits 77 (skipped) where either is
# missing.
command -v Xvfb >/dev/null 2>&1 && command -v xdg-open >/dev/null 2>&1 || {
    echo "SKIP: needs Xvfb and xdg-open (Debian's xvfb and xdg-utils)"
    exit 77
}
dir=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$dir/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 200); do
    [ -s "$dir/display" ] && break
    sleep 0.05
done
if [ ! -s "$dir/display" ]; then
    kill "$xvfb" 2>/dev/null
    rm -rf "$dir"
    echo "Xvfb did not start"
    exit 1
fi
DISPLAY=:$(cat "$dir/display") QT_QPA_PLATFORM=xcb "$@"
status=$?
kill "$xvfb" 2>/dev/null
wait "$xvfb" 2>/dev/null
rm -rf "$dir"
exit "$status"
