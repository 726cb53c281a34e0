#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian package as a packager would, with dpkg-buildpackage from a clean copy of the
# source tree, and checks it: lintian --pedantic has nothing to say, and it holds the installed
# layout with the marker of an installed copy and no settings file. Where dpkg-buildpackage is
# not installed, says so and builds nothing.
# Usage: check_debian_package.sh SOURCE_DIR WORK_DIR   (WORK_DIR: a new folder for the copy)
set -euo pipefail
source_dir=$(cd "$1" && pwd)
work=$2

fail() { echo "FAIL: $*" >&2; exit 1; }
step() { echo "-- $*"; }

if ! command -v dpkg-buildpackage >/dev/null; then
  step "dpkg-buildpackage is missing (package dpkg-dev): the Debian package is not built"
  exit 0
fi
for tool in dh:debhelper lintian:lintian dpkg-parsechangelog:dpkg-dev dpkg-architecture:dpkg-dev; do
  command -v "${tool%%:*}" >/dev/null \
    || fail "'${tool%%:*}' is missing (package ${tool#*:}): the Debian package cannot be built and checked; run scripts/install-deps.sh"
done

step "building the Debian package"
# dpkg-buildpackage writes the packages beside the source folder: the copy gets a folder of its own.
copy=$work/pegrail
mkdir -p "$copy"
tar -C "$source_dir" --exclude=./.git --exclude='./build*' --exclude='./obj-*' -cf - . | tar -C "$copy" -xf -
(cd "$copy" && DEB_BUILD_OPTIONS=${DEB_BUILD_OPTIONS:-parallel=$(nproc)} dpkg-buildpackage -us -uc -b) >"$work/build.log" 2>&1 \
  || { tail -n 40 "$work/build.log" >&2; fail "dpkg-buildpackage failed; its whole output: $work/build.log"; }
version=$(dpkg-parsechangelog -l "$copy/debian/changelog" -S Version)
deb=$work/pegrail_${version}_$(dpkg-architecture -q DEB_HOST_ARCH).deb
[[ -f $deb ]] || fail "dpkg-buildpackage made no $deb"

step "lintian --pedantic"
# lintian warns when root runs it: root hands it to nobody, who needs to reach the package and
# may not enter the folder the test runs from (under root's home, say): it runs from /.
as_user=()
if [[ $(id -u) -eq 0 ]]; then
  as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups env -i PATH=/usr/bin:/bin HOME=/nonexistent)
  chmod go+rx "$work"
fi
cd /
findings=$("${as_user[@]}" lintian --pedantic "$deb" 2>&1) || true
[[ -z $findings ]] || fail "lintian: $findings"
# The hardening flags, which lintian tells only as information. Not hardening-no-fortify-functions:
# a program whose every buffer access the compiler proves safe has no checked call to show.
findings=$("${as_user[@]}" lintian --display-info \
  --tags hardening-no-bindnow,hardening-no-pie,hardening-no-relro,binary-has-unneeded-section "$deb" 2>&1) \
  || true
[[ -z $findings ]] || fail "lintian: $findings"

step "the package's files"
contents=$(dpkg-deb --fsys-tarfile "$deb" | tar -t)
for file in ./usr/libexec/pegrail/pegrail ./usr/libexec/pegrail/sleep ./usr/libexec/pegrail/installed-copy \
    ./usr/bin/pegrail ./usr/share/applications/pegrail.desktop \
    ./usr/share/metainfo/io.sourceforge.pegrail.metainfo.xml ./usr/share/man/man1/pegrail.1.gz \
    ./usr/share/doc/pegrail/copyright ./usr/share/doc/pegrail/changelog.gz; do
  grep -qxF "$file" <<<"$contents" || fail "the package lacks $file"
done
! grep -q '\.INI$' <<<"$contents" || fail "the package holds a settings file"
