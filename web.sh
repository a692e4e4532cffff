#!/usr/bin/env bash
# Builds the game as a web page into build-web/dist/ and serves it on the
# loopback address: ./web.sh [--build-only] [--port N]
# Installs what is missing (emscripten; the native build makes the art and the
# sounds) and builds the page's libraries from Debian's sources once, into a
# cache outside the build folder (scripts/web-libs.sh).
set -euo pipefail
cd "$(dirname "$0")"

port=8080
serve=1
while (($#)); do
  case $1 in
    --build-only) serve= ;;
    --port)
      [[ ${2:-} =~ ^[0-9]+$ ]] || { echo "--port takes a port number" >&2; exit 2; }
      port=$2
      shift ;;
    *) echo "usage: ./web.sh [--build-only] [--port N]" >&2; exit 2 ;;
  esac
  shift
done

packages=(emscripten dpkg-dev nodejs)
scripts/install-packages.sh "${packages[@]}"

# the art and the sounds, made by the native tools
scripts/setup.sh
# emscripten's optimiser finds Debian's acorn here
export NODE_PATH=/usr/share/nodejs
prefix="$(scripts/web-libs.sh)"
emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel -DCMAKE_PREFIX_PATH="$prefix" \
  -DCMAKE_FIND_ROOT_PATH="$prefix" -DPAVREL_WEB_CONTENT="$PWD/build/content" >/dev/null
cmake --build build-web -j "${PAVREL_JOBS:-$(nproc)}"
echo "the page is in $PWD/build-web/dist/"
[ -n "$serve" ] || exit 0
exec node web/serve.mjs "$PWD/build-web/dist" "$port"
