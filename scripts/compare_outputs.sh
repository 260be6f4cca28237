#!/usr/bin/env bash
# Shows that the command line of this work tree makes exactly what the one of another revision makes
# of the same aircraft files: the --check lines, the --dump documents, and the files, messages and exit
# status of --resave and of a set of --edit changes.
#
#   scripts/compare_outputs.sh [REVISION]     default: HEAD (the work tree against its last commit)
#
# The work tree is built in build/, or in the folder BUILD_DIR names.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
base="${1:-HEAD}"
work="$(mktemp -d)"
trap 'git -C "$here" worktree remove --force "$work/base" >/dev/null 2>&1 || true; rm -rf "$work"' EXIT

"$here/scripts/setup.sh"
build="$here/${BUILD_DIR:-build}"
BUILD_DIR="${BUILD_DIR:-build}" "$here/scripts/build.sh" >/dev/null
git -C "$here" worktree add --detach "$work/base" "$base" >/dev/null 2>&1
cmake -S "$work/base" -B "$work/base/build" -G Ninja -DKELVARO_BENCH=OFF >/dev/null
cmake --build "$work/base/build" --target kelvaro98 >/dev/null

new="$build/bin/kelvaro98"
old="$work/base/build/bin/kelvaro98"
"$build/tests/kelvaro_write_corpus" "$work/corpus"

# The written file has the same name for both builds (FS5 files hold their own name).
# Each change alone, as NAME=VALUE (or NAME:dblclick); controls a version does not show are refused
# alike by both builds.
edits=(
  "txtCraftName=Piper Cub" "txtCraftName=" "txtDescription=Two seats, tandem"
  "txtF6PerfSpec=Cruise 90 mph" "txtPerfSpec(0)=Climb 500 fpm" "txtNumEngines=2" "txtNumEngines=7"
  "txtNumEngines=x" "txtVS_ROC=750" "txtVS_ROC=40000" "chkLandMe=1" "chkLandMe=2" "chkAutoPilot(0)=1"
  "chkAutoPilot(1)=0" "chkSelNav(1)=1" "chkSelNav(2)=1" "chkOpt0329(2)=1" "optNav2(1)=" "cboPnlName=3"
  "cboPnlName=8" "cboPnlName=24" "txtSimVer=" "txtSimName:dblclick" "lblShowLocn=" "cmdShowScal="
)

failures=0
compare() {  # NAME, then the arguments after the command for both builds; OUT in them is replaced
  local name="$1"
  shift
  local side
  for side in old new; do
    local bin="${!side}" args=()
    local a
    for a in "$@"; do args+=("${a//OUT/$work/$side/OUT.AIR}"); done
    mkdir -p "$work/$side"
    rm -f "$work/$side/OUT.AIR"
    set +e
    "$bin" "${args[@]}" >"$work/$side.stdout" 2>"$work/$side.stderr"
    echo "exit $?" >>"$work/$side.stdout"
    set -e
    sed -i "s|$work/$side/|OUTDIR/|g" "$work/$side.stderr" "$work/$side.stdout"
    if [ -f "$work/$side/OUT.AIR" ]; then mv "$work/$side/OUT.AIR" "$work/$side.out"; else : >"$work/$side.out"; fi
  done
  local part
  for part in stdout stderr out; do
    if ! cmp -s "$work/old.$part" "$work/new.$part"; then
      echo "DIFFERS ($part): $name"
      failures=$((failures + 1))
      return
    fi
  done
}

for file in "$work"/corpus/*.air "$here"/../shared/realair/*.air; do
  [ -f "$file" ] || continue
  title="$(basename "$file")"
  compare "--check $title" --check "$file"
  compare "--dump $title" --dump "$file"
  compare "--resave $title" --resave "$file" OUT
  for e in "${edits[@]}"; do compare "--edit $title $e" --edit "$file" OUT "$e"; done
  compare "--edit $title (all)" --edit "$file" OUT "txtCraftName=All" "txtNumEngines=3" "chkLandMe=1" \
    "txtVS_ROC=100" "cboPnlName=2"
done
if [ "$failures" -ne 0 ]; then
  echo "$failures outputs differ from $base"
  exit 1
fi
echo "All outputs are the same as those of $base"
