#!/usr/bin/env bash
# Makes an album with pictavelo-cli and checks it in the browser with album_browser_check.
#   sample         the sample photos with a cover photo, a background image and a sound
#   escaped-names  names full of characters that mean something in HTML, URLs and CSS
#   non-ascii-names  accented, Japanese and Latin-1 (not UTF-8) names
#   broken         the sample album with faults put in by hand: the checker must name each
#   thumbnails     small thumbnails of photos turned by their EXIF orientation, of awkward
#                  names and files, and of a file that is no JPEG, which keeps the photo
#   broken-thumbnails  that album with faults in its thumbnails: the checker must name each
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

# Gives a JPEG an EXIF orientation: an Exif segment of that one tag right after the start
# of the image.
set_orientation() {
  ORIENTATION=$2 perl -0777 -pi -e '
    my $ifd = pack("n", 1) . pack("nnNnn", 0x0112, 3, 1, $ENV{ORIENTATION}, 0) . pack("N", 0);
    my $exif = "Exif\0\0" . "MM" . pack("nN", 42, 8) . $ifd;
    s/\A\xff\xd8/"\xff\xd8\xff\xe1" . pack("n", length($exif) + 2) . $exif/e or die "no JPEG: $ARGV\n"' "$1"
}

# Lists every file of a tree with its checksum, to show that a run left the tree as it was.
tree_listing() { (cd "$1" && find . -type f -print0 | sort -z | xargs -0 md5sum); }

make_thumbnails_album() {
  title="Thumbnails"
  background=linen.gif
  photos="$work/photos" cover="$samples/03 Sunset.jpg"
  local turned="$photos/Turned" odd="$photos/Odd files"
  mkdir -p "$turned" "$odd"
  # Stored sideways or upside down, so that only the tag shows them upright: each thumbnail
  # must show what the browser shows for its photo.
  cp "$samples/01 Arrival.jpg" "$turned/1 upright.jpg"
  set_orientation "$turned/1 upright.jpg" 1
  convert "$samples/02 Beach.jpg" -rotate 180 "$turned/3 upside down.jpg"
  set_orientation "$turned/3 upside down.jpg" 3
  convert "$samples/03 Sunset.jpg" -rotate 270 "$turned/6 turned right.jpg"
  set_orientation "$turned/6 turned right.jpg" 6
  convert "$samples/Mountains/12-Summit.jpg" -rotate 90 "$turned/8 turned left.jpg"
  set_orientation "$turned/8 turned left.jpg" 8
  # Lower than a thumbnail once it is upright: its thumbnail keeps the upright height.
  convert "$samples/City/01 Old Town.jpg" -resize 120x160\! -rotate 270 "$turned/6 small.jpg"
  set_orientation "$turned/6 small.jpg" 6
  cp "$samples/City/02 Night.jpg" "$odd/Rock & Roll #1 (50%).jpg"
  # Latin-1, no UTF-8: the thumbnail's name holds the same bytes.
  cp "$samples/Mountains/2003 Hike 011.jpg" "$odd/"$'caf\xe9 \xe0 Nice.jpg'
  convert "$samples/Mountains/(1) Lake.JPG" -resize 160x120 "$odd/small.jpg"
  convert "$samples/Mountains/2003 Hike 001.jpg" -interlace Plane "$odd/progressive.jpg"
  # A camera's 12 megapixels, with the grain that makes a thumbnail's file larger.
  convert "$samples/Mountains/2003 Hike 010.jpg" -resize 4000x3000 -seed 1 -attenuate 0.3 +noise Gaussian \
    "$odd/12 megapixels.jpg"
  convert "$samples/Mountains/2003 Hike 002.jpg" -colorspace CMYK "$odd/cmyk.jpg"
  printf 'not a JPEG' > "$odd/not a photo.jpg"
  tree_listing "$photos" > "$work/tree-before.txt"
  "$cli" create --title "$title" --photos "$photos" --album "$album/album.htm" \
    --cover "$cover" --background "$assets/Themes/$background" --thumbnails --yes 2>&1 | tee "$work/create.txt"
  tree_listing "$photos" | diff "$work/tree-before.txt" - || { echo "the run changed the photo tree"; exit 1; }
  # The file that is no JPEG gets no thumbnail, and the run says so.
  grep -qF 'not a photo.jpg"' "$work/create.txt" || { echo "no warning names not a photo.jpg"; exit 1; }
}

check() {
  "$checker" --title "$title" --background "$background" --photos "$photos" --cover "$cover" "$@" "$album/album.htm"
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
  expect 'FAIL Sections/MountainsTN.htm: thumbnail cell shows another photo than the page it leads to: "..\Photos\12-Summit.jpg", the photo page shows Photos/(1) Lake.JPG'

  # A thumbnail in an album made without them.
  mkdir "$album/Thumbnails"
  convert "$album/Photos/02 Beach.jpg" -resize x140 "$album/Thumbnails/02 Beach.jpg"
  replace 'Sections/HolidayTN.htm' 'src="..\Photos\02 Beach.jpg"' 'src="..\Thumbnails\02 Beach.jpg"'
  expect 'FAIL Sections/HolidayTN.htm: thumbnail cell shows a thumbnail file, but the album was made without them: "..\Thumbnails\02 Beach.jpg"'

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

# Each fault is one a thumbnail maker could make; after it stand the lines the checker must print.
break_thumbnails_album() {
  local thumbnails="$album/Thumbnails"
  # Made of the pixels as stored, without the turn the tag asks for.
  convert "$photos/Turned/6 turned right.jpg" -strip -resize x140 "$thumbnails/6 turned right.jpg"
  expect 'FAIL Thumbnails/6 turned right.jpg: thumbnail is turned sideways: 105x140, the browser shows the photo at 800x600'
  convert "$photos/Turned/3 upside down.jpg" -strip -resize x140 "$thumbnails/3 upside down.jpg"
  expect 'FAIL Thumbnails/3 upside down.jpg: thumbnail is upside down'

  # Turned, but still tagged: the browser turns it once more.
  set_orientation "$thumbnails/8 turned left.jpg" 8
  expect 'FAIL Thumbnails/8 turned left.jpg: thumbnail is turned sideways: 140x210, the browser shows the photo at 2400x1600'

  # Of another picture, in the same shape.
  cp "$thumbnails/Rock & Roll #1 (50%).jpg" "$thumbnails/cmyk.jpg"
  expect 'FAIL Thumbnails/cmyk.jpg: thumbnail does not show its photo as the browser does'

  # Scaled up to the thumbnails' height beyond the photo's own.
  convert "$photos/Odd files/small.jpg" -resize x140 "$thumbnails/small.jpg"
  expect 'FAIL Thumbnails/small.jpg: thumbnail is not 120 pixels high: 187x140, the browser shows the photo at 160x120'

  # Carrying a camera's worth of metadata along.
  convert "$thumbnails/Rock & Roll #1 (50%).jpg" -set comment "$(head -c 30000 /dev/zero | tr '\0' x)" \
    "$thumbnails/Rock & Roll #1 (50%).jpg"
  expect 'FAIL Thumbnails/Rock & Roll #1 (50%).jpg: thumbnail file is larger than 20 KB'

  rm "$thumbnails/1 upright.jpg"
  expect 'FAIL Sections/TurnedTN.htm: image file is missing: "..\Thumbnails\1 upright.jpg"'

  replace 'Sections/Odd filesTN.htm' 'src="..\Thumbnails\progressive.jpg"' 'src="..\Thumbnails\cmyk.jpg"'
  expect 'FAIL Sections/Odd filesTN.htm: thumbnail cell shows the thumbnail of another photo than the page it leads to: "..\Thumbnails\cmyk.jpg", the photo page shows Photos/progressive.jpg'
  expect 'FAIL Thumbnails/progressive.jpg: file is not reachable from the home page'

  replace 'Sections/TurnedTN.htm' 'src="..\Thumbnails\6 small.jpg"' 'src="..\Photos\6 small.jpg"'
  expect 'FAIL Sections/TurnedTN.htm: thumbnail cell shows the whole photo instead of its thumbnail: "..\Photos\6 small.jpg"'
  expect 'FAIL Thumbnails/6 small.jpg: file is not reachable from the home page'
}

# The file that is no JPEG shows in no page, but the album is made all the same, and its cell
# shows the photo itself, as it would without thumbnails.
expect_photo_without_thumbnail() {
  expect 'FAIL Sections/Odd filesTN.htm: image did not decode: "..\Photos\not a photo.jpg"'
  expect 'FAIL Pages/not a photo.htm: image did not decode'
  expect 'FAIL Pages/not a photo$H.htm: image did not decode'
}

# Runs the check, which must fail, and looks for every expected line in its report; with
# "only" first, the report may name no other failure.
check_expecting() {
  local only=0 status=0 missed=0
  if [ "${1-}" = only ]; then only=1; shift; fi
  check "$@" > "$work/report.txt" || status=$?
  cat "$work/report.txt"
  for line in "${expected[@]}"; do
    grep -qF -- "$line" "$work/report.txt" || { echo "MISSED: $line"; missed=1; }
  done
  [ "$status" -eq 1 ] || { echo "album_browser_check exited with $status, expected 1"; missed=1; }
  if [ "$only" = 1 ] && grep '^FAIL ' "$work/report.txt" | grep -vF -f <(printf '%s\n' "${expected[@]}") |
                         sed 's/^/UNEXPECTED: /' | grep .; then
    missed=1
  fi
  exit "$missed"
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
  check_expecting
  ;;
thumbnails)
  make_thumbnails_album
  expect_photo_without_thumbnail
  # Every photo but the file that is no JPEG has a thumbnail.
  expect ', 11 thumbnails: '
  check_expecting only --thumbnails
  ;;
broken-thumbnails)
  make_thumbnails_album
  expect_photo_without_thumbnail
  break_thumbnails_album
  check_expecting only --thumbnails
  ;;
*)
  echo "unknown album kind: $kind" >&2
  exit 2
  ;;
esac
