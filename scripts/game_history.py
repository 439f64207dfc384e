#!/usr/bin/env python3
"""A made-up history of a game, as the import reads it: one draw a drawing day, seeded.

  game_history.py POOL DRAWN BONUS WEEKDAYS FIRST_DATE DRAWS SEED > history.csv

WEEKDAYS is "all" or numbers 0 (Sunday) .. 6 (Saturday) apart by commas; the bonus numbers come
from the same pool, apart from the draw's. For the reference pictures of other games.
"""

import datetime
import random
import sys


def main(argv):
    pool, drawn, bonus = int(argv[1]), int(argv[2]), int(argv[3])
    weekdays = set(range(7)) if argv[4] == "all" else {int(d) for d in argv[4].split(",")}
    day = datetime.date.fromisoformat(argv[5])
    draws, rng = int(argv[6]), random.Random(int(argv[7]))
    while draws > 0:
        # Python's Monday is 0; the program counts from Sunday.
        if (day.weekday() + 1) % 7 in weekdays:
            numbers = rng.sample(range(1, pool + 1), drawn + bonus)
            row = sorted(numbers[:drawn]) + numbers[drawn:]
            print(",".join([day.isoformat()] + [str(n) for n in row]))
            draws -= 1
        day += datetime.timedelta(days=1)


if __name__ == "__main__":
    main(sys.argv)
