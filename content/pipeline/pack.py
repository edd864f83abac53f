"""What a producer fills."""
import re
from typing import NamedTuple

from .errors import ContentError
from .files import CACHE, code_digest, digest
from .texts import Texts


class Entry(NamedTuple):
    """One file of a bundle. Its source is its bytes, or something that renders them."""
    bundle: str
    file: str
    source: object
    key: str

    @property
    def is_rendered(self):
        return not isinstance(self.source, bytes)

    @property
    def cache_file(self):
        return CACHE / "renders" / self.key[:2] / self.key

    def data(self):
        return self.cache_file.read_bytes() if self.is_rendered else self.source


class Pack:
    """The assets of one producer. An asset is a file in its bundle, whose extension tells the engine its type."""

    def __init__(self, producer=None):
        self.texts = Texts(producer)
        self.resources = {}
        self._entries = {}
        self._expected_assets = {}
        self._expected_texts = {}

    @property
    def entries(self):
        return list(self._entries.values())

    def picture(self, bundle, name, picture):
        self.file(bundle, f"{name}.png", picture)
        self.file(bundle, f"{name}.sprite", picture.metadata())

    def sound(self, bundle, name, sound):
        """`sound` is a Score or a Synth."""
        self.file(bundle, f"{name}.ogg", sound)

    def text(self, bundle, name, text):
        self.file(bundle, f"{name}.txt", text)

    def template(self, bundle, name, xml):
        self.file(bundle, f"{name}.xml", xml)

    def file(self, bundle, file, source):
        """An asset of any other type: text, bytes, or an object with recipe() and render()."""
        if not re.fullmatch(r"\w+", bundle):
            raise ContentError(f"'{bundle}' cannot be the name of a bundle")
        source = source.encode() if isinstance(source, str) else source
        # A render is made again when the code that renders it changes, not only when its recipe does.
        key = digest(source) if isinstance(source, bytes) else digest(code_digest(type(source)), source.recipe())
        self._add(Entry(bundle.lower(), file, source, key))

    def resource(self, path, text):
        """A built-in text, which is read without a bundle."""
        self.resources[path] = text

    def expect_asset(self, bundle, name, place):
        """Notes that the source at `place` names an asset, which any producer may make."""
        self._expected_assets.setdefault((bundle, name), place)

    def expect_text(self, key, place):
        self._expected_texts.setdefault(key, place)

    def unmet_expectations(self):
        assets = {(bundle, file.rpartition(".")[0]) for bundle, file in self._entries}
        keys = {f"{table}#{entry}" for table, entry in self.texts.entries}
        return ([f"{place}: there is no asset {'/'.join(asset)}"
                 for asset, place in self._expected_assets.items() if asset not in assets]
                + [f"{place}: there is no text {key}" for key, place in self._expected_texts.items() if key not in keys])

    def merge(self, other):
        self._expected_assets.update(other._expected_assets)
        self._expected_texts.update(other._expected_texts)
        for entry in other.entries:
            self._add(entry)
        self.resources.update(other.resources)
        self.texts.merge(other.texts)

    def _add(self, entry):
        if self._entries.setdefault((entry.bundle, entry.file), entry).key != entry.key:
            raise ContentError(f"{entry.bundle}/{entry.file} is made twice")
