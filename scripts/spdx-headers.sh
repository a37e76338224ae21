#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Gives every source file of the project the line that names its licence,
# in the comment form of its language, where it lacks one: at the top, or
# after a "#!" line. Running it again changes nothing. Test data (fixtures,
# seed corpora) keeps its bytes.
#
#   bash scripts/spdx-headers.sh           add the line where it is missing
#   bash scripts/spdx-headers.sh --check   list the files that lack it; fails if any do
set -euo pipefail
cd "$(dirname "$0")/.."
licence="SPDX-License-Identifier: GPL-3.0-or-later"
check=false
[[ ${1:-} == --check ]] && check=true

comment_for() {
  case $1 in
  *.cpp | *.h | *.c | *.mjs) echo "//" ;;
  CMakeLists.txt | */CMakeLists.txt | *.cmake | *.sh | *.py) echo "#" ;;
  *) echo "" ;;
  esac
}

missing=()
while IFS= read -r -d '' file; do
  case /$file in
  */.* | */fixtures/* | */corpus/* | */corpora/*) continue ;;
  esac
  [[ -f $file ]] || continue
  marker=$(comment_for "$file")
  [[ -n $marker ]] || continue
  head -n 3 "$file" | grep -q "SPDX-License-Identifier:" && continue
  missing+=("$file")
  $check && continue
  line="$marker $licence"
  if head -n 1 "$file" | grep -q '^#!'; then
    { head -n 1 "$file"; echo "$line"; tail -n +2 "$file"; } >"$file.spdx"
  else
    { echo "$line"; cat "$file"; } >"$file.spdx"
  fi
  chmod --reference="$file" "$file.spdx"
  mv "$file.spdx" "$file"
done < <(git ls-files -z --cached --others --exclude-standard)

if $check; then
  if [[ ${#missing[@]} -gt 0 ]]; then
    printf 'spdx-headers: no licence line in %s\n' "${missing[@]}" >&2
    echo "spdx-headers: run bash scripts/spdx-headers.sh to add it" >&2
    exit 1
  fi
  exit 0
fi
[[ ${#missing[@]} -eq 0 ]] || printf 'spdx-headers: added the licence line to %s\n' "${missing[@]}"
