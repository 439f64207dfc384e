#!/usr/bin/env bash
# Every installed icon size is the artwork scaled with ImageMagick's point filter, pixel for
# pixel: no smoothing and no shifted sampling has blurred or moved its one-pixel lines.
#   icons_are_point_scaled.sh ARTWORK.bmp ICON_FOLDER SIZE...
set -euo pipefail
artwork=$1
icons=$2
shift 2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
status=0
for size in "$@"; do
  convert "$artwork" -filter point -resize "${size}x${size}" "$scratch/expected.png"
  differing=$(compare -metric AE "$icons/${size}x${size}/keldo-analyzer.png" "$scratch/expected.png" \
    null: 2>&1) || true
  if [ "$differing" != "0" ]; then
    echo "the ${size}x${size} icon differs from the point-scaled artwork: $differing" >&2
    status=1
  fi
done
exit $status
