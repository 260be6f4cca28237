#!/usr/bin/env bash
# The many-file commands over a library of generated aircraft files, each command's time as a ratio
# to cat reading the same files: --check, --report --out-dir and --edit --out-dir, on one thread and
# on every processor; and the peak memory of --check over a thousand files against all of them.
#
#   bench/library_ratio.sh [BUILD_DIR] [FILES]      (defaults: build, 5000)
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$here/build}" && pwd)"
count="${2:-5000}"
program="$build/bin/kelvaro98"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Every layout the corpus writer knows, copied round robin under names of their own.
"$build/tests/kelvaro_write_corpus" "$work/corpus"
mapfile -t kinds < <(ls "$work/corpus"/*.air)
mkdir "$work/lib"
for ((i = 0; i < count; i++)); do
  cp "${kinds[i % ${#kinds[@]}]}" "$work/lib/$(printf 'a%05d' "$i").air"
done
mapfile -t files < <(ls "$work/lib"/*.air)
cat "${files[@]}" >/dev/null  # into the page cache

# The best of three runs, in seconds.
best() {
  local best=""
  for _ in 1 2 3; do
    rm -rf "$work/out" && mkdir "$work/out"
    local start end
    start=$(date +%s.%N)
    "$@" >/dev/null 2>&1 || true
    end=$(date +%s.%N)
    best=$(echo "$start $end ${best:-1e9}" | awk '{t = $2 - $1; print (t < $3 ? t : $3)}')
  done
  echo "$best"
}

export SOURCE_DATE_EPOCH=0
cat_time=$(best cat "${files[@]}")
jobs=$(nproc)

# The files split among $jobs processes, file i to process i mod $jobs.
for ((p = 0; p < jobs; p++)); do declare -a "share_$p=()"; done
for ((i = 0; i < count; i++)); do
  declare -n share="share_$((i % jobs))"
  share+=("${files[i]}")
done
unset -n share

# The same work as $jobs processes of one thread each, started together, each on its share of the
# files and writing into a folder of its own: what this machine gives that many threads with nothing
# shared between them, the ideal a parallel run is measured against.
partitioned() {  # COMMAND... (an --out-dir of "@" is each process's own folder)
  local best=""
  for _ in 1 2 3; do
    rm -rf "$work/part" && mkdir "$work/part"
    for ((p = 0; p < jobs; p++)); do mkdir "$work/part/$p"; done
    local start end
    start=$(date +%s.%N)
    for ((p = 0; p < jobs; p++)); do
      local -n mine="share_$p"
      local args=("${run[@]/#@/$work/part/$p}")
      "${args[@]}" --jobs 1 "${mine[@]}" "${tail[@]}" >/dev/null 2>&1 &
    done
    wait
    end=$(date +%s.%N)
    best=$(echo "$start $end ${best:-1e9}" | awk '{t = $2 - $1; print (t < $3 ? t : $3)}')
  done
  echo "$best"
}

# What writing a command's outputs costs in itself: cp of the files it wrote into a new folder.
copy_outputs() {
  local best=""
  for _ in 1 2 3; do
    rm -rf "$work/copy"
    local start end
    start=$(date +%s.%N)
    cp -r "$work/out" "$work/copy"
    end=$(date +%s.%N)
    best=$(echo "$start $end ${best:-1e9}" | awk '{t = $2 - $1; print (t < $3 ? t : $3)}')
  done
  echo "$best"
}

printf '%d files (%d layouts); cat: %.3f s\n' "$count" "${#kinds[@]}" "$cat_time"
printf '%-10s %9s %7s %11s %9s %7s %9s %11s %9s\n' command "jobs 1 s" "x cat" "cp out x cat" \
  "jobs $jobs s" "x cat" speed-up "$jobs procs s" "their s-u"
for name in check report edit; do
  case $name in
    check) run=("$program" --check) tail=() ;;
    report) run=("$program" --report --out-dir @) tail=() ;;
    edit) run=("$program" --edit --out-dir @) tail=(-- txtCraftName=Bench) ;;
  esac
  command=("${run[@]/#@/$work/out}")
  one=$(best "${command[@]}" --jobs 1 "${files[@]}" "${tail[@]}")
  copy=0
  if [ "$name" != check ]; then copy=$(copy_outputs); fi
  all=$(best "${command[@]}" --jobs "$jobs" "${files[@]}" "${tail[@]}")
  part=$(partitioned)
  awk -v n="--$name" -v one="$one" -v all="$all" -v cat="$cat_time" -v copy="$copy" -v part="$part" 'BEGIN {
    printf "%-10s %9.3f %7.1f %11s %9.3f %7.1f %8.1fx %11.3f %8.1fx\n", n, one, one / cat,
      (copy > 0 ? sprintf("%.1f", copy / cat) : "-"), all, all / cat, one / all, part, one / part }'
done

# What each file beyond the first thousand costs --check, against what it costs cat: the start of the
# process and whatever a run pays once drop out.
if [ "$count" -gt 1000 ]; then
  cat_first=$(best cat "${files[@]:0:1000}")
  check_first=$(best "$program" --check --jobs 1 "${files[@]:0:1000}")
  check_all=$(best "$program" --check --jobs 1 "${files[@]}")
  awk -v n="$count" -v cf="$cat_first" -v ca="$cat_time" -v kf="$check_first" -v ka="$check_all" 'BEGIN {
    c = (ca - cf) / (n - 1000) * 1e6; k = (ka - kf) / (n - 1000) * 1e6
    printf "--check --jobs 1, each file beyond 1000: %.1f us, cat %.1f us (%.2fx)\n", k, c, k / c }'
fi

# The peak resident memory of --check over the first thousand files and over them all, which should
# be the same: nothing a file leaves behind is kept once its line is written.
peak_kib() { { /usr/bin/time -f %M "$@" 2>&1 >/dev/null || true; } | tail -1; }
if [ -x /usr/bin/time ] && [ "$count" -gt 1000 ]; then
  for j in 1 "$jobs"; do
    first=$(peak_kib "$program" --check --jobs "$j" "${files[@]:0:1000}")
    whole=$(peak_kib "$program" --check --jobs "$j" "${files[@]}")
    awk -v j="$j" -v a="$first" -v b="$whole" -v n="$count" 'BEGIN {
      printf "--check --jobs %d peak resident: 1000 files %.1f MiB, %d files %.1f MiB (%.2f KiB a further file)\n",
        j, a / 1024, n, b / 1024, (b - a) / (n - 1000) }'
  done
fi
