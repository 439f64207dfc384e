#!/usr/bin/env bash
# The manual page renders without a single warning of man or groff, and its NAME section is one
# that whatis and apropos can index.
set -euo pipefail
page=$1
warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
if [ -n "$warnings" ]; then
  echo "man reports on $page:" >&2
  echo "$warnings" >&2
  exit 1
fi
lexgrog "$page"
