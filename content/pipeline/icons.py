"""The vector icon set, fetched once into the cache."""
import functools
import hashlib
import io
import json
import pathlib
import tarfile
import tempfile

from .errors import ContentError
from .files import CACHE, replace, run_tool

PACKAGE = "@iconify-json/fluent-emoji-flat@1.2.6"
SHA256 = "7d064769dee690815f823bc5bcc511d957198caf9f5edd8dd9c1aa48a6aeb175"
ICONS_FILE = CACHE / f"icons-{SHA256[:12]}.json"


def fetch():
    with tempfile.TemporaryDirectory() as folder:
        run_tool("npm", "pack", "--silent", "--ignore-scripts", PACKAGE, folder=folder)
        archive = next(pathlib.Path(folder).glob("*.tgz")).read_bytes()
    if hashlib.sha256(archive).hexdigest() != SHA256:
        raise ContentError(f"{PACKAGE} does not have the expected hash")
    with tarfile.open(fileobj=io.BytesIO(archive)) as package:
        replace(ICONS_FILE, package.extractfile("package/icons.json").read())


@functools.cache
def icon_bodies():
    """Icon name -> SVG body, drawn in a square of 32."""
    if not ICONS_FILE.exists():
        fetch()
    return {name: icon["body"] for name, icon in json.loads(ICONS_FILE.read_bytes())["icons"].items()}
