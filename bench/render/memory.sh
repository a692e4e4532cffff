#!/usr/bin/env bash
# Peak resident memory (MB, medians of three runs) of the game beside the bare
# SDL2 program that opens the same renderer: headless with and without a
# screenshot and, under a display (e.g. `xvfb-run -a bench/render/memory.sh`),
# the menu in a window, at a first start (the privacy screen over it) and for a
# returning player.
set -euo pipefail
build="${1:-$(dirname "$0")/../../build}"
bare="$build/bench/render/bench_render_bare"
game="$build/app/sweet-treats"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# peak resident memory of a command in kB, from an empty storage folder
peak() {
  rm -rf "$work/storage"
  if [ "$1" = returning ]; then
    shift
    mkdir -p "$work/storage" && echo '{"m_firstStart":false}' >"$work/storage/privacypolicy.txt"
  fi
  /usr/bin/time -f %M -o "$work/kib" "$@" >/dev/null 2>&1
  echo $(( $(cat "$work/kib") * 1024 / 1000 ))
}
median() { printf '%s\n' "$@" | sort -n | sed -n 2p | awk '{ printf "%.1f", $1 / 1000 }'; }
row() {
  local name="$1"; shift
  local a b c
  a=$(peak "$@"); b=$(peak "$@"); c=$(peak "$@")
  printf '%-28s %6s MB\n' "$name" "$(median "$a" "$b" "$c")"
}

row "bare, headless" "$bare" --headless
row "bare, headless, textured" "$bare" --headless --textured
row "game, headless, no pixels" "$game" --headless --frames 60 --storage "$work/storage"
row "game, headless, screenshot" "$game" --headless --frames 60 --storage "$work/storage" --screenshot "$work/shot.png"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  row "bare, window" "$bare"
  row "bare, window, textured" "$bare" --textured
  row "game, menu in a window" "$game" --frames 300 --storage "$work/storage"
  # a returning player: the privacy policy was accepted at an earlier start
  row "game, menu in a window, again" returning "$game" --frames 300 --storage "$work/storage"
fi
