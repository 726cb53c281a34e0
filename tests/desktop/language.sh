# SPDX-License-Identifier: MIT
# The desktop suite, continued (sourced by citizen.sh, whose helpers it uses): the bar in the
# user's language. Started under German, Arabic (written right to left) and Russian, its menu
# and a message box read in that language as a screen reader gets them through the accessibility
# bus, with nothing English left, and the bar hides and comes back as in English. The texts
# expected are the language files' own.

accessible_texts() { /usr/bin/python3 "$here/accessible-texts.py" 2>/dev/null; }
translations=$here/../../translations

# translated LANGUAGE CONTEXT SOURCE...: each source text's translation, one a line.
translated() {
  /usr/bin/python3 - "$translations/pegrail_$1.ts" "${@:2}" <<'PY'
import sys, xml.etree.ElementTree as ET
context, sources = sys.argv[2], sys.argv[3:]
found = {}
for ctx in ET.parse(sys.argv[1]).getroot().iter('context'):
    if ctx.findtext('name') == context:
        for message in ctx.iter('message'):
            found[message.findtext('source')] = message.findtext('translation')
for source in sources:
    print(found[source])
PY
}

menu_items=("Delete Programs" "Always on Top" "Show Normal" "Edit" "Sleep" "About" "Help" "Properties..." "Exit")
# The accessibility registry runs before the bar, as in a desktop session.
/usr/bin/python3 -c 'import pyatspi; pyatspi.Registry.getDesktop(0)' >/dev/null 2>&1 || true
for locale in de_DE ar_EG ru_RU; do
  language=${locale%_*}
  mapfile -t expected < <(translated "$language" BarMenu "${menu_items[@]}")
  question=$(translated "$language" ProgramList "Delete Program?")
  kill "$bar_pid" 2>/dev/null || true
  wait "$bar_pid" 2>/dev/null || true
  LANG=$locale.UTF-8 LANGUAGE= LC_ALL= QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$app/pegrail" >>"$work/bar.log" 2>&1 &
  bar_pid=$!
  pids+=($bar_pid)
  wait_back "the start under $locale"
  timeout 20 "$app/pegrail" >>"$work/bar.log" 2>&1 || fail "the second pegrail under $locale ended with status $?"
  wait_for 5 "the keyboard focus on the bar under $locale" bar_focused
  # The menu, opened and gone through by the keyboard: a screen reader is told each item.
  /usr/bin/python3 "$here/accessible-texts.py" --focus 6 >"$work/menu-items-$locale.txt" 2>/dev/null &
  listener=$!
  sleep 1.5
  keys shift+F10
  sleep 0.5
  # Nine items: the ninth Down comes back to the first.
  for ((item = 1; item <= 9; item++)); do keys Down; sleep 0.2; done
  wait "$listener" || true
  heard=$(tr '\n' ' ' <"$work/menu-items-$locale.txt")
  for item in "${expected[@]}"; do
    grep -q -x -F "menu item: $item" "$work/menu-items-$locale.txt" \
      || fail "under $locale the menu has no item \"$item\" (a screen reader heard: $heard)"
  done
  for ((item = 0; item < ${#menu_items[@]}; item++)); do
    [[ ${expected[item]} == "${menu_items[item]}" ]] && continue # a name, as "Sleep"
    ! grep -q -x -F "menu item: ${menu_items[item]}" "$work/menu-items-$locale.txt" \
      || fail "under $locale the menu still reads \"${menu_items[item]}\" in English"
  done
  # Round again to the first command: the program list takes the keyboard; its second line asks.
  keys Return
  sleep 0.5
  keys Down Return
  wait_for 10 "under $locale the question \"$question\" with two buttons, none in English (it reads: $(accessible_texts | grep -F -e alert -e 'push button' | tr '\n' ' '))" \
    bash -c "texts=\$(/usr/bin/python3 '$here/accessible-texts.py' 2>/dev/null); grep -q -x -F 'alert: $question' <<<\"\$texts\" \
      && [[ \$(grep -c '^push button: ..*' <<<\"\$texts\") -ge 2 ]] && ! grep -q -x -E 'push button: &?(Yes|No)' <<<\"\$texts\""
  keys Escape
  sleep 0.3
  keys Escape
  # The strip is the same in every language: the hide strip at the right hides the bar against
  # the left edge, and a touch there brings it back.
  pointer mousemove 500 $((top + 120))
  hide_by_strip
  wait_hidden "under $locale, hiding by the strip"
  pointer mousemove 500 $((top + 120))
  touch_edge
  wait_back "under $locale, coming back at a touch"
  step "under $locale: the menu reads \"${expected[0]}\" ... \"${expected[8]}\" and the question \"$question\", nothing in English; it hides and comes back"
done
