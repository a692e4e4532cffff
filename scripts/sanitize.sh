#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer (into
# build-asan/) and runs the whole test suite there: any report fails its test.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${PAVREL_JOBS:-$(nproc)}
# the art generators run during the build: leaks at their exit are no finding
ASAN_OPTIONS=detect_leaks=0 cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DPAVREL_SANITIZE=ON -DPAVREL_BENCH=OFF >/dev/null
ASAN_OPTIONS=detect_leaks=0 cmake --build build-asan -j "$jobs"
export SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
ctest --test-dir build-asan --output-on-failure -j "$jobs" --timeout 600
