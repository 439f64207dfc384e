#!/usr/bin/env python3
"""Pictures of every screen, menu and dialog state the program reaches, for comparing builds.

  screen_shots.py BINARY OUTDIR [--own-history]            explore from the main window
  screen_shots.py BINARY OUTDIR SEQUENCES [--own-history]  replay another run's sequences

Exploring replays, in a fresh process each, every sequence of at most three actions (push
buttons, menu commands, pull-down menus opened by a click on the menu bar, a few client clicks,
and the keys: F10 and Alt+Space to the menu bar and the system menu, Down, Enter and Escape in
an open menu, Enter and Escape in a dialog, Tab round the buttons, B for the chance bands),
following a state further only when its picture is new. The sequences go to OUTDIR/sequences.txt,
so that a second build can be shot in exactly the same states and the folders compared with
compare_shots.py.

With --own-history every run works on a store of the user's own instead of the built-in history:
the built-in draws and, after them, 150 made-up draws with a day without a draw every fifth day,
imported from OUTDIR/own_history.csv (made the same way every time) before the first run.
"""

import concurrent.futures
import datetime
import hashlib
import json
import os
import random
import shutil
import subprocess
import sys
import tempfile

MAX_DEPTH = 3
MAX_SEQUENCES = 1500
EXIT_BUTTON = 1010
# Points of the menu bar (desktop coordinates, window at the origin) where a pull-down opens.
MENU_BAR_POINTS = [(20, 30), (75, 30), (140, 30), (215, 30), (600, 30)]
CLIENT_POINTS = [(60, 60), (300, 200), (520, 330)]
WINDOW_KEYS = ["key F10", "key Alt+Space", "key Tab", "key b"]
MENU_KEYS = ["key Escape", "key Down", "key Enter"]
DIALOG_KEYS = ["key Enter", "key Escape"]
OWN_HISTORY_DRAWS = 150
OWN_HISTORY_FIRST_DAY = "1996-12-29"  # the day after the built-in history's last draw
# The store every run copies, with --own-history; None for the built-in history.
own_store = None


def run(binary, actions, shot_path):
    """Runs one sequence; returns the final state, or None when the sequence failed."""
    script = "\n".join(actions + ["shot " + shot_path, "state"]) + "\n"
    with tempfile.TemporaryDirectory() as data_home:
        env = dict(os.environ, XDG_DATA_HOME=data_home)
        env.pop("XDG_RUNTIME_DIR", None)
        command = [binary, "--seed", "1"]
        if own_store is not None:
            store = os.path.join(data_home, "own.store")
            shutil.copyfile(own_store, store)
            command += ["--store", store]
        result = subprocess.run(command + ["--script", "-"], input=script,
                                capture_output=True, text=True, env=env, timeout=60)
    if result.returncode != 0:
        return None
    lines = [line for line in result.stdout.splitlines() if line.startswith("{")]
    return json.loads(lines[-1]) if lines else None


def name_of(index):
    return "s%04d" % index


def actions_from(state):
    if state.get("dialog"):
        return DIALOG_KEYS
    keyboard = state.get("keyboard") or {}
    if state.get("open_menus", 0) > 0 or keyboard.get("menu_title") is not None:
        return MENU_KEYS
    front = next((w for w in state.get("windows", []) if w.get("focus")), None)
    if front is None:
        return []
    actions = ["press %d" % b["id"] for b in front.get("buttons", []) if b["id"] != EXIT_BUTTON]
    actions += ["menu %d" % m["id"] for m in front.get("menu", []) if not m.get("grayed")]
    actions += ["mouse %d %d" % p for p in MENU_BAR_POINTS]
    actions += ["click %d %d" % p for p in CLIENT_POINTS]
    actions += WINDOW_KEYS
    return actions


def make_own_history(binary, outdir):
    """Imports the own history's CSV into a store of its own; returns the store's path."""
    rng = random.Random(31)
    day = datetime.date.fromisoformat(OWN_HISTORY_FIRST_DAY)
    rows = []
    while len(rows) < OWN_HISTORY_DRAWS:
        if (day.toordinal() % 5) != 0:
            numbers = sorted(rng.sample(range(1, 71), 20))
            rows.append(day.isoformat() + "," + ",".join(str(n) for n in numbers))
        day += datetime.timedelta(days=1)
    csv = os.path.join(outdir, "own_history.csv")
    with open(csv, "w") as out:
        out.write("date," + ",".join("n%d" % i for i in range(1, 21)) + "\n")
        out.write("\n".join(rows) + "\n")
    store = os.path.join(outdir, "own_history.store")
    if os.path.exists(store):
        os.remove(store)
    with tempfile.TemporaryDirectory() as data_home:
        env = dict(os.environ, XDG_DATA_HOME=data_home)
        subprocess.run([binary, "--store", store, "import", csv], check=True, env=env,
                       capture_output=True, timeout=60)
    return store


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
    global own_store
    args = [a for a in sys.argv[1:] if a != "--own-history"]
    if len(args) not in (2, 3):
        print(__doc__)
        return 2
    binary, outdir = os.path.abspath(args[0]), args[1]
    os.makedirs(outdir, exist_ok=True)
    if "--own-history" in sys.argv[1:]:
        own_store = make_own_history(binary, outdir)
    if len(args) == 3:
        return replay(binary, outdir, args[2])
    explore(binary, outdir)
    return 0


if __name__ == "__main__":
    sys.exit(main())
