"""Turns the shorthands of expanded markup (colour names, icons, words, at="x y") into what the engine reads."""
import re

from art import draw, kit
from art.palette import COLOURS
from pipeline import ContentError, Picture

# An icon is rendered at the first of these sizes that its object fits in, so that one picture serves many uses.
ICON_SIZES = (32, 48, 72, 112, 168, 256, 400)
DEFAULT_ICON_SIZE = 112
COLOUR_ATTRIBUTE = re.compile(r"(?i).*colou?rs?|outline")
ASSET = re.compile(r"([a-z][a-z0-9_]*)/([\w-]+)")
NOT_ASSETS = ("text", "name")
# What the engine adds to the name in these attributes.
ASSET_SUFFIXES = {"skeleton": "_SkeletonData"}


def colour(written):
    """"ink", "ink:0.5" (half transparent) or "#5a3a22"."""
    name, _, opacity = written.partition(":")
    code = name if re.fullmatch(r"#([0-9a-fA-F]{6}|[0-9a-fA-F]{8})", name) else COLOURS.get(name)
    if code is None:
        raise ContentError(f"there is no colour '{name}'")
    return f"{code[:7]}{round(float(opacity) * 255):02x}" if opacity else code


def icon_sprite(pack, name, wanted_size):
    """Renders a currency or an icon of the set, and returns the sprite's name."""
    size = next((size for size in ICON_SIZES if size >= wanted_size), ICON_SIZES[-1])
    if name in kit.CURRENCIES:
        body = draw.at(0, 0, kit.CURRENCIES[name](), size / 96)
    else:
        body = draw.icon(name, size / 2, size / 2, size)
    pack.picture("kiticons", f"{name}_{size}", Picture(size, size, body))
    return f"kiticons/{name}_{size}"


def _size(attributes):
    sides = (attributes.get("box") or attributes.get("size") or "").split()[-2:]
    return min(map(float, sides), default=DEFAULT_ICON_SIZE)


def _place(attributes):
    if "at" in attributes:
        x, y = map(float, attributes.pop("at").split())
        attributes.update(anchor="top-left", pivot="0.5 0.5", pos=f"{x:g} {-y:g}")


def _words(pack, attributes, place):
    if ("en" in attributes) != ("zh" in attributes):
        raise ContentError("en and zh go together")
    if "en" in attributes:
        attributes["key"] = pack.texts.add(*(attributes.pop(language).replace("\\n", "\n") for language in ("en", "zh")))
    elif re.fullmatch(r"\d+#\d+", attributes.get("key", "")):
        pack.expect_text(attributes["key"], place)


def _finish_object(pack, element, object_names):
    attributes = element.attributes
    _place(attributes)
    _words(pack, attributes, element.place)
    if "icon" in attributes and {element.tag, *attributes.get("with", "").split()} & {"Image", "SpriteRenderer"}:
        attributes["sprite"] = "icon:" + attributes.pop("icon")
    for name, value in attributes.items():
        if name in NOT_ASSETS:
            continue
        if COLOUR_ATTRIBUTE.fullmatch(name) and not element.is_data:
            value = re.sub(r"(?<![\w#.])[#a-z][\w:.-]*", lambda word: colour(word[0]), value)
        attributes[name] = value = re.sub(
            r"\bicon:([\w-]+)(?:@(\d+))?", lambda m: icon_sprite(pack, m[1], int(m[2] or _size(attributes))), value)
        for word in re.split(r"[\s,]+", value):
            # A path down the tree is spelled like an asset, but starts with one of the template's own objects.
            if (asset := ASSET.fullmatch(word)) and asset[1] not in object_names:
                pack.expect_asset(asset[1], asset[2] + ASSET_SUFFIXES.get(name, ""), element.place)


def finish(pack, root):
    object_names = {element.attributes.get("name") for element in root.walk() if element is not root}
    for element in root.walk():
        try:
            _finish_object(pack, element, object_names)
        except (ContentError, ValueError) as error:
            raise element.error(error) from None
