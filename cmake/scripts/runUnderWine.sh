#!/bin/sh
# The emulator of the Windows cross build (cmake/toolchains/x86_64-w64-mingw32.cmake): runs a
# Windows program under wine, in a wine prefix of the build's own, which it makes on first use.
#
#   runUnderWine.sh WINE PREFIX PROGRAM [ARGUMENTS...]
#   runUnderWine.sh WINE PREFIX --start-server
#
# wine is kept quiet (WINEDEBUG=-all), and the prefix is made before the program runs, so that
# no message of wine's mixes with the program's error output. A program starts in a few
# hundredths of a second while the prefix's wineserver runs, and in half a second otherwise;
# the tests start one with --start-server that stays until they are done.
#
# wine maps some of Windows' fixed addresses into each process as it starts; with the kernel's
# address randomisation about one start in two thousand finds one of them taken and fails
# ("failed to map the shared user data"), so wine runs without it (setarch -R), which gives
# every start the same free layout.
set -eu
wine=$1
export WINEPREFIX="$2" WINEDEBUG=-all
shift 2
wineserver=$(dirname "$wine")/wineserver

if [ ! -f "$WINEPREFIX/system.reg" ]; then
  # Once, even when several programs start at the same time; wine writes the prefix out when
  # its server ends.
  flock "$WINEPREFIX.lock" sh -c '
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
      mkdir -p "$WINEPREFIX"
      setarch -R "$1" wineboot --init >"$WINEPREFIX.log" 2>&1
      "$2" -w
    fi' sh "$wine" "$wineserver"
fi

case ${1-} in
  --start-server)
    # A server left running (by a last program for a few seconds, by an earlier run of the
    # tests for a minute) is ended: it would not stay as this one does. This one stays until a
    # minute after its last program. wine's services start with the first program and stay
    # with the server, holding on to that program's descriptors: they are started here, on
    # none of a test's pipes, which they would keep open.
    "$wineserver" -k 2>/dev/null || true
    "$wineserver" -w
    "$wineserver" -p60 </dev/null >/dev/null 2>&1
    exec setarch -R "$wine" cmd /c exit </dev/null >/dev/null 2>&1 ;;
  *) exec setarch -R "$wine" "$@" ;;
esac
