#!/usr/bin/env bash
# The Debian package as a user gets it: lintian accepts it, it installs into a scratch root with
# dpkg, the installed program runs, and removing it leaves none of its files behind.
#   packaging/tests/test_package.sh PACKAGE.deb
set -euo pipefail
deb=$(realpath "$1")
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

echo "lintian $(basename "$deb")"
lintian --fail-on error --tag-display-limit 0 "$deb"

# The libraries the program links come from shlibdeps, not from a hand-written list.
depends=$(dpkg-deb --field "$deb" Depends)
for library in libc6 libsdl2 libpng16; do
  grep -q "$library" <<<"$depends" || { echo "Depends lacks $library: $depends" >&2; exit 1; }
done

admin=$root/var/lib/dpkg
mkdir -p "$admin/info" "$admin/updates"
: >"$admin/status"
# The scratch root holds no libraries: the installed program runs with the machine's. dpkg's
# report is shown only when it fails, since it lists every dependency the scratch root lacks.
dpkg_root() {
  dpkg --root="$root" --admindir="$admin" --force-depends --force-not-root "$@" >"$root/dpkg.log" 2>&1 ||
    { cat "$root/dpkg.log" >&2; exit 1; }
  rm "$root/dpkg.log"
}
dpkg_root --install "$deb"

expected=(
  usr/bin/keldo-analyzer
  usr/share/applications/keldo-analyzer.desktop
  usr/share/metainfo/org.keldo.analyzer.metainfo.xml
  usr/share/man/man1/keldo-analyzer.1.gz
  usr/share/doc/keldo-analyzer/copyright
  usr/share/doc/keldo-analyzer/changelog.gz
)
for size in 16 32 64 128 256; do
  expected+=("usr/share/icons/hicolor/${size}x${size}/apps/keldo-analyzer.png")
done
for file in "${expected[@]}"; do
  [ -f "$root/$file" ] || { echo "the package did not install /$file" >&2; exit 1; }
done
desktop-file-validate "$root/usr/share/applications/keldo-analyzer.desktop"
# The menu entry starts the installed program by its path.
grep -qx 'Exec=/usr/bin/keldo-analyzer' "$root/usr/share/applications/keldo-analyzer.desktop" ||
  { echo "the menu entry does not start /usr/bin/keldo-analyzer" >&2; exit 1; }
for size in 16 32 64 128 256; do
  file "$root/usr/share/icons/hicolor/${size}x${size}/apps/keldo-analyzer.png" |
    grep -q "PNG image data, $size x $size," || { echo "the ${size}x${size} icon has another size" >&2; exit 1; }
done

program=$root/usr/bin/keldo-analyzer
work=$root/work
mkdir -p "$work"
version=$("$program" --version)
[[ $version =~ ^keldo-analyzer\ [0-9]+\.[0-9]+\.[0-9]+$ ]] ||
  { echo "--version printed \"$version\"" >&2; exit 1; }
[ "${version#keldo-analyzer }" = "$(dpkg-deb --field "$deb" Version)" ] ||
  { echo "the program is $version but the package $(dpkg-deb --field "$deb" Version)" >&2; exit 1; }
echo "$version"
printf 'press 1000\nstate\nshot %s/frequency.png\n' "$work" |
  XDG_DATA_HOME=$work/data "$program" --script - >"$work/state.json"
grep -q '"windows"' "$work/state.json" || { echo "the script printed no state" >&2; exit 1; }
file "$work/frequency.png" | grep -q "PNG image data, 640 x 480," ||
  { echo "the script wrote no 640x480 picture" >&2; exit 1; }
rm -rf "$work"

dpkg_root --remove keldo-analyzer
left=$(find "$root" -path "$admin" -prune -o -type f -print)
if [ -n "$left" ]; then
  echo "removing the package left files behind:" >&2
  echo "$left" >&2
  exit 1
fi
echo "the package installs, runs and removes cleanly"
