#!/usr/bin/env python3
"""Kills the game at random moments, from its start on, while it saves as fast as it can. Each new run must find all that
the last one had reported as saved.

    tools/kills.py [--playtest build/playtest] [--kills 500]
"""

import argparse
import random
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
# More than a run gets through before it is killed.
SAVES_A_RUN = 20_000


class Game:
    """The diamonds count the saves."""

    def __init__(self, playtest, folder):
        self.script = folder / "script.play"
        self.data = folder / "data"
        self.command = ["stdbuf", "-oL", playtest, "--data", self.data, self.script]

    def run(self, lines, kill_after=None):
        """The numbers that it printed."""
        self.script.write_text("".join(f"{line}\n" for line in lines))
        with subprocess.Popen(self.command, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True) as process:
            if kill_after is not None:
                time.sleep(kill_after)
                process.kill()
            printed, errors = process.communicate()
        if errors or process.returncode != (0 if kill_after is None else -signal.SIGKILL):
            sys.exit(f"the game ended with {process.returncode}: {errors}")
        return [int(number) for number in printed.split()]

    def save_until_killed(self, saved, seconds):
        lines = ["expect GameStart == true", f"expect Diamond >= {saved}"]
        for count in range(saved + 1, saved + SAVES_A_RUN):
            lines += [f"set Diamond {count}", "away 0", "get Diamond"]
        return max(self.run(lines, kill_after=seconds), default=saved)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--playtest", default=ROOT / "build/playtest")
    parser.add_argument("--kills", type=int, default=500)
    arguments = parser.parse_args()

    with tempfile.TemporaryDirectory() as folder:
        game = Game(arguments.playtest, Path(folder))
        started = time.monotonic()
        [saved] = game.run(["skip-tutorial", "set Diamond 1000", "get Diamond"])
        start_up = time.monotonic() - started

        while_saving = 0
        for _ in range(arguments.kills):
            before, saved = saved, game.save_until_killed(saved, random.uniform(0, 3 * start_up))
            while_saving += saved > before
        game.run([f"expect Diamond >= {saved}"])
        if set_aside := list(game.data.glob("PlayerData.data.*-*")):
            sys.exit(f"a save was set aside: {set_aside[0].name}")
    print(f"{arguments.kills} kills, {while_saving} of them in a run of saves and the rest in the start-up: nothing lost")


if __name__ == "__main__":
    main()
