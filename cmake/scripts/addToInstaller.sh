#!/bin/sh
# Adds to an installer that wixl has made what wixl cannot say: runs each query of a file of
# them on the package with msibuild (Debian: msitools), a query a line, leaving out empty lines
# and those that start with "--" (packaging/windows/installerAdditions.sql.in).
#
#   addToInstaller.sh MSIBUILD PACKAGE QUERIES
set -eu
msibuild=$1 package=$2 queries=$3
set --
while IFS= read -r query || [ -n "$query" ]; do
  case $query in
    '' | --*) ;;
    *) set -- "$@" -q "$query" ;;
  esac
done <"$queries"
exec "$msibuild" "$package" "$@"
