#!/usr/bin/env python3
"""Plays the real game in a virtual display with the system's clock set three days ahead, as a player can, while the
device's boot clock runs on untouched: the calendar must still give one sign-in a day, however often it is opened.
After a restart of the device, when the game's own clock can only follow the system's, the next day comes, once.

    tools/clock_ahead.py [--game build/acorn-junction] [--playtest build/playtest]

Needs Xvfb, xdotool and faketime's library.
"""

import argparse
import glob
import os
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

import xserver

ROOT = Path(__file__).resolve().parent.parent
CANVAS = (720, 1280)
# Where a finger goes, in pixels of the canvas from the top left.
HUD_SIGN_IN = (64, 290)
CALENDAR_SIGN_IN = (360, 1083)
CALENDAR_CLOSE = (668, 159)
# The level at which the calendar opens, and the diamonds of its first two days.
SIGN_IN_LEVEL = 5
FIRST_DAY, SECOND_DAY = 10, 10
VISITS = 4
AHEAD = "+3d"


def fail(message):
    sys.exit(f"clock_ahead: {message}")


class Display:
    """A virtual screen as tall as the game's canvas."""

    def __enter__(self):
        self.server, self.name = xserver.start(*CANVAS)
        if not self.name:
            fail("Xvfb did not start")
        return self

    def __exit__(self, *_):
        self.server.terminate()
        self.server.wait()

    def xdotool(self, *arguments):
        return subprocess.run(["xdotool", *arguments], env={**os.environ, "DISPLAY": self.name}, check=True,
                              stdout=subprocess.PIPE, text=True, timeout=30).stdout


class Game:
    """The real program on a data folder of its own, its window letterboxed on the display."""

    def __init__(self, program, display, data, clock_ahead):
        self.display = display
        self.save = data / "acorn-junction" / "PlayerData.data"
        environment = {**os.environ, "DISPLAY": display.name, "XDG_DATA_HOME": str(data), "SDL_AUDIODRIVER": "dummy",
                       "SDL_RENDER_DRIVER": "software"}
        if clock_ahead:
            # Only the system's clock moves: the boot clock, which a player cannot set, runs on.
            environment.update(LD_PRELOAD=faketime_library(), FAKETIME=clock_ahead, FAKETIME_DONT_FAKE_MONOTONIC="1")
        self.program = program
        self.environment = environment

    def __enter__(self):
        written = self.save.stat().st_mtime_ns
        self.process = subprocess.Popen([self.program], env=self.environment, stderr=subprocess.PIPE, text=True)
        # It saves once the town has loaded.
        started = time.monotonic()
        while self.save.stat().st_mtime_ns == written:
            if self.process.poll() is not None or time.monotonic() > started + 60:
                fail(f"the game did not reach its town: {self.process.returncode}")
            time.sleep(0.05)
        window = self.display.xdotool("search", "--sync", "--onlyvisible", "--name", "^Acorn Junction$").split()[0]
        shape = dict(line.split("=") for line in self.display.xdotool("getwindowgeometry", "--shell", window).split())
        self.scale = min(int(shape["WIDTH"]) / CANVAS[0], int(shape["HEIGHT"]) / CANVAS[1])
        self.origin = (int(shape["X"]) + (int(shape["WIDTH"]) - CANVAS[0] * self.scale) / 2,
                       int(shape["Y"]) + (int(shape["HEIGHT"]) - CANVAS[1] * self.scale) / 2)
        # The greetings settle.
        time.sleep(3)
        return self

    def __exit__(self, *_):
        self.process.send_signal(signal.SIGTERM)
        _, errors = self.process.communicate(timeout=30)
        if self.process.returncode:
            fail(f"the game ended with {self.process.returncode}: {errors}")

    def tap(self, point, then=1.5):
        x, y = (round(self.origin[i] + point[i] * self.scale) for i in (0, 1))
        self.display.xdotool("mousemove", "--sync", str(x), str(y), "click", "1")
        time.sleep(then)

    def sign_in(self):
        # The flight of the reward to its counter.
        self.tap(CALENDAR_SIGN_IN, then=2.5)

    def visit_calendar(self, times):
        for _ in range(times):
            self.tap(HUD_SIGN_IN)
            self.sign_in()


def faketime_library():
    found = sorted(glob.glob("/usr/lib/*/faketime/libfaketimeMT.so.1"))
    if not found:
        fail("faketime's library is not installed")
    return found[0]


def diamonds(playtest, data):
    script = "get Diamond\n"
    printed = subprocess.run([playtest, "--data", data / "acorn-junction", "-"], input=script, check=True,
                             stdout=subprocess.PIPE, text=True).stdout
    return int(printed.split()[-1])


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--game", default=ROOT / "build/acorn-junction")
    parser.add_argument("--playtest", default=ROOT / "build/playtest")
    arguments = parser.parse_args()

    with tempfile.TemporaryDirectory() as folder, Display() as display:
        data = Path(folder)
        today = time.strftime("%Y-%m-%dT%H:%M:%S")
        subprocess.run([arguments.playtest, "--data", data / "acorn-junction", "--clock", today, "-"], check=True,
                       input=f"skip-tutorial\nset Level {SIGN_IN_LEVEL}\nset Diamond 0\n", text=True)

        # The game runs once in this boot with the right time, and so learns when the boot began.
        with Game(arguments.game, display, data, clock_ahead=None):
            pass

        with Game(arguments.game, display, data, clock_ahead=AHEAD) as game:
            game.sign_in()
            game.visit_calendar(VISITS)
        if (got := diamonds(arguments.playtest, data)) != FIRST_DAY:
            fail(f"with the system's clock three days ahead, the calendar gave {got} diamonds instead of {FIRST_DAY}")

        # As after a restart of the device, with its clock still ahead.
        (data / "acorn-junction" / "clock-anchor").unlink()
        with Game(arguments.game, display, data, clock_ahead=AHEAD) as game:
            game.tap(CALENDAR_CLOSE)
            game.visit_calendar(VISITS)
        if (got := diamonds(arguments.playtest, data)) != FIRST_DAY + SECOND_DAY:
            fail(f"on the next day by the game's clock, the calendar left {got} diamonds instead of "
                 f"{FIRST_DAY + SECOND_DAY}")
    print(f"{VISITS} visits of the calendar with the system's clock ahead: one sign-in; the next day: one more")


if __name__ == "__main__":
    main()
