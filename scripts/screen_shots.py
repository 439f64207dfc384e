#!/usr/bin/env python3
"""Pictures of every screen, menu and dialog state the program reaches, for comparing builds.

  screen_shots.py BINARY OUTDIR              explore from the main window and shoot each state
  screen_shots.py BINARY OUTDIR SEQUENCES    replay the sequences another run wrote, and shoot

Exploring replays, in a fresh process each, every sequence of at most three actions (push
buttons, menu commands, pull-down menus opened by a click on the menu bar, a few client clicks),
following a state further only when its picture is new. The sequences go to OUTDIR/sequences.txt,
so that a second build can be shot in exactly the same states and the folders compared with
compare_shots.py.
"""

import concurrent.futures
import hashlib
import json
import os
import subprocess
import sys
import tempfile

MAX_DEPTH = 3
MAX_SEQUENCES = 900
EXIT_BUTTON = 1010
# Points of the menu bar (desktop coordinates, window at the origin) where a pull-down opens.
MENU_BAR_POINTS = [(20, 30), (75, 30), (140, 30), (215, 30), (600, 30)]
CLIENT_POINTS = [(60, 60), (300, 200), (520, 330)]


def run(binary, actions, shot_path):
    """Runs one sequence; returns the final state, or None when the sequence failed."""
    script = "\n".join(actions + ["shot " + shot_path, "state"]) + "\n"
    with tempfile.TemporaryDirectory() as data_home:
        env = dict(os.environ, XDG_DATA_HOME=data_home)
        env.pop("XDG_RUNTIME_DIR", None)
        result = subprocess.run([binary, "--seed", "1", "--script", "-"], input=script,
                                capture_output=True, text=True, env=env, timeout=60)
    if result.returncode != 0:
        return None
    lines = [line for line in result.stdout.splitlines() if line.startswith("{")]
    return json.loads(lines[-1]) if lines else None


def name_of(index):
    return "s%04d" % index


def actions_from(state):
    if state.get("dialog"):
        return ["key Enter"]
    if state.get("open_menus", 0) > 0:
        return ["key Escape"]
    front = next((w for w in state.get("windows", []) if w.get("focus")), None)
    if front is None:
        return []
    actions = ["press %d" % b["id"] for b in front.get("buttons", []) if b["id"] != EXIT_BUTTON]
    actions += ["menu %d" % m["id"] for m in front.get("menu", []) if not m.get("grayed")]
    actions += ["mouse %d %d" % p for p in MENU_BAR_POINTS]
    actions += ["click %d %d" % p for p in CLIENT_POINTS]
    return actions


def pixel_digest(path):
    pixels = subprocess.run(["convert", path, "rgb:-"], capture_output=True, check=True).stdout
    return hashlib.sha1(pixels).hexdigest()


def explore(binary, outdir):
    sequences = []
    seen = set()
    frontier = [[]]
    for _ in range(MAX_DEPTH + 1):
        next_frontier = []
        for prefix_actions in frontier:
            if len(sequences) >= MAX_SEQUENCES:
                break
            index = len(sequences)
            shot = os.path.join(outdir, name_of(index) + ".png")
            state = run(binary, prefix_actions, shot)
            if state is None or not os.path.exists(shot):
                continue
            digest = pixel_digest(shot)
            if digest in seen:
                os.remove(shot)
                continue
            seen.add(digest)
            sequences.append(prefix_actions)
            if len(prefix_actions) < MAX_DEPTH:
                next_frontier += [prefix_actions + [a] for a in actions_from(state)]
        frontier = next_frontier
    with open(os.path.join(outdir, "sequences.txt"), "w") as out:
        for index, actions in enumerate(sequences):
            out.write(name_of(index) + "\t" + " ; ".join(actions) + "\n")
    print("%d states shot into %s" % (len(sequences), outdir))


def replay(binary, outdir, sequence_file):
    entries = []
    with open(sequence_file) as lines:
        for line in lines:
            name, _, actions = line.rstrip("\n").partition("\t")
            entries.append((name, [a for a in actions.split(" ; ") if a]))

    def shoot(entry):
        name, actions = entry
        return name, run(binary, actions, os.path.join(outdir, name + ".png")) is not None

    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        failed = [name for name, ok in pool.map(shoot, entries) if not ok]
    for name in failed:
        print("sequence %s failed to run" % name)
    print("%d states shot into %s, %d failed" % (len(entries), outdir, len(failed)))
    return 1 if failed else 0


def main():
    if len(sys.argv) not in (3, 4):
        print(__doc__)
        return 2
    binary, outdir = os.path.abspath(sys.argv[1]), sys.argv[2]
    os.makedirs(outdir, exist_ok=True)
    if len(sys.argv) == 4:
        return replay(binary, outdir, sys.argv[3])
    explore(binary, outdir)
    return 0


if __name__ == "__main__":
    sys.exit(main())
