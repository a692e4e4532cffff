#!/usr/bin/env bash
# Builds the libFuzzer harnesses with clang (into build-fuzz/) and runs each for
# SECONDS (default 60), seeded from the project's own files; PAVREL_FUZZ_SEED
# (default 1) repeats a run's mutations. New inputs go to
# build-fuzz/corpus/<harness>; a crash leaves its input in build-fuzz/findings/.
#   scripts/fuzz.sh [SECONDS] [HARNESS...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
harnesses=("$@")
((${#harnesses[@]})) || harnesses=(save_file scene_file input_script png wav gallery_index crosspromo_feed)
jobs=${PAVREL_JOBS:-$(nproc)}

# the art generators run during the build: leaks at their exit are no finding
ASAN_OPTIONS=detect_leaks=0 cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DPAVREL_FUZZ=ON -DPAVREL_TESTS=OFF \
  -DPAVREL_BENCH=OFF >/dev/null
ASAN_OPTIONS=detect_leaks=0 cmake --build build-fuzz -j "$jobs" --target "${harnesses[@]/#/fuzz_}"

seeds_of() {
  case $1 in
    save_file) echo fuzz/corpus/save_file ;;
    input_script) echo fuzz/corpus/input_script ;;
    gallery_index) echo fuzz/corpus/gallery_index ;;
    crosspromo_feed) echo fuzz/corpus/crosspromo_feed ;;
    scene_file) echo fuzz/corpus/scene_file content/scenes content/templates tests/data/platform/scenes \
      tests/data/platform/templates ;;
    png) echo build-fuzz/content/sprites tests/data ;;
    wav) echo build-fuzz/content/sounds tests/data ;;
  esac
}

export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen
mkdir -p build-fuzz/findings
for h in "${harnesses[@]}"; do
  mkdir -p "build-fuzz/corpus/$h"
  echo "fuzzing $h for ${seconds}s"
  # shellcheck disable=SC2046
  "build-fuzz/fuzz/fuzz_$h" -max_total_time="$seconds" -max_len=262144 -rss_limit_mb=2048 -timeout=10 \
    -print_final_stats=1 -seed="${PAVREL_FUZZ_SEED:-1}" -artifact_prefix="build-fuzz/findings/$h-" \
    "build-fuzz/corpus/$h" $(seeds_of "$h") 2>"build-fuzz/$h.log" || {
    tail -40 "build-fuzz/$h.log"
    echo "fuzz_$h found a fault: the input is in build-fuzz/findings/" >&2
    exit 1
  }
  grep -E "stat::number_of_executed_units|cov:" "build-fuzz/$h.log" | tail -2
done
