#!/usr/bin/env python3
"""Compares two folders of pictures by their decoded pixels (not their file bytes).

  compare_shots.py BEFORE AFTER

Prints each picture that differs or is missing, with the number of differing pixels, and exits
1 when any does; a difference picture for each goes to AFTER/diff/.
"""

import concurrent.futures
import os
import subprocess
import sys


def differing_pixels(before, after, diff):
    result = subprocess.run(["compare", "-metric", "AE", before, after, diff],
                            capture_output=True, text=True)
    text = result.stderr.strip().split()[0] if result.stderr.strip() else "?"
    try:
        return int(float(text))
    except ValueError:
        return -1  # sizes differ, or a file could not be read


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    before_dir, after_dir = sys.argv[1], sys.argv[2]
    names = sorted(n for n in os.listdir(before_dir) if n.endswith(".png"))
    missing = [n for n in names if not os.path.exists(os.path.join(after_dir, n))]
    diff_dir = os.path.join(after_dir, "diff")
    os.makedirs(diff_dir, exist_ok=True)

    def check(name):
        return name, differing_pixels(os.path.join(before_dir, name),
                                      os.path.join(after_dir, name), os.path.join(diff_dir, name))

    present = [n for n in names if n not in missing]
    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        results = list(pool.map(check, present))
    differing = [(n, count) for n, count in results if count != 0]
    for name in missing:
        print("missing: " + name)
    for name, count in differing:
        print("differs: %s (%s pixels)" % (name, count if count >= 0 else "size or read error"))
    for name, _ in results:
        if (name, 0) in results:
            path = os.path.join(diff_dir, name)
            if os.path.exists(path):
                os.remove(path)
    print("%d pictures compared: %d differ, %d missing" % (len(present), len(differing),
                                                          len(missing)))
    return 1 if differing or missing else 0


if __name__ == "__main__":
    sys.exit(main())
