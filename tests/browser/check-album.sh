#!/usr/bin/env bash
# Makes an album with pictavelo-cli and checks it in the browser with album_browser_check.
#   sample         the sample photos with a cover photo, a background image and a sound
#   escaped-names  names full of characters that mean something in HTML, URLs and CSS
#   non-ascii-names  accented, Japanese and Latin-1 (not UTF-8) names
#   broken         the sample album with faults put in by hand: the checker must name each
# Usage: check-album.sh KIND PICTAVELO_CLI ALBUM_BROWSER_CHECK ASSETS_DIR WORK_DIR
set -euo pipefail

kind=$1 cli=$2 checker=$3 assets=$4 work=$5
samples="$assets/sample-photos/Holiday"
album="$work/album"

rm -rf "$work"
mkdir -p "$work"

# The album only carries the sound file along; any bytes will do.
make_sound() { head -c 4096 /dev/zero > "$1"; }

make_sample_album() {
  title="Holiday 2003"
  background=linen.gif
  photos=$samples cover="$samples/03 Sunset.jpg"
  make_sound "$work/Fanfare.mp3"
  "$cli" create --title "$title" --photos "$photos" --album "$album/album.htm" \
    --cover "$cover" --background "$assets/Themes/$background" \
    --audio "$work/Fanfare.mp3" --yes
}

make_escaped_names_album() {
  # One photo name is used in two folders, so one of them is renamed in the album.
  title='Tom & Jerry'\''s <Best> "Trip" – Été'
  background='paper & ink (1).gif'
  photos="$work/photos" cover="$work/extras/Front & Back #1.jpg"
  # URL parsers drop control characters and strip blanks at the ends of a link.
  local jazz=$'Jazz #2\n(50%)'
  mkdir -p "$photos/Rock & Roll" "$photos/$jazz" "$work/extras"
  cp "$samples/01 Arrival.jpg" "$photos/Rock & Roll/50% #1?.jpg"
  cp "$samples/02 Beach.jpg" "$photos/Rock & Roll/a<b>.jpg"
  cp "$samples/Mountains/12-Summit.jpg" "$photos/Rock & Roll/back\\slash.jpg"
  cp "$samples/City/02 Night.jpg" "$photos/Rock & Roll/it's \"quoted\".jpg"
  # Names that would be URLs with a scheme if a link began with them.
  cp "$samples/City/02 Night.jpg" "$photos/Rock & Roll/javascript:void(document.title='PWNED').jpg"
  cp "$samples/02 Beach.jpg" "$photos/Rock & Roll/http:evil.example.jpg"
  cp "$samples/City/01 Old Town.jpg" "$photos/$jazz/a<b>.jpg"
  cp "$samples/Mountains/(1) Lake.JPG" "$photos/$jazz/x=1&y=2;z.jpg"
  cp "$samples/Mountains/2003 Hike 001.jpg" "$photos/$jazz/Ñandú día.jpg"
  cp "$samples/01 Arrival.jpg" "$photos/$jazz/"$'tab\there.jpg'
  cp "$samples/02 Beach.jpg" "$photos/$jazz/ leading blank.jpg"
  # Sorts after the one above, so a slide-show refresh leads to it.
  cp "$samples/City/01 Old Town.jpg" "$photos/$jazz/'single' first.jpg"
  cp "$samples/03 Sunset.jpg" "$photos/$jazz/"$'cr\rand form\ffeed.jpg'
  cp "$samples/03 Sunset.jpg" "$cover"
  cp "$assets/Themes/paper.gif" "$work/extras/$background"
  make_sound "$work/extras/Song #1 & 2%.mp3"
  "$cli" create --title "$title" --photos "$photos" --album "$album/album.htm" \
    --cover "$cover" --background "$work/extras/$background" \
    --audio "$work/extras/Song #1 & 2%.mp3" --yes
}

make_non_ascii_names_album() {
  # Accented and Japanese names in UTF-8, and Latin-1 names, whose bytes are no UTF-8.
  title="Vacances d'été – 東京"
  background='Fond été.gif'
  photos="$work/photos" cover="$work/extras/"$'Coucher \xe0 Nice.jpg'
  local latin1_section=$'Caf\xe9'
  mkdir -p "$photos/Été à la plage" "$photos/東京タワー" "$photos/$latin1_section" "$work/extras"
  cp "$samples/01 Arrival.jpg" "$photos/Été à la plage/01 Château.jpg"
  cp "$samples/02 Beach.jpg" "$photos/Été à la plage/02 Mouëtte.jpg"
  cp "$samples/City/02 Night.jpg" "$photos/東京タワー/夜景.jpg"
  cp "$samples/City/01 Old Town.jpg" "$photos/$latin1_section/"$'cr\xe8me br\xfbl\xe9e.jpg'
  cp "$samples/Mountains/2003 Hike 001.jpg" "$photos/$latin1_section/"$'2003 \xe9t\xe9 \xe0 Nice.jpg'
  cp "$samples/03 Sunset.jpg" "$cover"
  cp "$assets/Themes/paper.gif" "$work/extras/$background"
  make_sound "$work/extras/Chanson d'été.mp3"
  "$cli" create --title "$title" --photos "$photos" --album "$album/album.htm" \
    --cover "$cover" --background "$work/extras/$background" \
    --audio "$work/extras/Chanson d'été.mp3" --yes
}

check() {
  "$checker" --title "$title" --background "$background" --photos "$photos" --cover "$cover" "$album/album.htm"
}

# Replaces the first occurrence of a literal text in an album file.
replace() {
  FROM=$2 TO=$3 perl -0pi -e 's/\Q$ENV{FROM}\E/$ENV{TO}/ or die "not found in $ARGV\n"' "$album/$1"
}

expected=()
expect() { expected+=("$1"); }

# Each fault is one a generator could make; after it stand the lines the checker must print.
break_sample_album() {
  rm "$album/Photos/2003 Hike 011.jpg"
  expect 'FAIL Pages/2003 Hike 011.htm: image file is missing: "..\Photos\2003 Hike 011.jpg"'

  printf 'not a JPEG' > "$album/Photos/01 Arrival.jpg"
  expect 'FAIL Pages/01 Arrival.htm: image did not decode'

  rm "$album/Sounds/Fanfare.mp3"
  expect 'FAIL album.htm: sound file is missing: ".\Sounds\Fanfare.mp3"'

  replace 'album.htm' 'href=".\Sections\City.htm"' 'href="..\Sections\City.htm"'
  expect 'FAIL album.htm: link leads out of the album folder: "..\Sections\City.htm"'
  expect 'FAIL Sections/City.htm: file is not reachable from the home page'

  replace 'Sections/HolidayTN.htm' '<link href="..\Styles\styles.css" rel="stylesheet" type="text/css">' ''
  expect 'FAIL Sections/HolidayTN.htm: style sheet not applied: computed .section background-color'

  replace 'Sections/MountainsTN.htm' 'href="..\Styles\styles.css"' 'href="..\Styles\style.css"'
  expect 'FAIL Sections/MountainsTN.htm: style sheet file is missing'

  # Backslashes are escapes in CSS, not folder separators.
  replace 'Styles/styles.css' 'url(../Bitmaps/linen.gif)' 'url(..\Bitmaps\linen.gif)'
  expect 'FAIL Pages/02 Beach.htm: background image file is missing'

  replace 'Pages/12-Summit.htm' 'window.addEventListener("load"' 'window.addEventListener("unload"'
  expect 'FAIL Pages/12-Summit.htm: photo 2400x1600 on a 1920x1080 screen is shown at 2400x1600, expected 1229x819'

  replace 'Pages/02 Beach$H.htm' 'var photo = document.getElementById("photo");' 'var photo = noSuchPhoto();'
  expect 'FAIL Pages/02 Beach$H.htm: script error'

  replace 'Pages/2003 Hike 010$H.htm' 'URL=2003 Hike 011$H.htm' 'URL=2003 Hike 001$H.htm'
  expect 'FAIL Pages/2003 Hike 001$H.htm: slide show loops back to this page'

  replace 'Pages/01 Arrival$H.htm' 'URL=02 Beach$H.htm' 'URL=..\album.htm'
  expect 'FAIL Sections/Holiday.htm: slide show returns home early: after 1 of 2 photos'

  replace 'Sections/Mountains.htm' '>Hike 002<' '>Hike 2<'
  expect 'FAIL Pages/2003 Hike 002.htm: photo title differs from its list entry'

  replace 'Sections/MountainsTN.htm' 'href="..\Pages\12-Summit.htm"' 'href="..\Pages\(1) Lake.htm"'
  expect 'FAIL Sections/MountainsTN.htm: thumbnail page shows other photos than the list page'

  replace 'Pages/2003 Hike 001.htm' 'href="2003 Hike 002.htm"' 'href="2003 Hike 010.htm"'
  expect 'FAIL Pages/2003 Hike 001.htm: Previous and Next do not lead to the neighbours in the list: [Pages/12-Summit.htm, Pages/2003 Hike 010.htm], expected [Pages/12-Summit.htm, Pages/2003 Hike 002.htm]'

  replace 'Pages/02 Beach.htm' 'content="photopage"' 'content="slideshowpage"'
  expect 'FAIL Pages/02 Beach.htm: wrong page type'

  replace 'Sections/Holiday.htm' '<title>Holiday 2003</title>' '<title>Holiday</title>'
  expect 'FAIL Sections/Holiday.htm: page title differs from the album title'

  replace 'Sections/HolidayTN.htm' '<p class="section">Holiday</p>' '<p class="section">Holidays</p>'
  expect 'FAIL Sections/HolidayTN.htm: section heading differs from the folder name: "Holidays", expected "Holiday"'

  replace 'Sections/Holiday.htm' '>Beach<' '>B&#233;ach<'
  expect 'FAIL Sections/Holiday.htm: photo titles differ from the names of the photo files: [Arrival, Béach], expected [Arrival, Beach]'

  replace 'Pages/02 Night.htm' '</body>' '</body><!-- Ünïcode -->'
  expect 'FAIL Pages/02 Night.htm: holds a byte beyond ASCII'
}

case "$kind" in
sample)
  make_sample_album
  check
  ;;
escaped-names)
  make_escaped_names_album
  check
  ;;
non-ascii-names)
  make_non_ascii_names_album
  check
  ;;
broken)
  make_sample_album
  break_sample_album
  status=0
  check > "$work/report.txt" || status=$?
  cat "$work/report.txt"
  missed=0
  for line in "${expected[@]}"; do
    grep -qF -- "$line" "$work/report.txt" || { echo "MISSED: $line"; missed=1; }
  done
  [ "$status" -eq 1 ] || { echo "album_browser_check exited with $status, expected 1"; missed=1; }
  exit "$missed"
  ;;
*)
  echo "unknown album kind: $kind" >&2
  exit 2
  ;;
esac
