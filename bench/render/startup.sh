#!/usr/bin/env bash
# Start-up to the first drawn frame: the game against a bare SDL2 program that
# opens the same window and renderer and presents one frame (goal: the game
# within 1.3 × the bare program). Prints the medians of hyperfine's runs and the
# ratios. The game starts from a fresh storage folder (a first start: the
# privacy screen over the menu) and from one it has played in before.
# Headless (offscreen, ending with a screenshot) always; in a window too when a
# display is set (e.g. under xvfb-run).
# `bench/render/startup.sh [BUILD_DIR] [RUNS]`
set -euo pipefail
build="${1:-$(dirname "$0")/../../build}"
runs="${2:-20}"
bare="$build/bench/render/bench_render_bare"
game="$build/app/sweet-treats"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# a returning player's folder: the game has run in it once
"$game" --headless --frames 30 --storage "$work/returning" >/dev/null 2>&1

# measure NAME BARE_ARGS GAME_ARGS: the bare program, the game fresh and returning
measure() {
  local name=$1 bare_args=$2 game_args=$3 csv="$work/$1.csv"
  hyperfine -N -w 3 -r "$runs" --style none --export-csv "$csv" \
    --prepare true --prepare "rm -rf $work/fresh" --prepare true \
    "$bare $bare_args" \
    "$game $game_args --storage $work/fresh" \
    "$game $game_args --storage $work/returning" >/dev/null
  # columns: command, mean, stddev, median, ... (seconds)
  awk -F, -v name="$name" 'NR >= 2 { ms[NR] = $4 * 1000 }
    END {
      printf "%-9s bare %6.1f ms | game, first start %6.1f ms = %.2f x | returning %6.1f ms = %.2f x (goal <= 1.3 x)\n",
             name, ms[2], ms[3], ms[3] / ms[2], ms[4], ms[4] / ms[2]
    }' "$csv"
}

measure headless "--headless" "--headless --frames 1 --screenshot $work/shot.png"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  measure window "" "--frames 1"
fi
