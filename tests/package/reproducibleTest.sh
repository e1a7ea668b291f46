#!/usr/bin/env bash
# The same bytes from two builds of the same sources, as distributions check them: each build
# directory given (made already, as .ci/run makes `build` and `build-windows`) is built once
# more, of its packages' targets alone and without the tests, from a copy of the sources in
# another folder, later, in another time zone, by another user (a throwaway one, where this runs
# as root), under umask 002 (the first directory's twin) or 077 (the others'), with
# SOURCE_DATE_EPOCH unset. Every package of both builds is compared by its SHA-256: the Debian
# packages and the Linux archive of a Linux build, vorla.exe, the ZIP and the installer of a
# Windows build. Prints the sums, and which differ.
#
#   tests/package/reproducibleTest.sh BUILD_DIRECTORY...
set -euo pipefail

source=$(cd "$(dirname "$0")/../.." && pwd)
fail() {
  echo "reproducibleTest: FAILED: $*" >&2
  exit 1
}
step() { echo "reproducibleTest: $*"; }
(($# > 0)) || fail "no build directory given"

scratch=$(mktemp -d)
builder=""
cleanUp() {
  rm -rf "$scratch"
  [[ -z $builder ]] || userdel "$builder" 2>/dev/null || true
}
trap cleanUp EXIT
chmod 755 "$scratch"
as=()
if ((EUID == 0)); then
  builder=vorla-reproducible-$$
  useradd --no-create-home --user-group --shell /bin/sh "$builder" ||
    fail "cannot add the user $builder"
  as=(runuser -u "$builder" --)
else
  step "not run as root: the second build is this user's too"
fi

# The sources as they stand (their tracked files), in a folder of their own.
twinSource=$scratch/elsewhere/the-same-sources
mkdir -p "$twinSource"
(cd "$source" && git ls-files -z | tar --null -T - -cf -) | tar -xf - -C "$twinSource"
[[ -z $builder ]] || chown -R "$builder:" "$scratch"

umasks=(002 077)
index=0
failed=0
for first in "$@"; do
  first=$(cd "$first" && pwd)
  [[ -f $first/CMakeCache.txt ]] || fail "$first is not a build directory"
  cacheValue() { sed -n "s/^$1:[A-Z]*=//p" "$first/CMakeCache.txt"; }
  second=$scratch/elsewhere/build-$index
  options=(-DBUILD_TESTING=OFF -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON)
  toolchain=$(cacheValue CMAKE_TOOLCHAIN_FILE)
  [[ -z $toolchain ]] || options+=(-DCMAKE_TOOLCHAIN_FILE="$twinSource/${toolchain#"$source"/}")

  # What the first build made, and what of it the second must make: the packages' targets.
  if [[ -f $first/vorla.exe ]]; then
    targets=(vorla msi)
    generator=ZIP
  else
    targets=(debianPackagePrograms linuxArchive)
    generator=DEB
    if [[ -x $first/vorla-window ]]; then
      options+=(-DVORLA_WINDOW=ON)
    else
      options+=(-DVORLA_WINDOW=OFF)
    fi
  fi
  step "packing in $first"
  (cd "$first" && env -u SOURCE_DATE_EPOCH cpack -G "$generator") >"$scratch/cpack.log" 2>&1 ||
    { cat "$scratch/cpack.log" >&2; fail "cpack -G $generator in $first"; }

  umask=${umasks[index < 1 ? 0 : 1]}
  step "building ${targets[*]} and packing again in $second, umask $umask${builder:+, as $builder}"
  start=$SECONDS
  "${as[@]}" env -u SOURCE_DATE_EPOCH TZ=Pacific/Kiritimati HOME="$scratch" bash -c '
    umask "$1"
    cmake -S "$2" -B "$3" "${@:6}" && cmake --build "$3" -j"$(nproc)" --target $5 &&
      cd "$3" && cpack -G "$4"' \
    bash "$umask" "$twinSource" "$second" "$generator" "${targets[*]}" "${options[@]}" \
    >"$second.log" 2>&1 ||
    { cat "$second.log" >&2; fail "the second build in $second"; }
  step "built and packed in $((SECONDS - start)) s"

  artefacts=$(cd "$first" && shopt -s nullglob &&
    printf '%s\n' ./*.deb ./*.tar.gz ./*.zip ./*.msi ./vorla.ex[e] | sed 's|^\./||' | LC_ALL=C sort)
  [[ -n $artefacts ]] || fail "no package in $first"
  while read -r artefact; do
    if [[ ! -f $second/$artefact ]]; then
      echo "  MISSING    $artefact: not made again" >&2
      failed=1
      continue
    fi
    one=$(sha256sum <"$first/$artefact" | cut -d' ' -f1)
    other=$(sha256sum <"$second/$artefact" | cut -d' ' -f1)
    if [[ $one == "$other" ]]; then
      echo "  same       $one  $artefact"
    else
      echo "  DIFFERENT  $one  $first/$artefact"
      echo "             $other  $second/$artefact"
      failed=1
    fi
  done <<<"$artefacts"
  index=$((index + 1))
done
((failed == 0)) || fail "the second build made other bytes (above)"
step "passed"
