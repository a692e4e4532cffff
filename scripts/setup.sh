#!/usr/bin/env bash
# Installs what a build needs (Debian 12, as root) and builds into build/.
#   scripts/setup.sh [game|all]
# game (the default; ./run.sh): the game, the tools that make its art and sounds,
# and its content. all (./test.sh): the tests and benchmarks besides.
set -euo pipefail
cd "$(dirname "$0")/.."
mode="${1:-game}"

game_packages=(cmake ninja-build g++ pkg-config
  libsdl2-dev libsdl2-ttf-dev libpng-dev zlib1g-dev libcairo2-dev
  nlohmann-json3-dev libcurl4-openssl-dev
  fonts-dejavu-core libgl1-mesa-dri xdg-utils)
# GoogleTest, Google Benchmark and tweeny (a benchmark's reference), a loopback
# HTTP server, a virtual display for the window tests, clang with its
# sanitizer and fuzzer runtimes (only recommended by clang: fuzzing), and what the
# Debian package's tests build, check and install it with
test_packages=(libgtest-dev libgmock-dev libbenchmark-dev libtweeny-dev
  libcpp-httplib-dev libx11-dev xvfb xauth
  clang libclang-rt-14-dev
  appstream lintian debootstrap file dpkg-dev)

case "$mode" in
  game) packages=("${game_packages[@]}") ;;
  all) packages=("${game_packages[@]}" "${test_packages[@]}") ;;
  *)
    echo "usage: scripts/setup.sh [game|all]" >&2
    exit 2
    ;;
esac
scripts/install-packages.sh "${packages[@]}"

jobs=$(nproc)
if [ "$mode" = all ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPAVREL_TESTS=ON -DPAVREL_BENCH=ON >/dev/null
  cmake --build build -j "$jobs"
else
  # a build folder made by ./test.sh keeps its tests; a new one is made without them
  [ -f build/CMakeCache.txt ] ||
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPAVREL_TESTS=OFF -DPAVREL_BENCH=OFF >/dev/null
  cmake --build build -j "$jobs" --target sweet-treats
fi
