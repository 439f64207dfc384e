#!/bin/sh
# See compare_shots.py.
exec python3 "$(dirname "$0")/compare_shots.py" "$@"
