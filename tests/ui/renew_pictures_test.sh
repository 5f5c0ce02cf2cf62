#!/usr/bin/env bash
# The renewal tool on a copy of the reference pictures: it leaves unchanged
# pictures alone, writes a missing and a changed one anew, and removes one
# that no case draws.
#   renew_pictures_test.sh path/to/zendir_renew_pictures path/to/pictures
set -euo pipefail
tool=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$2" "$work/pictures"
cp -r "$2" "$work/original"
total=$(ls "$work/original" | wc -l)
fail() { echo "FAIL: $*"; exit 1; }

out=$(QT_QPA_PLATFORM=offscreen "$tool" "$work/pictures" 2>/dev/null)
[ "$out" = "0 of $total reference pictures changed" ] || fail "an unchanged set was renewed: $out"
diff -r "$work/original" "$work/pictures" >/dev/null || fail "an unchanged set was rewritten"

missing=No_Solution.png changed=Scheme_At_Start.png
rm "$work/pictures/$missing"
cp "$work/original/Scheme_Passive_BandStop_kHz.png" "$work/pictures/$changed"
cp "$work/original/$missing" "$work/pictures/No_Such_Case.png"
out=$(QT_QPA_PLATFORM=offscreen "$tool" "$work/pictures" 2>/dev/null)
expected="new:     $work/pictures/$missing
renewed: $work/pictures/$changed
removed: $work/pictures/No_Such_Case.png
3 of $total reference pictures changed"
[ "$(sort <<<"$out")" = "$(sort <<<"$expected")" ] || fail "renewal said"$'\n'"$out"$'\n'"instead of"$'\n'"$expected"
diff -r "$work/original" "$work/pictures" || fail "the renewed set differs from the references"
echo "PASS"
