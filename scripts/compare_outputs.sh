#!/usr/bin/env bash
# Shows that the command line of this work tree makes exactly what the one of another revision makes
# of the same aircraft files: the --check lines, the --dump documents, the files, messages and exit
# status of --resave and of a set of --edit changes, the --report of each file (to a file and to
# stdout) and the --diff of pairs of files (as text and as JSON). Each difference is named, with the
# first lines that differ.
#
#   scripts/compare_outputs.sh [REVISION]     default: HEAD (the work tree against its last commit)
#
# The work tree is built in build/, or in the folder BUILD_DIR names; the other revision with at most
# JOBS (default 8) compilations at a time.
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
cmake --build "$work/base/build" --target kelvaro98 -j "${JOBS:-8}" >/dev/null

# The report's header shows the clock; both builds read this one instead.
export SOURCE_DATE_EPOCH=946684800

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
  "txtComplexID(5)=-9452"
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
      # Aircraft files are bytes; the rest is text, reports in Windows-1252.
      if [ "$part" = out ] && [ "${name#--report}" = "$name" ]; then
        cmp -l "$work/old.out" "$work/new.out" 2>&1 | head -n 4 | sed 's/^/    /' || true
      else
        diff -a "$work/old.$part" "$work/new.$part" | head -n 8 | sed 's/^/    /' || true
      fi
      failures=$((failures + 1))
      return
    fi
  done
}

files=()
for file in "$work"/corpus/*.air "$here"/../shared/realair/*.air; do
  if [ -f "$file" ]; then files+=("$file"); fi
done

for file in "${files[@]}"; do
  title="$(basename "$file")"
  compare "--check $title" --check "$file"
  compare "--dump $title" --dump "$file"
  compare "--resave $title" --resave "$file" OUT
  for e in "${edits[@]}"; do compare "--edit $title $e" --edit "$file" OUT "$e"; done
  compare "--edit $title (all)" --edit "$file" OUT "txtCraftName=All" "txtNumEngines=3" "chkLandMe=1" \
    "txtVS_ROC=100" "cboPnlName=2"
  compare "--edit $title (record 1100 window)" --edit "$file" OUT "cmdSecondary=" "txt1100(73)=5" \
    "txt1100(53)=-7" "txtHStabLift=123" "cmdBack="
  compare "--report $title" --report "$file" OUT
  compare "--report $title (stdout)" --report "$file"
done

# Each file against the next (the last against the first): the same version and across versions.
for i in "${!files[@]}"; do
  a="${files[$i]}"
  b="${files[$(((i + 1) % ${#files[@]}))]}"
  pair="$(basename "$a") $(basename "$b")"
  compare "--diff $pair" --diff "$a" "$b"
  compare "--diff $pair --json" --diff "$a" "$b" --json
done
if [ "$failures" -ne 0 ]; then
  echo "$failures outputs differ from $base"
  exit 1
fi
echo "All outputs are the same as those of $base"
