#!/usr/bin/env bash
# The renewal tool on a copy of the reference pictures: it leaves unchanged
# pictures alone, writes a missing and a changed one anew, and removes one
# that no case draws; a user's font configuration does not reach it, and
# where the picture's font is another face than the one the references
# hold, it writes nothing and names both faces.
#   renew_pictures_test.sh path/to/zendir_renew_pictures path/to/pictures
set -euo pipefail
tool=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$2" "$work/pictures"
cp -r "$2" "$work/original"
total=$(ls "$work/original" | wc -l)
fail() { echo "FAIL: $*"; exit 1; }

# Runs the tool on the copy, with env's arguments given (variables to set
# or, after -u, to remove); sets $out to what it printed, $err to what it
# complained of, and $status to its exit status.
renew() {
  status=0
  out=$(env "$@" "$tool" "$work/pictures" 2> "$work/err") || status=$?
  err=$(cat "$work/err")
}

renew
[ "$status" -eq 0 ] || fail "the tool ended with $status: $err"
[ "$out" = "0 of $total reference pictures changed" ] || fail "an unchanged set was renewed: $out"
diff -r "$work/original" "$work/pictures" >/dev/null || fail "an unchanged set was rewritten"

# A user's own font configuration does not reach the tool: neither the
# fonts.conf in their home, where fontconfig's own configuration reads it
# from, nor one that they name in FONTCONFIG_FILE, which the tool replaces.
# The user's rules turn antialiasing off and hinting on, which would move
# every glyph. One run has both: either one that reached the tool fails it.
mkdir -p "$work/home/.config/fontconfig"
cat > "$work/home/.config/fontconfig/fonts.conf" <<'CONF'
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <match target="font">
    <edit name="antialias" mode="assign"><bool>false</bool></edit>
    <edit name="autohint" mode="assign"><bool>true</bool></edit>
    <edit name="hintstyle" mode="assign"><const>hintfull</const></edit>
    <edit name="rgba" mode="assign"><const>rgb</const></edit>
  </match>
</fontconfig>
CONF
cat > "$work/user-fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
  <include>$work/home/.config/fontconfig/fonts.conf</include>
</fontconfig>
CONF
renew -u XDG_CONFIG_HOME HOME="$work/home" FONTCONFIG_FILE="$work/user-fonts.conf"
[ "$status" -eq 0 ] || fail "with a user's font configuration the tool ended with $status: $err"
[ "$out" = "0 of $total reference pictures changed" ] ||
  fail "a user's font configuration (~/.config/fontconfig/fonts.conf, or FONTCONFIG_FILE) renewed: $out"

missing=No_Solution.png changed=Scheme_At_Start.png
rm "$work/pictures/$missing"
cp "$work/original/Scheme_Passive_BandStop_kHz.png" "$work/pictures/$changed"
cp "$work/original/$missing" "$work/pictures/No_Such_Case.png"
renew
expected="new:     $work/pictures/$missing
renewed: $work/pictures/$changed
removed: $work/pictures/No_Such_Case.png
3 of $total reference pictures changed"
[ "$status" -eq 0 ] || fail "the tool ended with $status: $err"
[ "$(sort <<<"$out")" = "$(sort <<<"$expected")" ] || fail "renewal said"$'\n'"$out"$'\n'"instead of"$'\n'"$expected"
diff -r "$work/original" "$work/pictures" || fail "the renewed set differs from the references"

# Every DejaVu face hidden from the suite's own font configuration, which
# the tool takes in place of any FONTCONFIG_FILE: the picture's font falls
# back to another face. The glob starts at the root, which a relative one
# does not in every fontconfig (2.15 takes it from the current folder); its
# * matches / too.
cat > "$work/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <include>$(realpath "$(dirname "$0")/../fonts.conf")</include>
  <selectfont><rejectfont><glob>/*/DejaVu*</glob></rejectfont></selectfont>
</fontconfig>
CONF
rm "$work/pictures/$changed"
ZENDIR_TEST_FONTCONFIG_FILE=$work/fonts.conf renew
[ "$status" -eq 1 ] || fail "with DejaVu hidden the tool ended with $status; it said: $out $err"
[ -z "$out" ] || fail "with DejaVu hidden the tool said: $out"
[ ! -e "$work/pictures/$changed" ] || fail "with DejaVu hidden the tool wrote $changed"
grep -q "the picture's font should be DejaVu Sans, Book (DejaVuSans.ttf, .*), but it is " <<<"$err" ||
  fail "with DejaVu hidden the tool did not name both faces: $err"
echo "PASS"
