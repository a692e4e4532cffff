#!/usr/bin/env bash
# Start-up to the first drawn frame: the game against a bare SDL2 program that
# opens the same window and renderer and presents one frame. Headless (offscreen)
# always; in a window too when a display is set (e.g. under xvfb-run).
set -euo pipefail
build="${1:-$(dirname "$0")/../../build}"
bare="$build/bench/render/bench_render_bare"
game="$build/app/pavrel_game"
shot="$(mktemp --suffix .png)"
# a storage folder of its own: the player's may be in use by a running game
storage="$(mktemp -d)"
trap 'rm -rf "$shot" "$storage"' EXIT
hyperfine -N -w 3 -r 20 "$bare --headless" "$game --headless --frames 1 --storage $storage --screenshot $shot"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  hyperfine -N -w 3 -r 20 "$bare" "$game --frames 1 --storage $storage"
fi
