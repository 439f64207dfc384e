#!/usr/bin/env bash
# Every option and subcommand that the program's --help (and each subcommand's --help) names is
# described in the manual page, so the page cannot fall behind the command line unnoticed.
set -euo pipefail
program=$1
page=$2
text=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -E UTF-8 -l "$page" 2>/dev/null | col -b)

options_of() {
  "$program" "$@" --help | grep -oE '(^|[[:space:],\[])--[a-z][a-z0-9-]*' | sed 's/^[^-]*//' | sort -u
}
# The subcommands a help text lists in its "Subcommands:" block, if it has one.
subcommands_of() {
  "$program" "$@" --help | awk 'tolower($0) ~ /^subcommands:/ { in_block = 1; next }
    in_block && /^[[:space:]]*$/ { in_block = 0 }
    in_block && NF { print $1 }'
}

missing=()
check() {
  local word=$1 where=$2
  grep -qF -- "$word" <<<"$text" || missing+=("$word ($where)")
}
for option in $(options_of); do check "$option" "keldo-analyzer --help"; done
for sub in $(subcommands_of); do
  check "$sub" "a subcommand"
  for option in $(options_of "$sub"); do check "$option" "keldo-analyzer $sub --help"; done
done
if [ ${#missing[@]} -ne 0 ]; then
  printf 'The manual page %s does not describe:\n' "$page" >&2
  printf '  %s\n' "${missing[@]}" >&2
  exit 1
fi
