#!/usr/bin/env python3
"""The reference pictures of the screens for games other than the built-in one.

  game_shots.py BINARY OUTDIR

Adds four games to a data folder of its own (6 of 49 with a bonus number drawn on Wednesdays and
Saturdays, 20 of 80 and 20 of 90 with a bonus number drawn daily, and a 6-of-49 game with no
draws yet), imports a seeded made-up history into each (scripts/game_history.py), and shoots
every screen and the dialogs that lay out numbers into OUTDIR as GAME-SCREEN.png. docs/screens
holds the pictures of the program as it should draw them; compare a new run with
compare_shots.py docs/screens OUTDIR.
"""

import concurrent.futures
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
TODAY = "2026-12-31"

# name, game add options, history (pool, drawn, bonus, weekdays, first date, draws, seed); the
# pool comes first in the options
GAMES = [
    ("lotto49", "--pool 49 --drawn 6 --bonus 1 --days wed,sat",
     ("49", "6", "1", "3,6", "2024-01-03", "300", "1")),
    ("daily80", "--pool 80 --drawn 20", ("80", "20", "0", "all", "2025-06-01", "400", "2")),
    ("bonus90", "--pool 90 --drawn 20 --bonus 1",
     ("90", "20", "1", "all", "2025-06-01", "400", "3")),
    ("empty49", "--pool 49 --drawn 6 --bonus 1", None),
]

# screen name, script lines before the shot
SCREENS = [
    ("frequency", ["press 1000"]),
    ("regression", ["press 1001"]),
    ("conjunction", ["press 1002", "key Right", "key Right", "key Right"]),
    ("overdue", ["press 1003"]),
    ("chart-date", ["press 1004"]),
    ("frequency-chart", ["press 1004", "press 1023"]),
    ("patterns", ["press 1005", "key Right", "key Right"]),
    ("entry-date", ["press 1006"]),
    ("entry", ["press 1006", "press 1023"]),
    ("entry-new", ["press 1006", "press 1025", "press 1023"]),
    ("graph-date", ["press 1007"]),
    ("trend-graph", ["press 1007", "press 1023"]),
    ("skipping", ["press 1008"]),
    ("random", ["press 1009"]),
    ("random-menu", ["press 1009", "mouse 20 30"]),
    ("number-menu", ["press 1001", "mouse 20 30", "mouse 60 LAST_ROW_Y"]),
    ("check-numbers", ["menu 2005"]),
    ("add-ticket", ["menu 2020", "press 1"]),
]


def make_games(binary, data_home):
    env = dict(os.environ, XDG_DATA_HOME=data_home, KELDO_TODAY=TODAY)
    env.pop("XDG_RUNTIME_DIR", None)
    for name, options, history in GAMES:
        subprocess.run([binary, "game", "add", name] + options.split(), env=env, check=True,
                       capture_output=True)
        if history is None:
            continue
        csv = os.path.join(data_home, name + ".csv")
        with open(csv, "w") as out:
            subprocess.run([sys.executable, os.path.join(HERE, "game_history.py"), *history],
                           stdout=out, check=True)
        subprocess.run([binary, "import", csv, "--game", name], env=env, check=True,
                       capture_output=True)
    return env


def pool_of(game):
    options = next(options for name, options, _ in GAMES if name == game).split()
    return int(options[options.index("--pool") + 1])


def shoot(binary, env, game, screen, lines, outdir):
    shot = os.path.join(outdir, "%s-%s.png" % (game, screen))
    # The last row of "Number to Test" opens its numbers: rows of seven, 18 pixels apart.
    last_row_y = 49 + 18 * ((pool_of(game) + 6) // 7 - 1)
    lines = [line.replace("LAST_ROW_Y", str(last_row_y)) for line in lines]
    script = "\n".join(lines + ["shot " + shot]) + "\n"
    result = subprocess.run([binary, "--seed", "1", "--game", game, "--script", "-"],
                            input=script, capture_output=True, text=True, env=env, timeout=60)
    if result.returncode != 0:
        return "%s %s: %s" % (game, screen, result.stderr.strip())
    return None


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    binary, outdir = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    os.makedirs(outdir, exist_ok=True)
    with tempfile.TemporaryDirectory() as data_home:
        env = make_games(binary, data_home)
        jobs = [(game, screen, lines) for game, _, _ in GAMES for screen, lines in SCREENS]
        with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
            failures = [f for f in pool.map(lambda j: shoot(binary, env, *j, outdir), jobs) if f]
    for failure in failures:
        print(failure)
    print("%d pictures shot into %s, %d failed" % (len(jobs) - len(failures), outdir,
                                                   len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
