"""A piece of wording in both of the languages that we write."""

from typing import NamedTuple


class Text(NamedTuple):
    en: str
    zh: str

    def format(self, *parts):
        """Fills the `%s` marks with other texts, leaving the `{0}` marks for the game to fill."""
        return Text(self.en % tuple(part.en for part in parts), self.zh % tuple(part.zh for part in parts))
