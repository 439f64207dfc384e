#!/usr/bin/env bash
# Peak memory of the whole program over a long script: EVENTS clicks, presses and menu picks
# through every screen, once without `calls` and once with `calls` every 100 events.
#   scripts/peak_memory.sh BINARY [EVENTS]     (EVENTS defaults to 100000)
# Prints the peak resident size of each run in MB. The data folder is a fresh temporary one, so
# nothing of the user's is read or written.
set -euo pipefail
binary=$1
events=${2:-100000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One round through the screens, one event a line, ending back at the main window.
round=(
  "press 1000" "press 1017" "press 1018" "press 1019" "press 1020" "press 1021" "press 1013"
  "press 1001" "press 1016" "press 1016" "press 1015" "press 1013"
  "press 1005" "click 300 20" "click 300 25" "press 1013"
  "press 1008" "menu 101" "menu 102" "menu 103" "menu 104" "menu 105" "menu 106" "press 1013"
  "press 1004" "press 1024" "press 1025" "press 1023" "press 1012" "press 1013"
  "press 1006" "press 1023" "click 64 60" "click 64 60" "press 1012" "press 1013"
  "press 1003" "press 1013" "press 1009" "press 1022" "press 1013"
)

write_script() {  # $1: the script file, $2: write `calls` every this many events (0: never)
  local n=0 i=0
  {
    while [ "$n" -lt "$events" ]; do
      echo "${round[i]}"
      n=$((n + 1))
      i=$(((i + 1) % ${#round[@]}))
      if [ "$2" -gt 0 ] && [ $((n % $2)) -eq 0 ]; then echo "calls $work/calls.json"; fi
    done
  } >"$1"
}

run() {  # $1: label, $2: script
  XDG_DATA_HOME="$work/data" /usr/bin/time -o "$work/peak" -f %M "$binary" --script "$2" >/dev/null
  awk -v label="$1" -v events="$events" '{ printf "%s: %d events, peak %.1f MB\n", label, events, $1 / 1024 }' "$work/peak"
}

write_script "$work/plain.txt" 0
write_script "$work/calls.txt" 100
run "without calls" "$work/plain.txt"
run "with calls every 100 events" "$work/calls.txt"
