#!/usr/bin/env bash
# Puts libcsv.c and csv.h from Debian's source package of libcsv (the library the desktop build
# links) into DIR, so that the web page compiles the same CSV reader for the browser. Debian's
# source lists are added beside its binary lists when the machine has none. Does nothing when DIR
# already holds them.
#   scripts/libcsv_source.sh DIR
set -euo pipefail
dir="${1:?usage: $0 DIR}"
[ -f "$dir/libcsv.c" ] && [ -f "$dir/csv.h" ] && exit 0

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

if ! apt-get source --print-uris libcsv >/dev/null 2>&1; then
  # The source lists are the binary ones' entries with their type changed.
  # Both list formats: deb822 files (Debian 12's default) and the one-line ones of older setups.
  for list in /etc/apt/sources.list.d/*.sources; do
    [ -f "$list" ] || continue
    case "$(basename "$list")" in keldo-analyzer-src-*) continue ;; esac
    sed 's/^Types: deb$/Types: deb-src/' "$list" |
      as_root tee "/etc/apt/sources.list.d/keldo-analyzer-src-$(basename "$list")" >/dev/null
  done
  for list in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$list" ] || continue
    case "$(basename "$list")" in keldo-analyzer-src-*) continue ;; esac
    grep -qE '^deb[[:space:]]' "$list" || continue
    grep -E '^deb[[:space:]]' "$list" | sed 's/^deb\([[:space:]]\)/deb-src\1/' |
      as_root tee "/etc/apt/sources.list.d/keldo-analyzer-src-$(basename "$list" .list).list" >/dev/null
  done
  as_root apt-get update -qq
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
(cd "$work" && apt-get source --download-only -qq libcsv >/dev/null 2>&1)
mkdir -p "$dir"
tar -xzf "$work"/libcsv_*.orig.tar.gz -C "$work"
cp "$work"/libcsv-*/libcsv.c "$work"/libcsv-*/csv.h "$work"/libcsv-*/COPYING "$dir"/
