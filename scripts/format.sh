#!/usr/bin/env bash
# clang-format over every C++ file git tracks: `--check` fails (naming the files) where the style is
# not kept, without it the files are formatted in place.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files '*.cpp' '*.h' '*.h.in')
if [ "${1:-}" = "--check" ]; then
  clang-format --dry-run --Werror "${files[@]}"
else
  clang-format -i "${files[@]}"
fi
