#!/usr/bin/env bash
# Installs the build into a temporary prefix with the README's commands and checks what a desktop
# makes of it: exactly the files of installed_files.txt; a valid menu entry that opens the .air type;
# the type known by name for .air and .AIR files of every layout; the icon in every size; a man page
# that renders with every form of --help in it; an installed program that runs and finds the window
# modules it loads for the window and --plot.
#   prefix_test.sh BUILD_DIR CORPUS_WRITER
set -euo pipefail
build="$1"
write_corpus="$2"
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"
share="$prefix/share"
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
for tool in desktop-file-validate update-desktop-database update-mime-database xdg-mime mimetype xmllint man; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing; scripts/setup.sh installs it"; exit 1; }
done

cmake --install "$build" --prefix "$prefix" --strip >"$work/install.log" || { cat "$work/install.log"; exit 1; }
(cd "$prefix" && find . -type f | sed 's|^\./||' | LC_ALL=C sort) >"$work/files"
diff -u "$here/installed_files.txt" "$work/files" || fail "the installed files are not those of installed_files.txt"

# The program.
expected_version="$("$build/bin/kelvaro98" --version)"
[ "$("$prefix/bin/kelvaro98" --version)" = "$expected_version" ] || fail "the installed kelvaro98 --version"
# --plot loads the installed plot module, which draws (an unreadable file: it says so; a file: a PNG).
plot="$("$prefix/bin/kelvaro98" --plot "$work/none.air" "$work/none.png" 2>&1)" && fail "--plot of no file succeeded"
[[ "$plot" == *"cannot draw"* ]] && fail "the installed kelvaro98 does not find its plot module: $plot"
"$write_corpus" "$work/plotted" >/dev/null
"$prefix/bin/kelvaro98" --plot "$work/plotted/fs98-typical.air" "$work/plotted.png" || fail "the installed --plot"
[ "$(head -c 4 "$work/plotted.png" | tail -c 3)" = "PNG" ] || fail "the installed --plot wrote no PNG"

# The menu entry: valid (hints are fine, warnings and errors are not) and with an icon that is there.
entry="$share/applications/kelvaro98.desktop"
desktop-file-validate "$entry" >"$work/validate" 2>&1 || true
grep -E "error|warning" "$work/validate" && fail "desktop-file-validate"
icon="$(sed -n 's/^Icon=//p' "$entry")"
[ -f "$share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "Icon=$icon is not an installed icon"

# The icons: a well-formed SVG, and PNGs of the size their folder names.
xmllint --noout "$share/icons/hicolor/scalable/apps/kelvaro98.svg" || fail "the SVG icon does not parse"
for png in "$share"/icons/hicolor/*x*/apps/kelvaro98.png; do
  side="$(basename "$(dirname "$(dirname "$png")")")"
  signature="$(od -An -tx1 -N8 "$png" | tr -d ' \n')"
  size="$(od -An -tu4 --endian=big -j16 -N8 "$png" | tr -s ' ' | sed 's/^ //; s/ /x/')"
  [ "$signature" = "89504e470d0a1a0a" ] && [ "$size" = "$side" ] || fail "$png is not a $side PNG ($size)"
done

# The file type and the association, seen through that prefix's share only, as a desktop without
# any other setting sees them.
xmllint --noout "$share/mime/packages/kelvaro98.xml" || fail "the MIME XML does not parse"
# (update-mime-database notes that the prefix is not on this shell's XDG_DATA_DIRS.)
update-mime-database "$share/mime" >"$work/mime.log" 2>&1 || { cat "$work/mime.log"; fail "update-mime-database"; }
update-desktop-database "$share/applications" || fail "update-desktop-database"
desktop() {
  env -i PATH=/usr/bin:/bin HOME="$work/home" XDG_DATA_HOME="$work/home/.local/share" \
    XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_DIRS="$share:/usr/share" "$@"
}
"$write_corpus" "$work/corpus" >/dev/null
for kind in fs5 fs95 fs98 wexo; do
  sample="$(ls "$work"/corpus/"$kind"[-.]*air | head -n 1)"
  for name in "$kind-craft.air" "${kind^^}CRAFT.AIR"; do
    cp "$sample" "$work/$name"
    type="$(desktop xdg-mime query filetype "$work/$name")"
    [ "$type" = "application/x-fs-air" ] || fail "xdg-mime query filetype $name: $type"
  done
done
default="$(desktop xdg-mime query default application/x-fs-air)"
[ "$default" = "kelvaro98.desktop" ] || fail "xdg-mime query default application/x-fs-air: '$default'"

# The man page: renders without a warning, and holds every form and description of --help.
page="$share/man/man1/kelvaro98.1"
LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" >"$work/man.txt" 2>"$work/man.err" || fail "man -l"
[ -s "$work/man.err" ] && { cat "$work/man.err"; fail "man -l warned"; }
flat() { sed 's/.\x08//g' | tr -s ' \n' '  '; }
rendered="$(flat <"$work/man.txt")"
# Each form, its description (joined from its lines) and each "Heading: text" line's text.
"$build/bin/kelvaro98" --help | awk '
  function flush() { if (d != "") print d; d = ""; form = 0 }
  /^  kelvaro98/ { flush(); s = substr($0, 3); form = 1
                   if (match(s, /  +/)) { print substr(s, 1, RSTART - 1); d = substr(s, RSTART + RLENGTH) }
                   else print s
                   next }
  form && /^   +/ { sub(/^ +/, ""); d = (d == "" ? $0 : d " " $0); next }
  { flush() }
  /^[A-Z][a-z ]*: / { print substr($0, index($0, ": ") + 2) }
  END { flush() }' >"$work/help-parts"
grep -q "^kelvaro98 --help" "$work/help-parts" || fail "no usage forms read from --help"
while IFS= read -r part; do
  part="$(flat <<<"$part" | sed 's/ $//')"
  [[ "$rendered" == *"$part"* ]] || fail "the man page lacks: $part"
done <"$work/help-parts"

[ "$failures" -eq 0 ] || exit 1
echo "installed into a prefix: files, menu entry, file type, icons, man page and program are right"
