#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The test command's Debian 13 stage: builds and tests this tree inside a Debian 13 (trixie)
# system made with debootstrap from the package source that this machine's apt uses. The system
# is kept in a cache folder outside the checkout and reused; what the package list adds later is
# installed into it. In it: the build (warnings are errors), the unit tests, the installed layout
# with the Debian package, and the desktop suite under the window managers of PEGRAIL_DEBIAN13_WMS
# (the native suite under those that run the programs natively).
# Usage: tests/debian13/stage.sh [COMMAND...]   (as root, or as a user who may use sudo)
#   With a command, runs it in the tree's copy inside the system instead, the copy's build
#   folders kept: tests/debian13/stage.sh tests/desktop/desktop-suite.sh kwin-wayland build-test/bin
#   PEGRAIL_DEBIAN13_CACHE: where the system is kept (~/.cache/pegrail/debian13)
#   PEGRAIL_DEBIAN13_WMS: the desktop suite's window managers (openbox mutter mutter-wayland kwin-wayland,
#   and kwin-native sway-native labwc-native: the programs native, as layer surfaces)
#   PEGRAIL_DESKTOP_JOBS: how many of them run side by side (2)
#   PEGRAIL_DEBIAN13_TREE: the folder inside the system that holds the tree's copy (/src), so
#   that two trees can be tested in the one system side by side
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
release=trixie

fail() { echo "FAIL [debian13]: $*" >&2; exit 1; }
step() { echo "[debian13] $*"; }

if [[ $(id -u) -ne 0 ]]; then
  exec sudo --preserve-env=PEGRAIL_DEBIAN13_CACHE,PEGRAIL_DEBIAN13_TREE,PEGRAIL_DEBIAN13_WMS,PEGRAIL_DESKTOP_JOBS,PEGRAIL_DESKTOP_ROUNDS,PEGRAIL_SLEEP_ROUNDS,PEGRAIL_COVER_ROUNDS,XDG_CACHE_HOME,HOME "$0" "$@"
fi
cache=${PEGRAIL_DEBIAN13_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/pegrail/debian13}
wms=${PEGRAIL_DEBIAN13_WMS:-openbox mutter mutter-wayland kwin-wayland kwin-native sway-native labwc-native}
system=$cache/system
tree=${PEGRAIL_DEBIAN13_TREE:-/src}
[[ "$tree" =~ ^/[A-Za-z0-9._-]+$ ]] || fail "PEGRAIL_DEBIAN13_TREE must be one folder under the root, such as /src"
for tool in debootstrap unshare chroot mount; do
  command -v "$tool" >/dev/null || fail "'$tool' is missing: the Debian 13 system cannot be made (scripts/install-deps.sh installs debootstrap)"
done

# The package source that apt uses for this machine's own release serves Debian 13 as well.
host_release=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
mirror=$(apt-get indextargets --format '$(SITE) $(RELEASE)' 'Created-By: Packages' 2>/dev/null \
  | awk -v r="$host_release" '$2 == r {print $1; exit}')
[[ -n "$mirror" ]] || fail "no package source for '$host_release' in this machine's apt sources: the Debian 13 system cannot be made"

if [[ ! -f "$cache/complete" ]]; then
  step "making the Debian 13 system in $system from $mirror (once; later runs reuse it)"
  rm -rf "$system" "$cache/complete"
  mkdir -p "$cache"
  debootstrap --variant=minbase "$release" "$system" "$mirror" >"$cache/debootstrap.log" 2>&1 \
    || fail "debootstrap could not make Debian 13 from $mirror: $(grep -E '^(E|W):' "$cache/debootstrap.log" | tail -1) (its log: $cache/debootstrap.log)"
  touch "$cache/complete"
fi

# A copy of the tree as it stands (what git tracks and what it would add), without builds.
if [[ $# -eq 0 ]]; then
  rm -rf "$system$tree"
else
  find "$system$tree" -mindepth 1 -maxdepth 1 -not -name 'build*' -exec rm -rf {} + 2>/dev/null || true
fi
mkdir -p "$system$tree"
(cd "$source_dir" && git ls-files -z --cached --others --exclude-standard \
  | tar --null -T - --ignore-failed-read -cf - 2>/dev/null) | tar -C "$system$tree" -xf -
cp /etc/resolv.conf "$system/etc/resolv.conf" 2>/dev/null || true

# Run inside the system: the packages (with the machine's network), then the stage or the
# command given.
packages='
set -euo pipefail
cd "$TREE"
export DEBIAN_FRONTEND=noninteractive
start=$SECONDS
scripts/install-deps.sh >/var/log/pegrail-install-deps.log 2>&1 \
  || { tail -20 /var/log/pegrail-install-deps.log; echo "FAIL [debian13]: the packages could not be installed"; exit 1; }
dbus-uuidgen --ensure
[[ -n "$1" ]] || echo "[debian13] packages ready in $((SECONDS - start)) s: $(. /etc/os-release && echo "$PRETTY_NAME"), Qt $(dpkg-query -W -f="\${Version}" qt6-base-dev)"
'
tests='
set -euo pipefail
cd "$TREE"
export CMAKE_CXX_COMPILER_LAUNCHER=ccache CCACHE_DIR=/var/cache/pegrail-ccache CCACHE_BASEDIR=/ CCACHE_NOHASHDIR=true
wms=$1
shift
if [[ $# -gt 0 ]]; then exec "$@"; fi
start=$SECONDS
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPEGRAIL_TESTS=ON -DPEGRAIL_BENCH=ON \
  -DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DCMAKE_CXX_COMPILER_LAUNCHER=ccache "-DPEGRAIL_DESKTOP_WMS=${wms// /;}" >/var/log/pegrail-configure.log \
  || { cat /var/log/pegrail-configure.log; exit 1; }
cmake --build build-test -j"$(nproc)"
echo "[debian13] built in $((SECONDS - start)) s"
QT_QPA_PLATFORM=offscreen ctest --test-dir build-test --output-on-failure -j"$(nproc)" -LE desktop
echo "[debian13] unit tests, installed layout and package passed in $((SECONDS - start)) s"
ctest --test-dir build-test --output-on-failure -L desktop -j"${PEGRAIL_DESKTOP_JOBS:-2}" --repeat until-pass:2
echo "[debian13] desktop suites passed in $((SECONDS - start)) s"
'
[[ $# -gt 0 ]] || step "building and testing in Debian $(cat "$system/etc/debian_version")"
# In a mount namespace of its own, so that nothing stays mounted when the stage ends. The
# system's root is made a mount point of its own (unshare --mount inside it needs that), with a
# fresh /tmp and a writable /dev/shm (a wlroots compositor needs one). The tests run in a
# network namespace of their own too: an X server listens on an abstract socket as well as in
# /tmp, and a chroot shares the machine's abstract sockets, so that an Xvfb of the tests would
# meet the machine's X server of the same number.
unshare --mount --propagation private --fork -- bash -c '
set -euo pipefail
system=$1 packages=$2 tests=$3 tree=$4
shift 4
mount --bind "$system" "$system"
mount -t proc proc "$system/proc"
mount -t sysfs sysfs "$system/sys"
mount --rbind /dev "$system/dev"
mount -t tmpfs -o mode=1777 tmpfs "$system/dev/shm"
mount -t tmpfs -o mode=1777 tmpfs "$system/tmp"
in_system=(chroot "$system" /usr/bin/env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin
  HOME=/root LANG=C.UTF-8 TERM=dumb TREE=$tree CI=${CI:-} PEGRAIL_DESKTOP_ROUNDS=${PEGRAIL_DESKTOP_ROUNDS:-}
  PEGRAIL_SLEEP_ROUNDS=${PEGRAIL_SLEEP_ROUNDS:-} PEGRAIL_COVER_ROUNDS=${PEGRAIL_COVER_ROUNDS:-}
  PEGRAIL_DESKTOP_JOBS=${PEGRAIL_DESKTOP_JOBS:-})
"${in_system[@]}" bash -c "$packages" packages "${2:-}"
exec unshare --net -- bash -c "ip link set lo up 2>/dev/null || true; exec \"\$@\"" tests \
  "${in_system[@]}" bash -c "$tests" tests "$@"
' stage "$system" "$packages" "$tests" "$tree" "$wms" "$@"
[[ $# -gt 0 ]] || step "passed"
