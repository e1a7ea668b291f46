#!/usr/bin/env bash
# The manual page passes both roff checkers without a single remark, and shows what the screen
# shows, as both render it: the closing word right after the closing prompt, as a terminal
# echoes it, and a WINDOWS section in the Windows build's page alone (windows: 1 there, else 0):
#   tests/manual/manualPageTest.sh build/doc/vorla.1 0
set -euo pipefail
page=$1 windows=$2

remarks=$(groff -ww -man -z "$page" 2>&1) || { echo "$remarks"; echo "groff failed on $page"; exit 1; }
[[ -z $remarks ]] || { echo "$remarks"; echo "groff -ww -man warns about $page"; exit 1; }

remarks=$(mandoc -T lint "$page" 2>&1) || { echo "$remarks"; echo "mandoc -T lint rejects $page"; exit 1; }
[[ -z $remarks ]] || { echo "$remarks"; echo "mandoc -T lint remarks on $page"; exit 1; }

# Plain text, without the overstrikes and escapes that show bold and underline.
for renderer in "groff -man -Tutf8 -P-cbou" "mandoc -T utf8"; do
  shown=$($renderer "$page" | sed 's/.\x08//g')
  if grep -E '\[Enter\] to exit +[^ ]' <<<"$shown"; then
    echo "$renderer shows a blank between the closing prompt and the word after it in $page"
    exit 1
  fi
  sections=$(grep -c '^WINDOWS$' <<<"$shown" || true)
  [[ $sections == "$windows" ]] ||
    { echo "$renderer shows $sections WINDOWS sections in $page, not $windows"; exit 1; }
done
echo "ok"
