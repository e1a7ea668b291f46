#!/usr/bin/env bash
# vorla as a user gets it: installed with `cmake --install`, and built into a Debian package
# that dpkg installs into a scratch root and removes again. Builds in its own directory, apart
# from the unit tests, so that a failure here is about installing and packaging. Where the
# build makes vorla-window too, its files and its own package are checked the same way. The
# options given are the configure's, such as -DVORLA_WINDOW=OFF for a build without the window;
# only the packages' programs are built.
#
#   tests/package/packageTest.sh [CMAKE_OPTION...]
#
# Needs CMake, a C++20 compiler, dpkg-dev and file, and lintian for its check of the package;
# dpkg must be able to install into a scratch root (as root, or with --force-not-root where
# the scratch files allow it).
set -euo pipefail

source=$(cd "$(dirname "$0")/../.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
  echo "packageTest: FAILED: $*" >&2
  exit 1
}
step() { echo "packageTest: $*"; }

# The worked example of the README: its answers, and what the program writes for them, as
# Python 3 reads them from the tests' fixture.
python3 "$source/tests/support/workedExample.py" answers >"$scratch/answers"
python3 "$source/tests/support/workedExample.py" output >"$scratch/expected"

# Runs an installed program on the worked example: byte for byte, silent, status 0.
checkWorkedExample() {
  local program=$1 status=0
  [[ -x $program ]] || fail "$program is not an executable file"
  cat "$scratch/answers" | "$program" >"$scratch/out" 2>"$scratch/err" || status=$?
  cmp -s "$scratch/expected" "$scratch/out" || {
    diff <(od -c "$scratch/expected") <(od -c "$scratch/out") >&2 || true
    fail "$program wrote something else than the worked example (diff of od -c above)"
  }
  [[ ! -s $scratch/err ]] || fail "$program wrote to standard error: $(cat "$scratch/err")"
  ((status == 0)) || fail "$program exited with status $status"
}

# A package as lintian sees it. Any tag fails the check: errors, warnings, and the
# informational and pedantic ones too, among which are those of the hardening.
checkWithLintian() {
  if ! command -v lintian >/dev/null; then
    step "lintian not found: $(basename "$1") is not checked with it"
    return
  fi
  step "checking $(basename "$1") with lintian"
  lintian --info --pedantic --tag-display-limit 0 "$1" >"$scratch/lintian" 2>&1 || true
  if grep -E '^[EWIPX]: ' "$scratch/lintian" >/dev/null; then
    cat "$scratch/lintian" >&2
    fail "lintian finds fault with $(basename "$1")"
  fi
}

# The regular files and links below a directory, relative to it, sorted.
filesBelow() { (cd "$1" && find . ! -type d | sed 's|^\./||' | LC_ALL=C sort); }

version=$(sed -n 's/^project(vorla VERSION \([0-9][0-9.]*\) .*/\1/p' "$source/CMakeLists.txt")
[[ -n $version ]] || fail "no project version found in CMakeLists.txt"

step "configuring and building in a directory of its own"
build=$scratch/build
cmake -S "$source" -B "$build" -DBUILD_TESTING=OFF -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON "$@" \
  >"$scratch/configure.log" 2>&1 || { cat "$scratch/configure.log" >&2; fail "configuring"; }
cmake --build "$build" -j"$(nproc)" --target debianPackagePrograms >"$scratch/build.log" 2>&1 ||
  { cat "$scratch/build.log" >&2; fail "building"; }

# vorla-window's files below the prefix, sorted, where the build made it.
windowFiles=""
if [[ -x $build/vorla-window ]]; then
  windowFiles=$(LC_ALL=C sort <<<"bin/vorla-window
share/applications/vorla-window.desktop
share/icons/hicolor/scalable/apps/vorla-window.svg
share/man/man1/vorla-window.1
share/metainfo/org.example.vorla.window.metainfo.xml")
fi

step "cmake --install with a prefix and DESTDIR"
DESTDIR=$scratch/destdir cmake --install "$build" --prefix /opt/vorla >/dev/null ||
  fail "cmake --install"
installed=$(filesBelow "$scratch/destdir")
if [[ -n $windowFiles ]]; then
  expected=$(LC_ALL=C sort <<<$'opt/vorla/bin/vorla\nopt/vorla/share/man/man1/vorla.1\n'"$(
    sed 's|^|opt/vorla/|' <<<"$windowFiles")")
  [[ $installed == "$expected" ]] ||
    fail "cmake --install put other files than vorla's and vorla-window's: $installed"
  cmp -s "$build/doc/vorla-window.1" "$scratch/destdir/opt/vorla/share/man/man1/vorla-window.1" ||
    fail "the installed manual page differs from doc/vorla-window.1.in as configured"
  [[ -x $scratch/destdir/opt/vorla/bin/vorla-window ]] || fail "vorla-window is not executable"
else
  [[ $installed == $'opt/vorla/bin/vorla\nopt/vorla/share/man/man1/vorla.1' ]] ||
    fail "cmake --install put other files than the program and its page: $installed"
fi
cmp -s "$build/doc/vorla.1" "$scratch/destdir/opt/vorla/share/man/man1/vorla.1" ||
  fail "the installed manual page differs from doc/vorla.1.in as configured"
checkWorkedExample "$scratch/destdir/opt/vorla/bin/vorla"

step "building the Debian package"
(cd "$build" && cpack -G DEB) >"$scratch/cpack.log" 2>&1 ||
  { cat "$scratch/cpack.log" >&2; fail "cpack -G DEB"; }
packages=("$build"/vorla_"$version"_*.deb)
((${#packages[@]} == 1)) && [[ -f ${packages[0]} ]] ||
  fail "cpack made no vorla_${version}_<arch>.deb in $build"
deb=${packages[0]}

step "checking $(basename "$deb") with dpkg-deb --info and --contents"
dpkg-deb --info "$deb" >"$scratch/info" || fail "dpkg-deb --info cannot read the package"
field() { dpkg-deb --field "$deb" "$1"; }
[[ $(field Package) == vorla ]] || fail "package name is '$(field Package)', not vorla"
[[ $(field Version) == "$version" ]] || fail "version is '$(field Version)', not $version"
[[ $(field Maintainer) == "vorla developers <dev@vorla.invalid>" ]] ||
  fail "maintainer is '$(field Maintainer)'"
[[ $(field Section) == utils ]] || fail "section is '$(field Section)', not utils"
depends=$(field Depends)
# The C++ runtime is linked into the program: the C library is all it needs.
[[ $depends == *libc6* && $depends != *libstdc++* ]] ||
  fail "Depends is '$depends', not the C library alone"
description=$(field Description)
[[ $(wc -l <<<"$description") -ge 2 && -n ${description%%$'\n'*} ]] ||
  fail "the description lacks its summary line or its longer text"
contents=$(dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ {print $6}' | LC_ALL=C sort)
[[ $contents == $'./usr/bin/vorla\n./usr/share/doc/vorla/changelog.gz\n./usr/share/doc/vorla/copyright\n./usr/share/man/man1/vorla.1.gz' ]] ||
  fail "the package holds other files than the program, its page, copyright and changelog: $contents"
[[ $(dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/vorla/changelog.gz | zcat |
  sed -n '1s/^vorla (\([^)]*\)).*/\1/p') == "$version" ]] ||
  fail "the changelog's latest entry is not version $version"
# The project has no address of its own: none that stands in for one, as .invalid's do.
! dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/vorla/copyright |
  grep -E '[a-z]+://[^ ]*\.invalid' >&2 || fail "the copyright file names a placeholder address"

checkWithLintian "$deb"

windowDepends=""
if [[ -z $windowFiles ]]; then
  ! compgen -G "$build/vorla-window_*.deb" >/dev/null ||
    fail "cpack made a package of vorla-window, which the build did not make"
fi
if [[ -n $windowFiles ]]; then
  windowPackages=("$build"/vorla-window_"$version"_*.deb)
  ((${#windowPackages[@]} == 1)) && [[ -f ${windowPackages[0]} ]] ||
    fail "cpack made no vorla-window_${version}_<arch>.deb in $build"
  windowDeb=${windowPackages[0]}
  step "checking $(basename "$windowDeb")"
  windowField() { dpkg-deb --field "$windowDeb" "$1"; }
  [[ $(windowField Package) == vorla-window ]] ||
    fail "package name is '$(windowField Package)', not vorla-window"
  [[ $(windowField Version) == "$version" ]] ||
    fail "vorla-window's version is '$(windowField Version)', not $version"
  windowDepends=$(windowField Depends)
  [[ $windowDepends == *"vorla (= $version)"* && $windowDepends == *libgtk-3-0* &&
     $windowDepends == *libvte-2.91-0* ]] ||
    fail "vorla-window's Depends is '$windowDepends', without vorla $version, GTK and VTE"
  windowSummary=$(windowField Description | head -n 1)
  [[ -n $windowSummary && $windowSummary != "${description%%$'\n'*}" ]] ||
    fail "vorla-window's package has no summary of its own: '$windowSummary'"
  # What cmake --install puts there, the page compressed, and the package's own two files.
  windowPackageFiles=$(LC_ALL=C sort <<<"$(sed 's|\.1$|.1.gz|' <<<"$windowFiles")
share/doc/vorla-window/changelog.gz
share/doc/vorla-window/copyright")
  windowContents=$(dpkg-deb --contents "$windowDeb" | awk '$1 !~ /^d/ {print $6}' | LC_ALL=C sort)
  [[ $windowContents == "$(sed -e 's|^|./usr/|' <<<"$windowPackageFiles")" ]] ||
    fail "vorla-window's package holds other files than its own: $windowContents"
  checkWithLintian "$windowDeb"
fi

step "installing the package with dpkg into a scratch root"
# A dpkg database of its own that knows only the packages vorla (and vorla-window) depend on,
# taken from this machine's, so that dpkg checks the dependencies against what is installed here.
root=$scratch/root
admin=$root/var/lib/dpkg
mkdir -p "$admin/info" "$admin/updates"
: >"$admin/status"
: >"$admin/available"
for dependency in $(tr ',|' '\n\n' <<<"$depends,$windowDepends" | awk 'NF {print $1}' |
  LC_ALL=C sort -u); do
  dpkg-query --status "$dependency" >>"$admin/status" 2>/dev/null || continue
  echo >>"$admin/status"
  for name in $(dpkg-query --show --showformat='${binary:Package}\n' "$dependency"); do
    : >"$admin/info/$name.list"
  done
done
# --path-include: every file of the package, also where dpkg is set up to leave manual pages out.
dpkgRoot=(dpkg --root="$root" --path-include='*')
((EUID == 0)) || dpkgRoot+=(--force-not-root)
"${dpkgRoot[@]}" --install "$deb" >"$scratch/dpkg.log" 2>&1 ||
  { cat "$scratch/dpkg.log" >&2; fail "dpkg --install into the scratch root"; }
[[ $("${dpkgRoot[@]}" --status vorla | sed -n 's/^Status: //p') == "install ok installed" ]] ||
  fail "dpkg does not list vorla as installed in the scratch root"
checkWorkedExample "$root/usr/bin/vorla"
zcat "$root/usr/share/man/man1/vorla.1.gz" | cmp -s "$build/doc/vorla.1" - ||
  fail "the page installed by the package is not doc/vorla.1.in as configured, compressed"

if [[ -n $windowFiles ]]; then
  step "installing vorla-window's package beside it, and removing it again"
  "${dpkgRoot[@]}" --install "$windowDeb" >"$scratch/dpkg.log" 2>&1 ||
    { cat "$scratch/dpkg.log" >&2; fail "dpkg --install vorla-window into the scratch root"; }
  windowStatus=$("${dpkgRoot[@]}" --status vorla-window | sed -n 's/^Status: //p')
  [[ $windowStatus == "install ok installed" ]] ||
    fail "dpkg does not list vorla-window as installed in the scratch root"
  [[ $(filesBelow "$root/usr" | grep -v -e '^bin/vorla$' -e '^share/man/man1/vorla.1.gz$' \
        -e '^share/doc/vorla/') == "$windowPackageFiles" ]] ||
    fail "vorla-window's files are not in place"
  zcat "$root/usr/share/man/man1/vorla-window.1.gz" | cmp -s "$build/doc/vorla-window.1" - ||
    fail "the page installed by vorla-window's package is not doc/vorla-window.1.in as configured, compressed"
  ! "${dpkgRoot[@]}" --remove vorla >/dev/null 2>&1 ||
    fail "dpkg removed vorla while vorla-window, which depends on it, was installed"
  "${dpkgRoot[@]}" --purge vorla-window >"$scratch/dpkg.log" 2>&1 ||
    { cat "$scratch/dpkg.log" >&2; fail "dpkg --purge vorla-window"; }
  [[ $(filesBelow "$root/usr") == $'bin/vorla\nshare/doc/vorla/changelog.gz\nshare/doc/vorla/copyright\nshare/man/man1/vorla.1.gz' ]] ||
    fail "removing vorla-window left other files than vorla's: $(filesBelow "$root/usr")"
fi

step "removing the package again"
"${dpkgRoot[@]}" --purge vorla >"$scratch/dpkg.log" 2>&1 ||
  { cat "$scratch/dpkg.log" >&2; fail "dpkg --purge vorla"; }
left=$(find "$root" -path "$admin" -prune -o ! -type d -print)
[[ -z $left ]] || fail "files left after removing the package: $left"
! "${dpkgRoot[@]}" --status vorla >/dev/null 2>&1 || fail "dpkg still knows vorla after --purge"

step "passed"
