#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The packaging check: builds a release of Zephrane in build-package, installs
# it into a scratch folder and validates the desktop entry, the metainfo and
# the icons there, builds the Debian package with Debian's hardening flags
# and checks its contents, its dependencies, the hardening of its programs
# and what lintian says of it. Where CI=true it also installs the package, starts the
# installed program on the offscreen platform until its main window is up,
# ends it and removes the package again; elsewhere it says that it skipped
# that, so that nobody running the tests has a package installed for them.
#
#   bash scripts/check-package.sh
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh $(cat scripts/packages.txt)

# Debian's hardening flags, as a package build gets them: fortified
# functions, the stack protector, a read-only relocation table bound at
# start (relro, BIND_NOW) and position-independent executables. CMake reads
# no CPPFLAGS, so the preprocessor's part goes in with the compiler's.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)
build=$PWD/build-package
# A fresh configure each time, so that the flags above are the ones used.
rm -f "$build/CMakeCache.txt"
CXXFLAGS=$cxxflags LDFLAGS=$ldflags cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release \
  -DZEPHRANE_SANITIZE=OFF -DZEPHRANE_TESTS=OFF -DZEPHRANE_BENCH=OFF >/dev/null
cmake --build "$build" -j"$(nproc)"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() {
  echo "check-package: $*" >&2
  exit 1
}

# What `cmake --install` puts where a desktop looks for it.
stage=$scratch/stage
cmake --install "$build" --prefix "$stage" >/dev/null
shopt -s nullglob
entries=("$stage"/share/applications/*.desktop)
[[ ${#entries[@]} -eq 1 ]] || fail "expected one desktop entry, found ${#entries[@]}"
app_id=$(basename "${entries[0]}" .desktop)
[[ -x $stage/bin/zephrane ]] || fail "bin/zephrane is not installed"
desktop-file-validate "${entries[0]}"
grep -qx "Icon=$app_id" "${entries[0]}" || fail "the desktop entry does not name the icon $app_id"
metainfo=$stage/share/metainfo/$app_id.metainfo.xml
[[ -f $metainfo ]] || fail "share/metainfo/$app_id.metainfo.xml is not installed"
appstreamcli validate --no-net "$metainfo"
# The tree check also sees that the metainfo's launchable is the entry installed.
appstreamcli validate-tree --no-net "$stage"
icons=$stage/share/icons/hicolor
[[ -f $icons/scalable/apps/$app_id.svg ]] || fail "the scalable icon is not installed"
for size in 16 32 48 64 128 256; do
  png=$icons/${size}x$size/apps/$app_id.png
  [[ -f $png ]] || fail "the ${size}x$size icon is not installed"
  file -b "$png" | grep -q "^PNG image data, $size x $size," || fail "$png is not a $size x $size PNG"
done

# The Debian package: the same files under /usr, and a dependency on the
# Debian package of every Qt library that an installed program links.
rm -f "$build"/*.deb
(cd "$build" && cpack -G DEB >/dev/null)
debs=("$build"/*.deb)
[[ ${#debs[@]} -eq 1 ]] || fail "expected one .deb in $build, found ${#debs[@]}"
deb=${debs[0]}
dpkg-deb -I "$deb"
package=$(dpkg-deb -f "$deb" Package)
# The names of the packages it depends on, one a line, versions left out.
depends=$(dpkg-deb -f "$deb" Depends | tr ',|' '\n\n' | sed 's/^ *//; s/[ (].*//')
unpacked=$scratch/unpacked
dpkg-deb -x "$deb" "$unpacked"
for path in usr/bin/zephrane usr/share/applications/$app_id.desktop \
  usr/share/metainfo/$app_id.metainfo.xml usr/share/icons/hicolor/scalable/apps/$app_id.svg; do
  [[ -e $unpacked/$path ]] || fail "the package lacks /$path"
done
for program in "$unpacked"/usr/bin/*; do
  for library in $(readelf -d "$program" | sed -n 's/.*NEEDED.*\[libQt6\([A-Za-z]*\)\.so\.6\]/\1/p'); do
    qt_package=libqt6${library,,}6
    grep -qx "$qt_package" <<<"$depends" ||
      fail "$(basename "$program") links libQt6$library, but the package does not depend on $qt_package"
  done
done

# Debian's own checks of the package. An error or a warning fails; the info
# tags that stay are listed with their reasons in dist/lintian-info-tags.
lintian_log=$scratch/lintian.log
lintian --info --display-info --tag-display-limit 0 "$deb" | tee "$lintian_log" || true
if grep -E '^[EW]: ' "$lintian_log" >/dev/null; then
  fail "lintian reports errors or warnings on $(basename "$deb")"
fi
# The hardening of every installed program, read from the binaries
# themselves: bound at start, read-only relocations, position independent,
# with the stack protector and fortified functions.
for program in "$unpacked"/usr/bin/*; do
  name=$(basename "$program")
  dynamic=$(readelf -d "$program")
  symbols=$(readelf -sW --dyn-syms "$program")
  grep -q 'FLAGS.*BIND_NOW' <<<"$dynamic" || fail "$name is not linked with BIND_NOW"
  readelf -lW "$program" | grep GNU_RELRO >/dev/null || fail "$name has no read-only relocations"
  readelf -hW "$program" | grep 'Type:.*DYN' >/dev/null || fail "$name is not position independent"
  grep -q '__stack_chk_fail' <<<"$symbols" || fail "$name is built without the stack protector"
  grep -q '__[a-z_]*_chk@' <<<"$symbols" || fail "$name calls no fortified function"
done

if [[ ${CI:-} != true ]]; then
  echo "check-package: skipped installing the package (only done where CI=true)"
  echo "Package checks passed."
  exit 0
fi

# Install, start, end, remove. The package is removed however the check ends.
as_root=()
[[ $(id -u) -eq 0 ]] || as_root=(sudo)
export DEBIAN_FRONTEND=noninteractive
trap '"${as_root[@]}" dpkg -r "$package" >/dev/null || true; rm -rf "$scratch"' EXIT
if ! "${as_root[@]}" dpkg -i "$deb"; then
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" apt-get install -f -y --no-install-recommends
fi
dpkg-query -W -f='${Status}' "$package" | grep -q "install ok installed" ||
  fail "the package did not install"

# The program prints nothing of its own; Qt's accessibility log names every
# window as it is shown, with its title, which tells that the main window
# appeared and not just that the process started.
log=$scratch/run.log
(cd "$scratch" && QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES="qt.accessibility.cache.debug=true" \
  exec /usr/bin/zephrane >"$log" 2>&1) &
pid=$!
shown=false
for _ in $(seq 100); do
  grep -q 'name="Orvel \.\.\. Zephrane"' "$log" && { shown=true; break; }
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.2
done
sleep 1
if ! kill -0 "$pid" 2>/dev/null; then
  wait "$pid" && status=0 || status=$?
  cat "$log" >&2
  fail "the installed program ended by itself (exit status $status)"
fi
kill "$pid"
wait "$pid" || true
$shown || { cat "$log" >&2; fail "the installed program showed no main window within 20 seconds"; }
echo "check-package: the installed /usr/bin/zephrane showed its main window"

"${as_root[@]}" dpkg -r "$package"
[[ ! -e /usr/bin/zephrane ]] || fail "/usr/bin/zephrane is still there after removing the package"
trap 'rm -rf "$scratch"' EXIT
echo "Package checks passed."
