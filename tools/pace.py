#!/usr/bin/env python3
"""Measures the game's pace: the bot plays tests/scenarios/campaign.play, and its journals are held to the limits at
the end of content/tables/pace.py.

    tools/pace.py [--seeds 1 2 3] [--levels] [--plot docs/pace.svg]
"""

import argparse
import math
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from itertools import groupby, pairwise
from pathlib import Path
from statistics import mean

ROOT = Path(__file__).resolve().parent.parent
sys.path.insert(0, str(ROOT / "content"))

from catalogue import TOWNS  # noqa: E402
from tables import pace  # noqa: E402

LAST_LEVEL = pace.LEVELS_PER_TOWN * len(TOWNS)


@dataclass
class Event:
    minute: float
    town: int
    level: int
    takings: float  # gold a minute
    happy: int  # percent
    kind: str
    name: str = ""


def play(playtest, scenario, seed):
    """The journal of one game, up to its last level."""
    with tempfile.NamedTemporaryFile("r") as journal:
        if subprocess.run([playtest, "--seed", str(seed), "--journal", journal.name, scenario]).returncode:
            sys.exit(f"seed {seed} did not get to the end")
        events = []
        for line in journal:
            seconds, town, level, takings, happy, *words = line.rstrip("\n").split("\t")
            events.append(Event(float(seconds) / 60, int(town), int(level), float(takings), int(happy), *words[:2]))
            if events[-1].level == LAST_LEVEL:
                break
    return events


def first(events, test):
    return next(event.minute for event in events if test(event))


def longest_lull(events):
    minutes = [event.minute for event in events if event.kind in ("bought", "level")]
    return max((later - earlier for earlier, later in pairwise(minutes)), default=0)


def measures(events):
    """(what, minutes, the least and the most that they may be)."""
    free = first(events, lambda event: event.kind == "free play")
    yield "free play", free, (0, pace.FREE_PLAY_WITHIN)
    yield "second shop after that", first(events, lambda e: e.name == "build") - free, (0, pace.SECOND_SHOP_WITHIN)
    for town in TOWNS[1:]:
        limits = pace.FIRST_TOWN_TAKES if town.id == 1 else (0, math.inf)
        yield f"arrival in town {town.id}", first(events, lambda event: event.town == town.id), limits
    yield "last level", events[-1].minute, pace.WHOLE_GAME_TAKES
    for town in TOWNS:
        lull = longest_lull([event for event in events if event.town == town.id])
        yield f"longest lull in town {town.id}", lull, (0, pace.LONGEST_LULL[town.id])


def print_measures(games):
    """A line a measure and a column a game. False if any is beyond its limits."""
    print(f"{'minutes, by seed':26}" + "".join(f"{seed:8}" for seed in games))
    met = True
    for row in zip(*map(measures, games.values())):
        what, _, (least, most) = row[0]
        within = all(least <= minutes <= most for _, minutes, _ in row)
        verdict = "" if within else f"   should be {least} to {most}"
        print(f"{what:26}" + "".join(f"{minutes:8.1f}" for _, minutes, _ in row) + verdict)
        met &= within
    return met


def print_levels(events):
    print("town level     at  lasts bought  lull happy  gold/min")
    levels = [list(group) for _, group in groupby(events, lambda event: event.level)]
    for during, after in pairwise(levels):
        start, bought = during[0], sum(event.kind == "bought" for event in during)
        print(f"{start.town:4} {start.level:5} {start.minute:6.0f} {after[0].minute - start.minute:6.1f} {bought:6} "
              f"{longest_lull(during + after[:1]):5.1f} {mean(event.happy for event in during):4.0f}% "
              f"{during[-1].takings:9.2g}")


class Chart:
    """One quantity against the hours played, in a strip of the picture."""

    LEFT, WIDTH, HEIGHT = 60, 680, 190
    TOWN_TINTS = ("#e9f5dc", "#fcf0d2", "#f9e2d4", "#e0eefa")

    def __init__(self, top, title, hours, ticks):
        """`ticks` are (value, label), rising; the first and the last are the strip's ends."""
        self.top, self.title, self.hours, self.ticks = top, title, hours, ticks

    def x(self, minute):
        return round(self.LEFT + self.WIDTH * minute / 60 / self.hours, 1)

    def y(self, value):
        low, high = self.ticks[0][0], self.ticks[-1][0]
        return round(self.top + self.HEIGHT * (high - value) / (high - low), 1)

    def draw(self, arrivals, points, color):
        bottom = self.top + self.HEIGHT
        yield f'<text x="{self.LEFT}" y="{self.top - 10}" font-size="15" font-weight="bold">{self.title}</text>'
        for tint, (start, end) in zip(self.TOWN_TINTS, pairwise(arrivals + [self.hours * 60])):
            yield (f'<rect x="{self.x(start)}" y="{self.top}" width="{self.x(end) - self.x(start):.1f}" '
                   f'height="{self.HEIGHT}" fill="{tint}"/>')
        for value, label in self.ticks:
            yield f'<path d="M{self.LEFT} {self.y(value)}h{self.WIDTH}" stroke="#0002"/>'
            yield f'<text x="{self.LEFT - 8}" y="{self.y(value) + 4}" text-anchor="end">{label}</text>'
        for hour in range(self.hours + 1):
            yield f'<text x="{self.x(hour * 60)}" y="{bottom + 17}" text-anchor="middle">{hour} h</text>'
        line = " ".join(f"{self.x(minute)},{self.y(value)}" for minute, value in points)
        yield f'<polyline points="{line}" fill="none" stroke="{color}" stroke-width="2" stroke-linejoin="round"/>'


def plot(events):
    hours = math.ceil(events[-1].minute / 60)
    arrivals = [0] + [first(events, lambda event: event.town == town.id) for town in TOWNS[1:]]
    gains = [events[0]] + [event for event in events if event.kind == "level"]
    steps = [(later.minute, each.level) for earlier, later in pairwise(gains) for each in (earlier, later)]
    sampled = {int(event.minute / 3): event for event in events if event.takings >= 1}.values()
    takings = [(event.minute, math.log10(event.takings)) for event in sampled]
    powers = range(0, math.ceil(max(power for _, power in takings)) + 6, 6)

    level_ticks = [(level, level) for level in range(0, LAST_LEVEL + 1, pace.LEVELS_PER_TOWN)]
    levels = Chart(34, "Level, by hours of play", hours, level_ticks)
    income = Chart(284, "Gold a minute", hours, [(power, f"1e{power}" if power else 1) for power in powers])
    shapes = [*levels.draw(arrivals, steps, "#3f7fc4"), *income.draw(arrivals, takings, "#d9821e")]
    for town, arrival in zip(TOWNS, arrivals):
        shapes += [f'<text x="{levels.x(arrival) + 5}" y="{levels.top + 16 + 14 * line}" font-size="11">{word}</text>'
                   for line, word in enumerate(town.name.en.split())]
    return "\n".join(['<svg xmlns="http://www.w3.org/2000/svg" width="770" height="506" font-family="sans-serif" '
                      'font-size="12" fill="#4a3b30">', '<rect width="770" height="506" fill="#fff"/>', *shapes,
                      "</svg>\n"])


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--playtest", default=ROOT / "build/playtest", help="an optimised build of it")
    parser.add_argument("--scenario", default=ROOT / "tests/scenarios/campaign.play")
    parser.add_argument("--seeds", type=int, nargs="+", default=[1, 2, 3])
    parser.add_argument("--levels", action="store_true", help="also prints the first game, a level to a line")
    parser.add_argument("--plot", type=Path, help="draws the first game into this SVG file")
    options = parser.parse_args()

    with ThreadPoolExecutor() as pool:
        journals = list(pool.map(lambda seed: play(options.playtest, options.scenario, seed), options.seeds))
    if options.levels:
        print_levels(journals[0])
    if options.plot:
        options.plot.write_text(plot(journals[0]))
    return 0 if print_measures(dict(zip(options.seeds, journals))) else 1


if __name__ == "__main__":
    sys.exit(main())
