#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need, and the test-only npm
# packages of tests/node. Safe to run again: it installs only what is missing.
#   scripts/setup.sh        everything: the tests, the web page, the package, the benchmarks
#   scripts/setup.sh run    only what building and running the program needs (make run, install)
set -euo pipefail

# Building the program: its libraries, and what configuring the tests' folder looks for.
packages=(
  build-essential cmake pkg-config git
  libpng-dev libsdl2-dev libx11-dev
  # fetching results from the web: libcurl's headers (the library is loaded when a fetch is made)
  libcurl4-openssl-dev
  # the command line, CSV reading for import, the chance report's distributions and JSON
  libcli11-dev libcsv-dev libboost-math-dev nlohmann-json3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
)
profile="${1:-all}"
case "$profile" in
  run | all) ;;
  *)
    echo "usage: $0 [run]" >&2
    exit 2
    ;;
esac
[ "$profile" = all ] && packages+=(
  # the checks of make test, the real-window test and picture comparison
  clang-format clang-tidy xvfb xdotool imagemagick
  # the fetch tests' certificate of their own local https server
  openssl
  # the web page: the toolchain, a server, and the browser its tests drive
  emscripten python3 chromium
  # installing and packaging: the .deb and the checks of its files
  dpkg-dev fakeroot file lintian desktop-file-utils appstream
  # benchmarks: instruction counts (callgrind and its header) and peak memory
  valgrind time
)
# Node.js may come with the machine rather than from Debian; take Debian's only when none is there.
[ "$profile" = all ] && ! command -v npm >/dev/null 2>&1 && packages+=(nodejs npm)

install_packages() {
  local apt_line="apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $*"
  if [ "$(id -u)" -eq 0 ]; then
    sh -c "$apt_line"
  elif command -v sudo >/dev/null 2>&1; then
    sudo sh -c "$apt_line"
  else
    echo "These Debian packages are missing: $*" >&2
    echo "Install them as root with:" >&2
    echo "  $apt_line" >&2
    exit 1
  fi
}

# The npm packages the tests use (csv-spectrum, playwright-core), pinned by the lockfile.
install_node_packages() {
  local dir
  dir="$(cd "$(dirname "$0")/.." && pwd)/tests/node"
  if [ ! -d "$dir/node_modules/playwright-core" ] || [ ! -d "$dir/node_modules/csv-spectrum" ] ||
    [ "$dir/package-lock.json" -nt "$dir/node_modules/.package-lock.json" ]; then
    (cd "$dir" && npm ci --no-audit --no-fund --loglevel=error)
  fi
}

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -ne 0 ]; then
  install_packages "${missing[@]}"
fi
[ "$profile" = all ] && install_node_packages
exit 0
