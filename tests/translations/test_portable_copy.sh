#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A copy of the two programs alone, in a folder of its own, speaks every language: the
# translations are built in, and Qt's own (the command line's usage) come from the system. A file
# pegrail_<language>.qm beside the copy (translations/) or in the user's data folder is taken
# before the built-in one, the one beside the copy first.
# Usage: test_portable_copy.sh BIN_DIR LRELEASE TRANSLATIONS_DIR
set -euo pipefail
bin=$1 lrelease=$2 sources=$3
fail() { echo "FAIL: $*" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
copy=$work/copy
mkdir -p "$copy" "$work/home"
cp "$bin/pegrail" "$bin/sleep" "$copy/"

# The translation of a source text in a .ts file.
translation_of() {
  /usr/bin/python3 - "$1" "$2" <<'PY'
import sys, xml.etree.ElementTree as ET
for message in ET.parse(sys.argv[1]).getroot().iter('message'):
    if message.findtext('source') == sys.argv[2]:
        print(message.findtext('translation'))
        break
PY
}
# help LANGUAGE PROGRAM: the program's --help under the language's locale, nothing else set.
help() {
  env -i HOME="$work/home" PATH=/usr/bin:/bin LANG="$1" "${@:3}" "$copy/$2" --help
}
declare -A locale=([ar]=ar_EG [cs]=cs_CZ [de]=de_DE [es]=es_ES [fr]=fr_FR [it]=it_IT [ja]=ja_JP
  [nl]=nl_NL [pl]=pl_PL [pt_BR]=pt_BR [ru]=ru_RU [uk]=uk_UA [zh_CN]=zh_CN)

count=0
for ts in "$sources"/pegrail_*.ts; do
  language=$(basename "$ts" .ts); language=${language#pegrail_}
  [[ -n ${locale[$language]:-} ]] || fail "no locale for the language $language in this test's table"
  lang=${locale[$language]}.UTF-8
  for program in pegrail sleep; do
    expected=$(translation_of "$ts" "Show this help and exit.")
    [[ -n $expected ]] || fail "$ts has no translation of the help option"
    help "$lang" "$program" | grep -q -F -- "$expected" \
      || fail "the copied $program under LANG=$lang does not say \"$expected\": $(help "$lang" "$program" | head -4)"
  done
  count=$((count + 1))
done
echo "the copy speaks all $count languages"
help en_US.UTF-8 pegrail | grep -q -F "Show this help and exit." || fail "the copy does not speak English under en_US"
help de_DE.UTF-8 pegrail | grep -q "^Aufruf: " || fail "Qt's own German (\"Aufruf:\") is not found by the copy"

# A translator's file, made from the German one with one text changed.
sed 's|Diese Hilfe anzeigen und beenden.|Probe, beside.|' "$sources/pegrail_de.ts" >"$work/beside.ts"
sed 's|Diese Hilfe anzeigen und beenden.|Probe, data.|' "$sources/pegrail_de.ts" >"$work/data.ts"
mkdir -p "$copy/translations" "$work/data/pegrail/translations"
"$lrelease" -silent "$work/beside.ts" -qm "$copy/translations/pegrail_de.qm"
"$lrelease" -silent "$work/data.ts" -qm "$work/data/pegrail/translations/pegrail_de.qm"
help de_DE.UTF-8 pegrail XDG_DATA_HOME="$work/data" | grep -q -F "Probe, beside." \
  || fail "the file beside the copy is not taken first"
rm "$copy/translations/pegrail_de.qm"
help de_DE.UTF-8 sleep XDG_DATA_HOME="$work/data" | grep -q -F "Probe, data." \
  || fail "the file in the user's data folder is not taken before the built-in one"
echo "a file beside the copy, then one in the user's data folder, is taken before the built-in one"
