#!/usr/bin/env bash
# The manual page passes both roff checkers without a single remark:
#   tests/manual/manualPageTest.sh build/doc/vorla.1
set -euo pipefail
page=$1

remarks=$(groff -ww -man -z "$page" 2>&1) || { echo "$remarks"; echo "groff failed on $page"; exit 1; }
[[ -z $remarks ]] || { echo "$remarks"; echo "groff -ww -man warns about $page"; exit 1; }

remarks=$(mandoc -T lint "$page" 2>&1) || { echo "$remarks"; echo "mandoc -T lint rejects $page"; exit 1; }
[[ -z $remarks ]] || { echo "$remarks"; echo "mandoc -T lint remarks on $page"; exit 1; }
echo "ok"
