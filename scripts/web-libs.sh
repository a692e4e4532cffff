#!/usr/bin/env bash
# Builds the libraries the page links (zlib, libpng, FreeType, HarfBuzz, SDL2,
# SDL2_ttf, nlohmann/json) from Debian's source packages with emscripten, once:
# each lands in ${XDG_CACHE_HOME:-~/.cache}/sweet-treats-web/<lib>-<version>/
# and is reused by every later build, CI's fresh clones included. Prints the
# CMake prefix path (the folders joined by ';').
set -euo pipefail

cache="${XDG_CACHE_HOME:-$HOME/.cache}/sweet-treats-web"
jobs=${PAVREL_JOBS:-$(nproc)}
mkdir -p "$cache"
# A library is rebuilt when the compiler changes.
compiler="$(emcc --version | head -n1)"

# lib, Debian source package, upstream version (Debian 12's)
libs=(
  "zlib zlib 1.2.13"
  "libpng libpng1.6 1.6.39"
  "freetype freetype 2.12.1"
  "harfbuzz harfbuzz 6.0.0"
  "sdl2 libsdl2 2.26.5"
  "sdl2-ttf libsdl2-ttf 2.20.1"
  "nlohmann-json nlohmann-json3 3.11.2"
)

# Debian's source lists, kept apart from the system's apt configuration.
apt_dir="$cache/apt"
apt_opts=(-o "Dir::Etc::SourceList=$apt_dir/sources.list" -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
  -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache" -o "APT::Sandbox::User=root")
apt_ready=
apt_sources() {
  [ -n "$apt_ready" ] && return
  mkdir -p "$apt_dir/lists/partial" "$apt_dir/sources.list.d" "$apt_dir/cache/archives/partial"
  echo "deb-src http://deb.debian.org/debian bookworm main" >"$apt_dir/sources.list"
  apt-get "${apt_opts[@]}" update -q >/dev/null
  apt_ready=1
}

prefix_path=()
for entry in "${libs[@]}"; do
  read -r lib pkg version <<<"$entry"
  prefix_path+=("$cache/$lib-$version")
done
cmake_prefix="$(IFS=';'; echo "${prefix_path[*]}")"

# The libraries built so far serve the ones after them.
emcmake_build() {
  local src=$1 dest=$2
  shift 2
  emcmake cmake -S "$src" -B "$src/build-web" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$dest" -DCMAKE_PREFIX_PATH="$cmake_prefix" \
    -DCMAKE_FIND_ROOT_PATH="$cmake_prefix" -DBUILD_SHARED_LIBS=OFF "$@" >/dev/null
  cmake --build "$src/build-web" -j "$jobs" >/dev/null
  cmake --install "$src/build-web" >/dev/null
}

build_lib() {
  local lib=$1 src=$2 dest=$3
  case $lib in
    zlib)
      # its CMake wants Windows files the Debian source drops
      (cd "$src" && emconfigure ./configure --static --prefix="$dest" >/dev/null &&
        emmake make -j "$jobs" install >/dev/null) ;;
    libpng)
      emcmake_build "$src" "$dest" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
        -DZLIB_ROOT="$cache/zlib-1.2.13" ;;
    freetype)
      emcmake_build "$src" "$dest" -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_BROTLI=ON \
        -DFT_DISABLE_PNG=ON -DFT_REQUIRE_ZLIB=ON -DZLIB_ROOT="$cache/zlib-1.2.13" ;;
    harfbuzz)
      emcmake_build "$src" "$dest" -DHB_HAVE_FREETYPE=ON -DHB_BUILD_SUBSET=OFF -DHB_HAVE_GLIB=OFF \
        -DHB_HAVE_ICU=OFF ;;
    sdl2)
      emcmake_build "$src" "$dest" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF ;;
    sdl2-ttf)
      emcmake_build "$src" "$dest" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=ON -DSDL2TTF_SAMPLES=OFF ;;
    nlohmann-json)
      emcmake_build "$src" "$dest" -DJSON_BuildTests=OFF -DJSON_Install=ON ;;
  esac
}

for entry in "${libs[@]}"; do
  read -r lib pkg version <<<"$entry"
  dest="$cache/$lib-$version"
  stamp="$dest/.built"
  [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$compiler" ] && continue
  # one builder at a time per library; a second one waits and then finds it built
  exec 9>"$cache/$lib-$version.lock"
  flock 9
  if ! { [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$compiler" ]; }; then
    echo "building $lib $version for the page (once, into $dest)" >&2
    apt_sources
    work="$(mktemp -d "$cache/.work-$lib.XXXXXX")"
    (cd "$work" && apt-get "${apt_opts[@]}" source -q "$pkg" >/dev/null 2>&1) || {
      echo "cannot fetch the Debian source of $pkg" >&2
      exit 1
    }
    src="$(find "$work" -mindepth 1 -maxdepth 1 -type d | head -n1)"
    case "$(basename "$src")" in
      *-"$version" | *-"$version".dfsg | *-"$version"+dfsg) ;;
      *) echo "Debian's $pkg is $(basename "$src"), not $version: update the table in $0" >&2; exit 1 ;;
    esac
    # the stamp, written last, says the folder is whole
    rm -rf "$dest"
    build_lib "$lib" "$src" "$dest"
    echo "$compiler" >"$stamp"
    rm -rf "$work"
  fi
  flock -u 9
done
echo "$cmake_prefix"
