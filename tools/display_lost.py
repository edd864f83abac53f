#!/usr/bin/env python3
"""Runs the real game on an X server of its own, takes the server away in the middle of play, and checks that the game
saved before it ended.

    tools/display_lost.py [--game build/acorn-junction] [--playtest build/playtest]
"""

import argparse
import os
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

import xserver

ROOT = Path(__file__).resolve().parent.parent
# Far longer than the game takes to start on a busy machine.
PATIENCE = 60
# Time for the saves that the town makes as it opens to be over, and for play to change what a save holds.
PLAY = 3


def wait_for(what, condition):
    deadline = time.monotonic() + PATIENCE
    while not condition():
        if time.monotonic() > deadline:
            sys.exit(f"waited in vain for {what}")
        time.sleep(0.1)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--game", default=ROOT / "build/acorn-junction")
    parser.add_argument("--playtest", default=ROOT / "build/playtest")
    arguments = parser.parse_args()

    with tempfile.TemporaryDirectory() as folder:
        data = Path(folder) / "acorn-junction"
        save = data / "PlayerData.data"
        script = Path(folder) / "script.play"
        # The game saves on losing the focus only once the opening tutorial is over.
        script.write_text("skip-tutorial\nset Diamond 1234\n")
        subprocess.run([arguments.playtest, "--data", data, script], check=True)
        before_play = save.read_bytes()

        server, display = xserver.start(1280, 1400)
        if not display:
            sys.exit("the X server did not start")
        # Drawn in software, since the sanitizers see the OpenGL drivers leak, and silent, for want of a sound card.
        environment = dict(os.environ, DISPLAY=display, XDG_DATA_HOME=folder, SDL_VIDEODRIVER="x11",
                           SDL_AUDIODRIVER="dummy", SDL_RENDER_DRIVER="software")
        environment.pop("WAYLAND_DISPLAY", None)
        with subprocess.Popen([arguments.game], env=environment, stderr=subprocess.PIPE, text=True) as game:
            try:
                wait_for("the town to open", lambda: game.poll() is not None or save.read_bytes() != before_play)
                time.sleep(PLAY)
                if game.poll() is not None:
                    sys.exit(f"the game ended by itself with {game.returncode}: {game.stderr.read()}")
                before_loss = save.read_bytes()
                server.send_signal(signal.SIGTERM)
                _, errors = game.communicate(timeout=PATIENCE)
            finally:
                game.kill()
                server.kill()
                server.wait()
        if game.returncode < 0:
            sys.exit(f"the game was ended by signal {-game.returncode}: {errors}")
        if save.read_bytes() == before_loss:
            sys.exit(f"the game ended with {game.returncode} and did not save: {errors}")

        # What it saved must load as it was.
        script.write_text("expect GameStart == true\nexpect Diamond == 1234\n")
        subprocess.run([arguments.playtest, "--data", data, script], check=True)
        if set_aside := list(data.glob("PlayerData.data.*")):
            sys.exit(f"a save was set aside: {set_aside[0].name}")
    print(f"the display went away, and the game saved before it ended with {game.returncode}")


if __name__ == "__main__":
    main()
