"""Hashes, the shared cache folder, and running the outside tools."""
import functools
import hashlib
import inspect
import os
import pathlib
import subprocess
import threading

from .errors import ContentError

CACHE = pathlib.Path(os.environ.get("XDG_CACHE_HOME") or pathlib.Path.home() / ".cache") / "acorn-junction"


def digest(*parts):
    hasher = hashlib.sha256()
    for part in parts:
        data = part if isinstance(part, bytes) else str(part).encode()
        hasher.update(b"%d:" % len(data) + data)
    return hasher.hexdigest()[:40]


@functools.cache
def code_digest(maker):
    """The digest of the file that defines a class or a function, so that what it makes is made again after an edit."""
    return digest(pathlib.Path(inspect.getsourcefile(maker)).read_bytes())


def replace(path, data):
    """Writes a file in one step, so that neither a parallel build nor a running game sees half of it."""
    path.parent.mkdir(parents=True, exist_ok=True)
    draft = path.with_name(f".{path.name}.{os.getpid()}.{threading.get_ident()}")
    draft.write_bytes(data)
    draft.replace(path)


def run_tool(*command, stdin=b"", folder=None):
    """Runs a program and returns its standard output."""
    try:
        result = subprocess.run([str(word) for word in command], input=stdin, capture_output=True, cwd=folder)
    except FileNotFoundError:
        raise ContentError(f"{command[0]} is not installed; run tools/setup") from None
    if result.returncode:
        raise ContentError(f"{command[0]}: {(result.stderr or result.stdout).decode(errors='replace').strip()}")
    return result.stdout
