#!/usr/bin/env bash
# Installs what is missing, builds, and starts the editor (optionally on a file).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/scripts/setup.sh"
"$here/scripts/build.sh" -DKELVARO_BENCH=OFF
exec "$here/build/bin/kelvaro98" "$@"
