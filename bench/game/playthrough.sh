#!/bin/sh
# Peak resident memory of each demo play-through, headless, from a first start.
# Usage: bench/game/playthrough.sh [build folder]
set -eu
here=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$here/build}
for demo in popsicle scoop cake gallery; do
    storage=$(mktemp -d)
    [ "$demo" = gallery ] && "$build/app/sweet-treats" --headless --seed 7 --storage "$storage" \
        --script "$here/content/demo/popsicle.json" >/dev/null 2>&1
    /usr/bin/time -f "$demo: %M KB peak, %e s" "$build/app/sweet-treats" --headless --seed 7 \
        --storage "$storage" --script "$here/content/demo/$demo.json" >/dev/null
    rm -rf "$storage"
done
