#!/usr/bin/env bash
# install_test.sh DEB: installs the package with apt into a fresh Debian root, as
# a user would, and plays the installed game there headless from a clean
# environment. The root (debootstrap's minbase, kept in the cache folder so that
# the next run reuses it) is made once; each run removes the game it installed.
# Skipped (77) where the machine cannot make or enter a root.
set -euo pipefail
deb=$(realpath "$1")
skip() {
  echo "SKIPPED: $*"
  exit 77
}
[ "$(id -u)" -eq 0 ] || skip "a Debian root is made and entered as root only"
command -v debootstrap >/dev/null || skip "debootstrap is not installed (scripts/setup.sh installs it with the test tools)"
cache=${XDG_CACHE_HOME:-$HOME/.cache}
root=$cache/sweet-treats-root
mkdir -p "$cache"
# one run at a time uses the root
exec 9>"$root.lock"
flock 9

suite=$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")
if [ ! -e "$root/.made" ]; then
  rm -rf "$root"
  mirror=$(sed -n 's/^URIs: *\([^ ]*\).*/\1/p' /etc/apt/sources.list.d/debian.sources 2>/dev/null | head -n 1 || true)
  echo "making a $suite root in $root (once; later runs reuse it)"
  debootstrap --variant=minbase "$suite" "$root" "${mirror:-http://deb.debian.org/debian}" >"$root.log" 2>&1 ||
    skip "debootstrap cannot make a root here (see $root.log)"
  # the host's package sources (security updates included), so the libraries match
  [ -e /etc/apt/sources.list.d/debian.sources ] && cp /etc/apt/sources.list.d/debian.sources "$root/etc/apt/sources.list.d/"
  touch "$root/.made"
fi
cp /etc/resolv.conf "$root/etc/resolv.conf"
mount -t proc proc "$root/proc" || skip "cannot mount /proc in the root"
trap 'umount "$root/proc"' EXIT

in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin:/usr/games DEBIAN_FRONTEND=noninteractive "$@"; }
in_root apt-get purge -y -q sweet-treats >/dev/null 2>&1 || true
rm -rf "$root/tmp/package" "$root/tmp/player"
mkdir -p "$root/tmp/package" "$root/tmp/player"
cp "$deb" "$root/tmp/package/"
in_root apt-get update -q >/dev/null
in_root apt-get install -y -q --no-install-recommends "/tmp/package/$(basename "$deb")"

# a clean environment: no display, no locale, nothing but a home
in_root env HOME=/tmp/player sweet-treats --headless --lang de --frames 30 --storage /tmp/player/storage \
  --screenshot /tmp/player/shot.png --dump /tmp/player/tree.json 2>&1 | tee "$root/tmp/player/log"
if grep -q '\[error\]' "$root/tmp/player/log"; then
  echo "FAILED: the installed game wrote error lines"
  exit 1
fi
grep -q "Los geht's!" "$root/tmp/player/tree.json" || { echo "FAILED: the German menu is not shown"; exit 1; }
[ -s "$root/tmp/player/shot.png" ] || { echo "FAILED: no screenshot"; exit 1; }
echo "the installed game played from its own content"
