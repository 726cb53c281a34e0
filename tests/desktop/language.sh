# SPDX-License-Identifier: MIT
# The desktop suite, continued (sourced by citizen.sh, whose helpers it uses): the bar in the
# user's language. Started under LANG=de_DE.UTF-8, its menu and a message box's buttons read in
# German, as a screen reader gets them through the accessibility bus.

accessible_texts() { /usr/bin/python3 "$here/accessible-texts.py" 2>/dev/null; }
shows_accessible() { accessible_texts | grep -q -x -F "$1"; }

kill "$bar_pid" 2>/dev/null || true
wait "$bar_pid" 2>/dev/null || true
# The accessibility registry runs before the bar, as in a desktop session.
/usr/bin/python3 -c 'import pyatspi; pyatspi.Registry.getDesktop(0)' >/dev/null 2>&1 || true
LANG=de_DE.UTF-8 LANGUAGE= LC_ALL= QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$app/pegrail" >>"$work/bar.log" 2>&1 &
bar_pid=$!
pids+=($bar_pid)
wait_back "the start in German"
timeout 20 "$app/pegrail" >>"$work/bar.log" 2>&1 || fail "the second pegrail in German ended with status $?"
wait_for 5 "the keyboard focus on the bar in German" bar_focused
# The menu, opened and gone through by the keyboard: a screen reader is told each item.
/usr/bin/python3 "$here/accessible-texts.py" --focus 6 >"$work/menu-items.txt" 2>/dev/null &
listener=$!
sleep 1.5
keys shift+F10
sleep 0.5
# Nine items: the ninth Down comes back to the first.
for ((item = 1; item <= 9; item++)); do keys Down; sleep 0.2; done
wait "$listener" || true
for item in "Programme löschen" "Immer im Vordergrund" "Normal anzeigen" "Bearbeiten" "Über" "Hilfe" \
  "Eigenschaften..." "Beenden"; do
  grep -q -x -F "menu item: $item" "$work/menu-items.txt" \
    || fail "the menu has no item \"$item\" (a screen reader heard: $(tr '\n' ' ' <"$work/menu-items.txt"))"
done
# Round again to the first command: the program list takes the keyboard; its second line asks.
keys Return
sleep 0.5
keys Down Return
wait_for 10 "the question \"Programm löschen?\" with its buttons Ja and Nein (it reads: $(accessible_texts | grep -F -e alert -e 'push button: Ja' -e Nein | tr '\n' ' '))" \
  bash -c "texts=\$(/usr/bin/python3 '$here/accessible-texts.py' 2>/dev/null); grep -q -x 'alert: Programm löschen?' <<<\"\$texts\" && grep -q -x 'push button: Ja' <<<\"\$texts\" && grep -q -x 'push button: Nein' <<<\"\$texts\""
keys Escape
sleep 0.3
keys Escape
step "in German: the menu reads \"Programme löschen\" ... \"Beenden\", and the question \"Programm löschen?\" has the buttons \"Ja\" and \"Nein\""
