#!/usr/bin/env bash
# Installs what is missing, builds, and runs the game with the options given.
# Without a display it runs headless for a few seconds and writes a screenshot.
# Relative paths in the options are taken from the folder it is called from.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/scripts/setup.sh" game
exec "$here/build/app/sweet-treats" "$@"
