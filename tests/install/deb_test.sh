#!/usr/bin/env bash
# Makes the .deb with cpack and checks what dpkg would install: the files of installed_files.txt under
# /usr and nothing else, Depends that name the Qt 6 libraries the program links (from dpkg-shlibdeps),
# and a packaged program that runs and finds its plot module.
#   deb_test.sh BUILD_DIR
set -euo pipefail
build="$1"
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
for tool in dpkg-shlibdeps file; do  # cpack's shlibdeps step runs both
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing; scripts/setup.sh installs it"; exit 1; }
done

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; exit 1; }
debs=("$work"/out/*.deb)
[ "${#debs[@]}" -eq 1 ] && [ -f "${debs[0]}" ] || { cat "$work/cpack.log"; echo "FAIL: cpack made no single .deb"; exit 1; }
deb="${debs[0]}"

# Folders aside, the package holds the installed files under /usr.
dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sed 's|^\./usr/||' | LC_ALL=C sort >"$work/files"
diff -u "$here/installed_files.txt" "$work/files" || fail "the packaged files are not those of installed_files.txt"

depends="$(dpkg-deb -f "$deb" Depends)"
for package in libqt6core6 libqt6gui6 libqt6widgets6 libfreetype6 zlib1g fonts-dejavu-core libstdc++6 libc6; do
  [[ ", $depends," == *", $package "* || ", $depends," == *", $package,"* ]] || fail "Depends lacks $package: $depends"
done

# The version is the one the program reports.
dpkg-deb -x "$deb" "$work/root"
reported="$("$work/root/usr/bin/kelvaro98" --version)" || fail "the packaged kelvaro98 --version"
[ "$reported" = "kelvaro98 $(dpkg-deb -f "$deb" Version)" ] || fail "package version $(dpkg-deb -f "$deb" Version), program says $reported"
plot="$("$work/root/usr/bin/kelvaro98" --plot "$work/none.air" "$work/none.png" 2>&1)" && fail "--plot of no file succeeded"
[[ "$plot" == *"cannot draw"* ]] && fail "the packaged kelvaro98 does not find its plot module: $plot"

[ "$failures" -eq 0 ] || exit 1
echo "$(basename "$deb"): files, Depends ($depends) and program are right"
