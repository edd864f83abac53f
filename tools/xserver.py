"""A virtual X server of the tools' own, on a display number that it chooses itself, for running the real game."""

import os
import subprocess


def start(width, height):
    """The server's process and the display on which it listens, or None for the display if it did not start."""
    reading, writing = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(writing), "-screen", "0", f"{width}x{height}x24", "-nolisten", "tcp"],
        pass_fds=[writing], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(writing)
    with os.fdopen(reading) as answer:
        number = answer.readline().strip()
    return server, f":{number}" if number else None
