#!/usr/bin/env bash
# CPU time an idle menu costs per frame in a window, the game and the X server
# together (goal: <= 1.5 ms): the menu is run twice on its own Xvfb, for FIRST
# and for LAST frames, from a storage folder it has played in (no privacy
# screen), and the difference of the CPU times (utime + stime of both
# processes) is divided by the frames between, so start-up and the intro cancel
# out. Two llvmpipe threads, as on a laptop without a GPU.
# `bench/render/idle.sh [BUILD_DIR] [SIZE] [FIRST] [LAST]`
set -euo pipefail
build="${1:-$(dirname "$0")/../../build}"
size="${2:-540x960}"
first="${3:-300}"
last="${4:-900}"
game="$build/app/sweet-treats"
work="$(mktemp -d)"
Xvfb -displayfd 3 -screen 0 1920x2000x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
trap 'kill "$xvfb"; rm -rf "$work"' EXIT
while [ ! -s "$work/display" ]; do sleep 0.05; done
export DISPLAY=":$(cat "$work/display")" LP_NUM_THREADS="${LP_NUM_THREADS:-2}" SDL_AUDIODRIVER=dummy
"$game" --headless --frames 30 --storage "$work/storage" >/dev/null 2>&1

# ticks of CPU (user + system) a process has used
ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
# cpu FRAMES: CPU seconds of the game and of the X server over a run of FRAMES frames
cpu() {
  local before after
  before=$(ticks "$xvfb")
  /usr/bin/time -f "%U %S" -o "$work/time" "$game" --frames "$1" --size "$size" --storage "$work/storage" \
    >/dev/null 2>&1
  after=$(ticks "$xvfb")
  awk -v x=$((after - before)) -v hz="$(getconf CLK_TCK)" '{ printf "%.3f %.3f\n", $1 + $2, x / hz }' "$work/time"
}
read -r game_a x_a < <(cpu "$first")
read -r game_b x_b < <(cpu "$last")
awk -v ga="$game_a" -v gb="$game_b" -v xa="$x_a" -v xb="$x_b" -v n=$((last - first)) -v size="$size" 'BEGIN {
  g = (gb - ga) * 1000 / n; x = (xb - xa) * 1000 / n
  printf "idle menu %s: %.2f ms of CPU a frame (game %.2f, X server %.2f; goal <= 1.5)\n", size, g + x, g, x
}'
