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
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
checks="strict_string_checks=1:detect_stack_use_after_return=1"
# After drawing through the GL driver, the leak checker of this compiler's runtime
# can crash reading the driver's thread-local storage at exit ("Tracer caught
# signal 11"), in some tests and checkout folders and not others: the label
# tests, the gallery page's golden and the atlas cache's draw-call test run with
# every check but that one. So does the full-screen test, which opens a window
# under Xvfb inside the test process: SDL's X11 video opens libdbus there, which
# keeps a read buffer of its own to the exit.
labels="Render/Labels|GalleryView.APageOfPicturesLooksAsApproved|Caches.ImagesOfOneAtlasPageShareADrawCall|FullScreen\\."
ASAN_OPTIONS="$checks:detect_leaks=0" ctest --test-dir build-asan --output-on-failure -j "$jobs" \
  --timeout 600 -R "$labels"
ASAN_OPTIONS="$checks:detect_leaks=1" ctest --test-dir build-asan --output-on-failure -j "$jobs" \
  --timeout 600 -E "$labels"
