r"""The texts that the code names by key: one file a feature, one line a text.

    5#1 | Manager | 店长

A line that starts with # is a comment. In a text, \n is a line break and \s a space that would otherwise be trimmed.
"""
import pathlib
import re

from pipeline import ContentError

LINE = re.compile(r"(\d+)#(\d+)\s*\|([^|]*)\|([^|]*)")


def _unescape(text):
    return text.strip().replace(r"\n", "\n").replace(r"\s", " ")


def _read_line(line, texts):
    match = LINE.fullmatch(line)
    if not match:
        raise ContentError("expected 'table#entry | English | Chinese'")
    texts.set(int(match[1]), int(match[2]), _unescape(match[3]), _unescape(match[4]))


def build(pack):
    for path in sorted(pathlib.Path(__file__).parent.glob("*.txt")):
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            if line.strip() and not line.startswith("#"):
                try:
                    _read_line(line.strip(), pack.texts)
                except ContentError as error:
                    raise ContentError(f"{path.name}:{number}: {error}") from None
