#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
#   ./test.sh --web [--quick]: builds the page and runs its tests in headless chromium
set -euo pipefail
cd "$(dirname "$0")"
if [ "${1:-}" = "--web" ]; then
  shift
  ./web.sh --build-only
  scripts/install-packages.sh chromium
  exec node tests/web/run.mjs "$@"
fi
scripts/setup.sh all
export SDL_AUDIODRIVER=dummy
ctest --test-dir build --output-on-failure -j "$(nproc)" --timeout 300
