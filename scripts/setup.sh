#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need. Safe to run again:
# it installs only what is missing.
set -euo pipefail

packages=(
  build-essential cmake pkg-config git clang-format clang-tidy
  libpng-dev libsdl2-dev
  libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev
  xvfb xdotool imagemagick
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

apt_line="apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  sh -c "$apt_line"
elif command -v sudo >/dev/null 2>&1; then
  sudo sh -c "$apt_line"
else
  echo "These Debian packages are missing: ${missing[*]}" >&2
  echo "Install them as root with:" >&2
  echo "  $apt_line" >&2
  exit 1
fi
