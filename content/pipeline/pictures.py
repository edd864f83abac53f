"""Pictures: SVG in, PNG out."""
import dataclasses
import math
import pathlib
import tempfile

from .files import run_tool


@dataclasses.dataclass(frozen=True)
class Picture:
    """A drawing of width x height logical pixels (100 to a world unit), with the origin at its top left.

    density: real pixels to a logical one.
    pivot:   the point that sits on the object's position, as shares of the size from the BOTTOM left.
    border:  the nine-slice margins (left, top, right, bottom) in logical pixels, or one number for all four.
    """
    width: float
    height: float
    svg_body: str
    density: float = 1.5
    pivot: tuple = (.5, .5)
    border: tuple | float | None = None

    def recipe(self):
        columns, rows = (math.ceil(side * self.density) for side in (self.width, self.height))
        return (f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
                f'width="{columns}" height="{rows}" viewBox="0 0 {self.width} {self.height}" '
                f'preserveAspectRatio="none">{self.svg_body}</svg>')

    def render(self):
        return unfiltered(run_tool("rsvg-convert", stdin=self.recipe().encode()))

    def metadata(self):
        """The line that the engine's Sprite reads."""
        border = self.border if isinstance(self.border, (tuple, list)) else (self.border or 0,) * 4
        return " ".join(f"{number:g}" for number in (self.width, self.height, self.density, *self.pivot, *border))


def unfiltered(png):
    """The same picture with its rows stored as they are. Our flat colours and clear margins pack as well without the
    row filters (the bundles came out a sixth smaller), and the game decodes a large picture a third to a half faster,
    which is time that a panel's first frame waits for."""
    with tempfile.TemporaryDirectory() as folder:
        drawn, packed = pathlib.Path(folder) / "drawn.png", pathlib.Path(folder) / "packed.png"
        drawn.write_bytes(png)
        run_tool("optipng", "-quiet", "-force", "-strip", "all", "-f0", "-zc9", "-zm8", "-zs0", "-out", packed, drawn)
        return packed.read_bytes()
