#!/usr/bin/env bash
# Start-up to the first drawn frame: the game against a bare SDL2 program that
# opens the same window and renderer and presents one frame (goal: the game
# within 1.3 × the bare program). Prints the medians of the runs and the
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

# Wall time of one run of a command, in microseconds.
run_us() {
  local start end
  start=$(date +%s%N)
  "$@" >/dev/null 2>&1
  end=$(date +%s%N)
  echo $(((end - start) / 1000))
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) / 1000 }'; }

# measure NAME BARE_ARGS GAME_ARGS: the bare program, the game fresh and returning,
# one run of each a round, so that a machine whose speed drifts (a shared one)
# weighs on all three alike; three rounds first to warm the caches
measure() {
  local name=$1 bare_args=$2 game_args=$3 round
  : >"$work/bare.us" && : >"$work/fresh.us" && : >"$work/returning.us"
  for ((round = -3; round < runs; ++round)); do
    rm -rf "$work/fresh"
    local b f r
    # the arguments are words to split
    b=$(run_us "$bare" $bare_args)
    f=$(run_us "$game" $game_args --storage "$work/fresh")
    r=$(run_us "$game" $game_args --storage "$work/returning")
    if ((round >= 0)); then
      echo "$b" >>"$work/bare.us"
      echo "$f" >>"$work/fresh.us"
      echo "$r" >>"$work/returning.us"
    fi
  done
  awk -v name="$name" -v b="$(median <"$work/bare.us")" -v f="$(median <"$work/fresh.us")" \
    -v r="$(median <"$work/returning.us")" 'BEGIN {
      printf "%-9s bare %6.1f ms | game, first start %6.1f ms = %.2f x | returning %6.1f ms = %.2f x (goal <= 1.3 x)\n",
             name, b, f, f / b, r, r / b
    }'
}

measure headless "--headless" "--headless --frames 1 --screenshot $work/shot.png"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  measure window "" "--frames 1"
fi
