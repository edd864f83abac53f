"""The texts of the game, by table and entry, and the three language files made of them."""
import json
import re

from .errors import ContentError
from .files import run_tool

TABLE_COUNT = 35
# The code names no entry of these tables, so each producer numbers its own texts in one of them.
GENERATED_TABLES = {"tables": 6, "templates": 13, "towns": 16, "art": 20, "language": 22, "sounds": 23}
# What an entry that nobody wrote reads as: the same as any other bad key, which playtest fails on.
UNWRITTEN = "Error!"


def _placeholders(text):
    return set(re.findall(r"\{(\d+)", text))


class Texts:
    def __init__(self, producer=None):
        self.entries = {}
        self._table = GENERATED_TABLES.get(producer)
        self._generated = {}

    def add(self, en, zh):
        """Gives the text a key of the build's choosing and returns it, as "table#entry"."""
        if (en, zh) not in self._generated:
            self._generated[en, zh] = self._put(self._table, len(self._generated), en, zh)
        return self._generated[en, zh]

    def set(self, table, entry, en, zh):
        """Writes the text of a key that the code names, and returns that key."""
        if table in GENERATED_TABLES.values() or not 1 <= table <= TABLE_COUNT or entry < 0:
            raise ContentError(f"text {table}#{entry} is not in a table of fixed texts")
        return self._put(table, entry, en, zh)

    def merge(self, other):
        for (table, entry), (en, zh) in other.entries.items():
            self._put(table, entry, en, zh)

    def language_files(self):
        """File name -> JSON text."""
        simplified = self._as_json(1)
        traditional = run_tool("opencc", "-c", "s2twp", stdin=simplified.encode()).decode()
        return {"EN": self._as_json(0), "CN": simplified, "CNT": traditional}

    def _put(self, table, entry, en, zh):
        key = f"{table}#{entry}"
        if self.entries.setdefault((table, entry), (en, zh)) != (en, zh):
            raise ContentError(f"text {key} is both {self.entries[table, entry]} and {(en, zh)}")
        if _placeholders(en) != _placeholders(zh):
            raise ContentError(f"text {key} has other placeholders in English than in Chinese")
        return key

    def _as_json(self, language):
        tables = [[] for _ in range(TABLE_COUNT)]
        for (table, entry), texts in sorted(self.entries.items()):
            row = tables[table - 1]
            row += [UNWRITTEN] * (entry - len(row)) + [texts[language]]
        return json.dumps(tables, ensure_ascii=False, indent=0)
