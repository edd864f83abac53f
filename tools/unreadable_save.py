#!/usr/bin/env python3
"""Starts the real game on a bare X server, in Chinese, with a save that cannot be read in a data folder with a Chinese
name: the game must draw its box in its own window, and end at a TERM without writing anything.

    tools/unreadable_save.py [--game build/acorn-junction] [--shot FILE.png]

Needs Xvfb and xwd; --shot needs ImageMagick's convert.
"""

import argparse
import os
import signal
import struct
import subprocess
import sys
import tempfile
import time
from pathlib import Path

import xserver

ROOT = Path(__file__).resolve().parent.parent
CANVAS = (720, 1280)
# Far longer than the game takes to start on a busy machine.
PATIENCE = 60
# The box's paper, and how many of its pixels make a box on the screen.
PAPER = (255, 247, 229)
ENOUGH_PAPER = 20_000
TOLD = "无法读取存档"


def fail(message):
    sys.exit(f"unreadable_save: {message}")


def grab(display, file):
    subprocess.run(["xwd", "-root", "-silent", "-display", display, "-out", file], check=True, timeout=30)


def count_paper(file):
    """The pixels of the box's paper in a picture of the screen, as xwd writes it at 24 or 32 bits a pixel."""
    data = Path(file).read_bytes()
    header = struct.unpack(">25I", data[:100])
    header_size, width, height, bits, line, colours = header[0], header[4], header[5], header[11], header[12], header[19]
    if bits not in (24, 32):
        fail(f"the screen has {bits} bits a pixel")
    step = bits // 8
    pixels = data[header_size + colours * 12:]
    count = 0
    for row in range(height):
        start = row * line
        for x in range(start, start + width * step, step):
            blue, green, red = pixels[x], pixels[x + 1], pixels[x + 2]
            if all(abs(a - b) <= 2 for a, b in zip((red, green, blue), PAPER)):
                count += 1
    return count


def contents(folder):
    return {path: path.read_bytes() if path.is_file() else None for path in sorted(folder.rglob("*"))}


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--game", default=ROOT / "build/acorn-junction")
    parser.add_argument("--shot", help="where to keep a picture of the box")
    arguments = parser.parse_args()

    with tempfile.TemporaryDirectory() as folder:
        home = Path(folder) / "数据"
        save = home / "acorn-junction" / "PlayerData.data"
        # A folder in the save's place can be neither read as one nor moved aside by the game.
        save.mkdir(parents=True)
        screen = Path(folder) / "screen.xwd"

        server, display = xserver.start(*CANVAS)
        if not display:
            fail("Xvfb did not start")
        environment = dict(os.environ, DISPLAY=display, XDG_DATA_HOME=str(home), SDL_VIDEODRIVER="x11",
                           SDL_AUDIODRIVER="dummy", SDL_RENDER_DRIVER="software", LANGUAGE="zh_CN", LANG="zh_CN.UTF-8")
        environment.pop("WAYLAND_DISPLAY", None)
        environment.pop("LC_ALL", None)
        with subprocess.Popen([arguments.game], env=environment, stderr=subprocess.PIPE, text=True) as game:
            try:
                deadline = time.monotonic() + PATIENCE
                while True:
                    if game.poll() is not None:
                        fail(f"the game ended by itself with {game.returncode}: {game.stderr.read()}")
                    if time.monotonic() > deadline:
                        fail("no box was drawn in the game's window")
                    grab(display, screen)
                    if count_paper(screen) >= ENOUGH_PAPER:
                        break
                    time.sleep(0.5)
                if arguments.shot:
                    subprocess.run(["convert", f"xwd:{screen}", arguments.shot], check=True, timeout=30)
                before = contents(home)
                game.send_signal(signal.SIGTERM)
                try:
                    _, errors = game.communicate(timeout=PATIENCE)
                except subprocess.TimeoutExpired:
                    fail("the game did not end at a TERM while its box was shown")
            finally:
                game.kill()
                server.kill()
                server.wait()
        if game.returncode != 1:
            fail(f"the game ended with {game.returncode} instead of 1: {errors}")
        if TOLD not in errors or str(save) not in errors:
            fail(f"the game did not say why in the player's language: {errors}")
        if contents(home) != before:
            fail("the game wrote to its data folder after the TERM")
    print("an unreadable save: the box was drawn in the game's window, and a TERM ended the game, writing nothing")


if __name__ == "__main__":
    main()
