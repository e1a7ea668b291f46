#!/bin/sh
# The emulator of the Windows cross build (cmake/x86_64-w64-mingw32.cmake): runs a Windows
# program under wine, in a wine prefix of the build's own, which it makes on first use.
#
#   runUnderWine.sh WINE PREFIX PROGRAM [ARGUMENTS...]
#   runUnderWine.sh WINE PREFIX --start-server|--stop-server
#
# wine is kept quiet (WINEDEBUG=-all), and the prefix is made before the program runs, so that
# no message of wine's mixes with the program's error output. A program starts in a few
# hundredths of a second while the prefix's wineserver runs, and in half a second otherwise; the
# tests keep one running from --start-server to --stop-server.
set -eu
wine=$1
export WINEPREFIX="$2" WINEDEBUG=-all
shift 2
wineserver=$(dirname "$wine")/wineserver

# Stopping needs no prefix, and makes none.
if [ "${1-}" = --stop-server ]; then
  [ ! -d "$WINEPREFIX" ] || exec "$wineserver" -k
  exit 0
fi

if [ ! -f "$WINEPREFIX/system.reg" ]; then
  # Once, even when several programs start at the same time; wine writes the prefix out when
  # its server ends.
  flock "$WINEPREFIX.lock" sh -c '
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
      mkdir -p "$WINEPREFIX"
      "$1" wineboot --init >"$WINEPREFIX.log" 2>&1
      "$2" -w
    fi' sh "$wine" "$wineserver"
fi

case ${1-} in
  --start-server)
    # A server still running (a last program leaves one for a few seconds, a run stopped before
    # its end one for ever) would not become the persistent one: it is ended first. wine's
    # services start with the first program and stay with the server, holding on to that
    # program's descriptors: they are started here, on none of a test's pipes.
    "$wineserver" -k 2>/dev/null || true
    "$wineserver" -w
    "$wineserver" -p </dev/null >/dev/null 2>&1
    exec "$wine" cmd /c exit </dev/null >/dev/null 2>&1 ;;
  *) exec "$wine" "$@" ;;
esac
