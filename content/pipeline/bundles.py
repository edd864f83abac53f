"""Writes the assets folder. A bundle is `key_byte` bytes of filler and then a zip whose comment is its own name."""
import io
import json
import zipfile

from . import shared
from .files import code_digest, digest, replace

# Compressed already, or read so early that inflating would delay the start.
STORED = (".png", ".ogg", ".font")


def _bundle_bytes(name, entries, key_byte):
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w") as archive:
        archive.comment = name.encode()
        for entry in entries:
            method = zipfile.ZIP_STORED if entry.file.endswith(STORED) else zipfile.ZIP_DEFLATED
            # A bare ZipInfo has a fixed date, so the same sources give the same bytes.
            archive.writestr(zipfile.ZipInfo(entry.file), entry.data(), method)
    return bytes(key_byte) + buffer.getvalue()


def write_all(pack, out, key_byte, work):
    """Rewrites the files whose sources have changed, and removes those that the last build made and this one does not."""
    ledger = work / "written.json"
    before = json.loads(ledger.read_text()) if ledger.exists() else {}
    now, written = {}, []

    def update(path, key, make):
        now[path] = key
        if before.get(path) != key or not (out / path).exists():
            replace(out / path, make())
            written.append(path)

    for name, entries in shared.by_bundle(pack).items():
        key = digest(code_digest(_bundle_bytes), key_byte, *(entry.file + entry.key for entry in entries))
        update(f"AllAssetBundles/{shared.PLATFORM}/{name}", key, lambda: _bundle_bytes(name, entries, key_byte))
    for path, text in pack.resources.items():
        update(f"Resources/{path}.txt", digest(text), text.encode)
    for path in before.keys() - now.keys():
        (out / path).unlink(missing_ok=True)
    replace(ledger, json.dumps(now).encode())
    print(f"content: {len(now)} files, {len(written)} written")
