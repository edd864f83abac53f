"""A contact sheet: many pictures side by side, for judging them together."""
import base64
import fnmatch
import math
from xml.sax.saxutils import escape

from .errors import ContentError
from .files import replace, run_tool
from .renders import render_all

SHEET_WIDTH = 1600
CAPTION = 20
MARGIN = 4


def _cell(entry, x, y, size):
    name = entry.file.removesuffix(".png")
    caption = name if name == entry.bundle else f"{entry.bundle}/{name}"
    picture = entry.source
    scale = min(picture.density, (size - 2 * MARGIN) / max(picture.width, picture.height))
    width, height = picture.width * scale, picture.height * scale
    return (f'<image x="{x + (size - width) / 2}" y="{y + (size - height) / 2}" width="{width}" height="{height}" '
            f'href="data:image/png;base64,{base64.b64encode(entry.data()).decode()}"/>'
            f'<text x="{x + size / 2}" y="{y + size + 13}" font-size="12" text-anchor="middle">{escape(caption)}</text>')


def draw(entries, patterns, path, size, background):
    """Draws the pictures whose "bundle/name" matches one of the patterns, in the order they were made."""
    chosen = [entry for entry in entries if entry.file.endswith(".png") and any(
        fnmatch.fnmatch(f"{entry.bundle}/{entry.file.removesuffix('.png')}", pattern) for pattern in patterns)]
    if not chosen:
        raise ContentError("no picture matches " + " or ".join(patterns))
    render_all(chosen)
    columns = min(len(chosen), max(1, SHEET_WIDTH // size))
    rows = math.ceil(len(chosen) / columns)
    cells = "".join(_cell(entry, index % columns * size, index // columns * (size + CAPTION), size)
                    for index, entry in enumerate(chosen))
    svg = f'<svg xmlns="http://www.w3.org/2000/svg" width="{columns * size}" height="{rows * (size + CAPTION)}">{cells}</svg>'
    replace(path, run_tool("rsvg-convert", "--unlimited", "--background-color", background, stdin=svg.encode()))
    print(f"content: {len(chosen)} pictures on {path}")
