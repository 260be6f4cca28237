#!/usr/bin/env bash
# Installs what building and testing need on a Debian machine (only the packages that are missing).
set -euo pipefail
packages=(build-essential cmake ninja-build pkg-config qt6-base-dev qt6-qpa-plugins libgl-dev libgtest-dev
          libgmock-dev libbenchmark-dev clang-format fonts-dejavu-core qt6-svg-dev
          zlib1g-dev       # zlib: the PNG encoder of --plot
          libfreetype-dev  # FreeType: the texts of --plot's picture, drawn without Qt
          clang libclang-rt-dev  # clang and its libFuzzer build the fuzz targets (scripts/fuzz.sh)
          xvfb xauth libx11-dev  # a real X display for the window tests that need one (xvfb-run)
          git                    # scripts/compare_outputs.sh builds another revision from a worktree
          time                   # bench/library_ratio.sh: the peak memory of a command
          # What the install tests (tests/install) run: the desktop's checks, the man page, the .deb's
          # tools (file for dpkg-shlibdeps, which cpack calls).
          desktop-file-utils shared-mime-info xdg-utils libfile-mimeinfo-perl libxml2-utils man-db dpkg-dev
          file)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi
