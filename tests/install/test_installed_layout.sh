#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the build into a temporary DESTDIR and checks the layout, then runs the installed bar
# under Xvfb as root, who may write the install prefix, and as the user nobody, from a folder it
# cannot write: each starts without an error box and seeds its own
# ~/.config/pegrail/pegrail.INI; nobody's starts the installed sleep and saves its place at exit;
# neither writes under the prefix. Then builds the Debian package (check_debian_package.sh)
# where dpkg-buildpackage is installed.
# Usage: test_installed_layout.sh BUILD_DIR [CMAKE]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
cmake=${2:-cmake}

fail() { echo "FAIL: $*" >&2; exit 1; }
source "$here/../../scripts/xvfb.sh"
step() { echo "-- $*"; }

[[ $(id -u) -eq 0 ]] || fail "run as root: the installed bar is run as root and as the user nobody"
for tool in Xvfb xdotool xwininfo setpriv desktop-file-validate appstreamcli gzip od; do
  command -v "$tool" >/dev/null || fail "'$tool' is missing: run scripts/install-deps.sh"
done

work=$(mktemp -d)
chmod 755 "$work"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  xvfb_stop
  rm -rf "$work"
}
trap cleanup EXIT

root=$work/root
step "installing into $root"
DESTDIR=$root "$cmake" --install "$build" --prefix /usr >"$work/install.log" || { cat "$work/install.log"; fail "cmake --install"; }

step "layout"
private=$root/usr/libexec/pegrail
[[ -x $private/pegrail && -f $private/pegrail ]] || fail "no bar at $private/pegrail"
[[ -x $private/sleep && -f $private/sleep ]] || fail "no sleep at $private/sleep"
[[ -f $private/installed-copy ]] || fail "no marker of an installed copy at $private/installed-copy"
[[ -L $root/usr/bin/pegrail ]] || fail "bin/pegrail is not a symbolic link"
link=$(readlink "$root/usr/bin/pegrail")
[[ $link != /* ]] || fail "bin/pegrail links to an absolute path: $link"
[[ $(cd "$root/usr/bin" && realpath "$link") == "$private/pegrail" ]] || fail "bin/pegrail leads to $link"
listed=$(ls -A "$root/usr/bin")
[[ $listed == pegrail ]] || fail "bin/ must hold only pegrail, holds: $listed"
[[ -z $(find "$root" -name 'sleep*' -not -path "$private/sleep") ]] || fail "a sleep outside $private"

entry=$root/usr/share/applications/pegrail.desktop
[[ -f $entry ]] || fail "no desktop entry"
desktop-file-validate "$entry" || fail "desktop-file-validate found faults in the desktop entry"
grep -qx 'Exec=pegrail' "$entry" || fail "the desktop entry does not run pegrail"
grep -qx 'Icon=pegrail' "$entry" || fail "the desktop entry does not name the icon"

metainfo=$root/usr/share/metainfo/io.sourceforge.pegrail.metainfo.xml
[[ -f $metainfo ]] || fail "no AppStream metadata at $metainfo"
# The home page is not reachable from every build machine: its addresses are not fetched.
appstreamcli validate --pedantic --no-net "$metainfo" || fail "appstreamcli found faults in the AppStream metadata"
grep -q '<launchable type="desktop-id">pegrail.desktop</launchable>' "$metainfo" \
  || fail "the AppStream metadata does not launch pegrail.desktop"

for size in 16 32 48 64 128 256; do
  icon=$root/usr/share/icons/hicolor/${size}x${size}/apps/pegrail.png
  [[ -f $icon ]] || fail "no icon $icon"
  # A PNG's width and height are the big-endian words at bytes 16 and 20.
  read -r -a header < <(od -An -tu1 -j16 -N8 "$icon")
  width=$(( (header[0] << 24) + (header[1] << 16) + (header[2] << 8) + header[3] ))
  height=$(( (header[4] << 24) + (header[5] << 16) + (header[6] << 8) + header[7] ))
  [[ $width == "$size" && $height == "$size" ]] || fail "$icon is ${width}x$height"
done

# The translations are built into the programs.
for program in pegrail sleep; do
  LANG=de_DE.UTF-8 LANGUAGE= LC_ALL= "$private/$program" --help | grep -q 'Diese Hilfe anzeigen und beenden' \
    || fail "the installed $program does not speak German under LANG=de_DE.UTF-8: $(LANG=de_DE.UTF-8 "$private/$program" --help | head -2)"
done

man=$root/usr/share/man/man1/pegrail.1.gz
[[ -f $man ]] || fail "no manual page"
gzip -dc "$man" | grep -q '^\.TH PEGRAIL 1' || fail "the manual page has no title line"
gzip -dc "$man" | grep -q 'pegrail/pegrail.INI' || fail "the manual page does not say where the settings live"

# What the runs below may not change: every name, type, size and time of change under the install
# prefix (a folder's time also tells of a file made and removed in it).
installed_tree() { (cd "$root" && find . -printf '%p %y %s %T@\n' | LC_ALL=C sort); }
installed_tree >"$work/tree.before"

xvfb_start "$work/xvfb.log" || fail "$xvfb_failure"

# start_bar USER HOME: the installed bar as USER, from its own folder (which root may write and
# nobody may not), through the link on the search path, as the menu entry does; sets bar.
# No session bus: without one, a D-Bus client would start one of its own that outlives the test.
start_bar() {
  local as_user=()
  [[ $1 == root ]] || as_user=(setpriv --reuid="$1" --regid=nogroup --clear-groups)
  (cd "$private" && exec "${as_user[@]}" \
    env -i HOME="$2" DISPLAY="$DISPLAY" PATH="$root/usr/bin:/usr/bin:/bin" LANG=C.UTF-8 \
    DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-session-bus" pegrail) >"$work/bar.log" 2>&1 &
  bar=$!
  pids+=("$bar")
}

# Polls until a visible window of that exact title appears; prints its id.
wait_for_window() {
  local id
  for _ in $(seq 300); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1) || true
    [[ -n $id ]] && { echo "$id"; return 0; }
    kill -0 "$bar" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

# wait_for_bar USER HOME: the bar's window shows with no error box, and USER's own settings file
# in HOME is seeded; sets window and settings.
# The bar and its message boxes share the title "pegrail": the bar is the one 290 by 27.
pegrail_windows() { # pegrail_windows bar|box
  local id size
  for id in $(xdotool search --onlyvisible --name '^pegrail$' 2>/dev/null); do
    size=$(xwininfo -id "$id" 2>/dev/null | awk '/Width:/ {w=$NF} /Height:/ {h=$NF} END {print w "x" h}')
    [[ $1 == bar && $size == 290x27 || $1 == box && $size != 290x27 ]] && echo "$id"
  done
  return 0
}
wait_for_bar() {
  window=
  for _ in $(seq 300); do
    window=$(pegrail_windows bar | head -1)
    [[ -n $window ]] && break
    kill -0 "$bar" 2>/dev/null || break
    sleep 0.1
  done
  [[ -n $window ]] || fail "the installed bar run by $1 showed no window; its output: $(cat "$work/bar.log")"
  if [[ -n $(pegrail_windows box) ]]; then
    fail "the bar run by $1 started with an error box; its output: $(cat "$work/bar.log")"
  fi
  settings=$2/.config/pegrail/pegrail.INI
  [[ -f $settings ]] || fail "no settings file at $settings for $1"
  [[ $(stat -c %U "$settings") == "$1" ]] || fail "the settings file at $settings is not $1's own"
  grep -q '^\[FORM_STYLE\]' "$settings" && grep -qx 'Top=250' "$settings" || fail "$1's settings file is not seeded"
}

# exit_bar: a click on the exit icon, at 269,5 inside the bar, ends it.
exit_bar() {
  eval "$(xdotool getwindowgeometry --shell "$window")"
  xdotool mousemove $((X + 277)) $((Y + 13)) click 1
  for _ in $(seq 100); do kill -0 "$bar" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$bar" 2>/dev/null && fail "the bar did not exit"
  wait "$bar" || fail "the bar exited with $?; its output: $(cat "$work/bar.log")"
}

step "the installed bar, run by root under Xvfb"
root_home=$work/root-home
install -d -m 700 "$root_home"
start_bar root "$root_home"
wait_for_bar root "$root_home"
exit_bar

step "the installed bar, run by nobody under Xvfb"
home=$work/home
install -d -o nobody -g nogroup "$home"
start_bar nobody "$home"
wait_for_bar nobody "$home"

step "Sleep starts the installed sleep"
eval "$(xdotool getwindowgeometry --shell "$window")"
# Button 1's face is at 29,6 inside the bar, 16 by 16; its menu opens on the right button's release.
xdotool mousemove $((X + 37)) $((Y + 14)) click 3
# The menu is the bar's other visible window, one that bypasses the window manager.
menu=
for _ in $(seq 100); do
  for id in $(xdotool search --onlyvisible --pid "$bar" 2>/dev/null); do
    [[ $id != "$window" ]] && xwininfo -id "$id" | grep -q 'Override Redirect State: yes' && menu=$id
  done
  [[ -n $menu ]] && break
  sleep 0.1
done
[[ -n $menu ]] || fail "a right click on button 1 opened no menu"
# Delete Programs, Always on Top, Show Normal, Edit, Sleep.
xdotool key Down Down Down Down Down Return
sleepwindow=$(wait_for_window 'Sleep') || fail "Sleep opened no window; the bar's output: $(cat "$work/bar.log")"
sleeppid=$(xdotool getwindowpid "$sleepwindow")
pids+=("$sleeppid")
[[ $(readlink "/proc/$sleeppid/exe") == "$private/sleep" ]] || fail "Sleep started $(readlink "/proc/$sleeppid/exe")"
[[ $(stat -c %U "/proc/$sleeppid") == nobody ]] || fail "sleep does not run as the user"
kill "$sleeppid"

step "the place is saved at exit"
xdotool windowmove "$window" 333 222
for _ in $(seq 50); do
  eval "$(xdotool getwindowgeometry --shell "$window")"
  [[ $X == 333 && $Y == 222 ]] && break
  sleep 0.1
done
[[ $X == 333 && $Y == 222 ]] || fail "the bar did not move to 333,222 (stands at $X,$Y)"
exit_bar
grep -qx 'Top=222' "$settings" && grep -qx 'Left=333' "$settings" \
  || fail "the place was not saved: $(grep -E '^(Top|Left)=' "$settings" | tr '\n' ' ')"

step "nothing written under the install prefix"
installed_tree >"$work/tree.after"
diff -u "$work/tree.before" "$work/tree.after" >&2 || fail "the runs changed the installed tree"

bash "$here/check_debian_package.sh" "$here/../.." "$work/package"

echo "the installed layout and the installed bar passed every check"
