#!/usr/bin/env bash
# Installs what is missing, builds, and runs the game with the options given.
# Without a display it runs headless for a few seconds and writes a screenshot.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
exec build/app/pavrel_game "$@"
