#!/bin/sh
# See screen_shots.py.
exec python3 "$(dirname "$0")/screen_shots.py" "$@"
