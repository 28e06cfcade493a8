#!/usr/bin/env bash
# Writes a design preview with pictavelo-cli and checks it in the browser with
# preview_browser_check, the way a user opens it before making an album.
#   no-background       the built-in design
#   background          one of the program's themes
#   awkward-background  a background whose folder and name hold what ends or bends a CSS url:
#                       blanks, quotes, parentheses, a backslash, % # ? : < > &, a tab, UTF-8
#                       and Latin-1 (not UTF-8) bytes
#   raw-url             a background with a blank in its name, put into the url as it is: the
#                       checker must find that it does not show
# Usage: check-preview.sh KIND PICTAVELO_CLI PREVIEW_BROWSER_CHECK ASSETS_DIR WORK_DIR
set -euo pipefail

kind=$1 cli=$2 checker=$3 assets=$4 work=$5
out="$work/preview"

rm -rf "$work"
mkdir -p "$work/themes"
# Stored defaults of its own: the built-in design unless an option says otherwise.
export XDG_CONFIG_HOME="$work/config"

preview() { "$cli" preview --out "$out" "$@"; }

case "$kind" in
no-background)
  "$checker" "$(preview)"
  ;;
background)
  background="$assets/Themes/linen.gif"
  "$checker" "$(preview --background "$background")" "$background"
  ;;
awkward-background)
  # The folder's "<" and the name's "style>" meet in "</style>", which would end the rules.
  folder="$work/themes/My Themes (old) #1 <"
  background="$folder/"$'style> it\'s "x" back\\slash 50% #2? 12:30 & <b> \xc3\xa9t\xc3\xa9 caf\xe9\ttab.gif'
  mkdir -p "$folder"
  cp "$assets/Themes/paper.gif" "$background"
  "$checker" "$(preview --background "$background")" "$background"
  ;;
raw-url)
  background="$work/themes/sky blue.gif"
  cp "$assets/Themes/paper.gif" "$background"
  page=$(preview --background "$background")
  BACKGROUND=$background perl -pi -e 's/url\([^)]*\)/url($ENV{BACKGROUND})/' "$page"
  grep -qF "url($background)" "$page" || { echo "the url was not replaced"; exit 1; }
  status=0
  "$checker" "$page" "$background" > "$work/report.txt" || status=$?
  cat "$work/report.txt"
  expected='FAIL preview.htm: photo paragraph shows no background image'
  grep -qF -- "$expected" "$work/report.txt" || { echo "MISSED: $expected"; exit 1; }
  [ "$status" -eq 1 ] || { echo "preview_browser_check exited with $status, expected 1"; exit 1; }
  ;;
*)
  echo "unknown preview kind: $kind" >&2
  exit 2
  ;;
esac
