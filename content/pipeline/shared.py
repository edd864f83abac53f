"""What belongs to no producer: the shared bundles, the manifest and the language files."""
import pathlib
import re

from .errors import ContentError
from .files import digest
from .pack import Entry, Pack
from .producers import CONTENT

PLATFORM = "Andriod"
FONTS = {
    "Latin": "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf",
    "Chinese": "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
}
# The renderer has these effects built in; the bundle says under which names the game may ask for them.
SHADERS = {"UI/ImageGreyShader": "grey", "UI/SequenceFrameAnimation": "sequence"}
# Opened at start-up whether or not anything is in them.
SHARED_BUNDLES = ("fonts", "materials", "shaders", "sharetextures")


def default_key_byte():
    """The build setting's default, for runs of build.py by hand."""
    return int(re.search(r"set\(ACORN_KEY_BYTE (\d+)", (CONTENT.parent / "CMakeLists.txt").read_text())[1])


def _add_fonts(pack):
    for name, path in FONTS.items():
        try:
            pack.file("fonts", f"{name}.font", pathlib.Path(path).read_bytes())
        except FileNotFoundError:
            raise ContentError(f"{path} is not installed; run tools/setup") from None


def complete(packs):
    """Joins the producers' packs into one and adds the rest."""
    everything = Pack()
    for pack in packs:
        everything.merge(pack)
    _add_fonts(everything)
    for name, effect in SHADERS.items():
        everything.file("shaders", f"{name}.shader", effect)
    for name, text in everything.texts.language_files().items():
        everything.resource(f"Language/{name}", text)
    return everything


def by_bundle(pack):
    """Bundle name -> its entries in name order, with the shared bundles and the manifest."""
    bundles = {name: [] for name in SHARED_BUNDLES}
    for entry in sorted(pack.entries, key=lambda entry: (entry.bundle, entry.file)):
        bundles.setdefault(entry.bundle, []).append(entry)
    listing = "\n".join(sorted(bundles)).encode()
    bundles[PLATFORM] = [Entry(PLATFORM, "AssetBundleManifest.txt", listing, digest(listing))]
    return bundles
