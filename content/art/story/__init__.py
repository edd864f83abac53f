"""The illustrations: the comics' pages, the news flash and the title."""
import catalogue
import templates
from pipeline import ContentError, Picture

from ..draw import CREAM
from ..shapes import clipped, flat, line, slab
from . import news, scenes, title

PAGE_SIZE = (680, 820)


def _page_picture(page):
    if not hasattr(scenes, page.name):
        raise ContentError(f"art/story/scenes.py needs a function {page.name} that draws: {page.scene}")
    width, height = PAGE_SIZE
    view = slab(10, 10, width - 20, height - 20, 24)
    framed = (
        flat(CREAM, slab(0, 0, width, height, 32))
        + clipped(getattr(scenes, page.name)(), view)
        + line("#5a3a22", 3, view)
    )
    return Picture(width, height, framed)


def build(pack):
    for comic in catalogue.COMICS:
        for page in comic.pages:
            name = f"comic_{page.name}"
            pack.picture(name, "picture", _page_picture(page))
            templates.add(pack, name, f'<ComicPage name="{name}" sprite="{name}/picture"/>')
    news.build(pack)
    title.build(pack)
