#!/usr/bin/env bash
# Frame times of each demo played in a window at SIZE (default 1080x1920) on two
# cores without a GPU: llvmpipe with two threads, the game and its own Xvfb
# pinned to cores 0 and 1. Prints each run's frame median and p95 from --stats
# (goal: p95 <= 16.7 ms), with the frames drawn: the first start's privacy
# screen fading in over the menu (60 frames; p95 is the third-longest, a frame
# of the fade), the menu left idle for ten seconds, then each demo from a first
# start. CORES picks the two cores (default 0,1), away from other work on a shared machine.
# `[CORES=a,b] bench/game/fullhd.sh [BUILD_DIR] [SIZE]`
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${1:-$root/build}"
size="${2:-1080x1920}"
game="$build/app/sweet-treats"
work="$(mktemp -d)"
cores="${CORES:-0,1}"
taskset -c "$cores" Xvfb -displayfd 3 -screen 0 2000x2000x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
trap 'kill "$xvfb"; rm -rf "$work"' EXIT
while [ ! -s "$work/display" ]; do sleep 0.05; done
export DISPLAY=":$(cat "$work/display")" LP_NUM_THREADS=2 SDL_AUDIODRIVER=dummy

# run NAME ARGS...: one run with its report, summed up on one line
run() {
  local name=$1
  shift
  taskset -c "$cores" "$game" --size "$size" --seed 7 --stats "$work/$name.json" "$@" >/dev/null 2>&1
  python3 - "$work/$name.json" "$name" <<'PY'
import json, sys
r = json.load(open(sys.argv[1]))
print(f"{sys.argv[2]:9s} frames {r['frames']:5d} drawn {r['drawn_frames']:5d}  frame median {r['frame_ms']['median']:6.2f} ms"
      f"  p95 {r['frame_ms']['p95']:6.2f} ms (goal <= 16.7)  draw p95 {r['draw_ms']['p95']:6.2f}  present p95 {r['present_ms']['p95']:6.2f}")
PY
}
run fade --frames 60 --storage "$work/first"
"$game" --headless --frames 30 --storage "$work/returning" >/dev/null 2>&1
run menu --frames 600 --storage "$work/returning"
for demo in popsicle scoop cake; do
  script="$root/content/demo/$demo.json"
  frames=$(python3 -c 'import json, sys; print(max(e["frame"] for e in json.load(open(sys.argv[1]))["events"]) + 30)' "$script")
  run "$demo" --frames "$frames" --storage "$work/$demo" --script "$script"
done
