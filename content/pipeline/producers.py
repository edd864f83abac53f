"""Runs the producer packages side by side, each only when a folder that it reads has changed."""
import concurrent.futures
import functools
import importlib
import os
import pathlib
import pickle
import sys
import traceback

from .errors import ContentError
from .files import digest, replace
from .pack import Pack

CONTENT = pathlib.Path(__file__).resolve().parent.parent
NAMES = ("tables", "language", "art", "towns", "templates", "sounds", "gallery")


@functools.cache
def _folder_digest(name):
    files = [path for path in sorted((CONTENT / name).rglob("*")) if path.is_file() and "__pycache__" not in path.parts]
    return digest(*(part for path in files for part in (path.relative_to(CONTENT), path.read_bytes())))


def _watch_reads(folders):
    """From now on, adds to `folders` every folder of content/ in which this process opens a file."""
    prefix = f"{CONTENT}{os.sep}"

    def hook(event, arguments):
        if event == "open" and str(arguments[0]).startswith(prefix):
            folders.add(str(arguments[0]).removeprefix(prefix).split(os.sep)[0])

    sys.addaudithook(hook)


def _produce(name, record):
    """Runs one producer, in a process of its own. Returns what went wrong, if anything did."""
    before = {folder.name: _folder_digest(folder.name) for folder in CONTENT.iterdir()}
    folders = {name, "pipeline"}
    _watch_reads(folders)
    pack = Pack(name)
    try:
        importlib.import_module(name).build(pack)
    except ContentError as error:
        return str(error)
    except Exception:
        return traceback.format_exc()
    read = {folder: before[folder] for folder in folders if folder in before}
    replace(record, pickle.dumps(read) + pickle.dumps(pack))
    return None


def _is_current(record):
    if not record.exists():
        return False
    with record.open("rb") as file:
        return all(_folder_digest(folder) == seen for folder, seen in pickle.load(file).items())


def _load_pack(record):
    with record.open("rb") as file:
        pickle.load(file)
        return pickle.load(file)


def run(wanted, work):
    """Brings the wanted producers up to date. Returns every producer's latest pack, and the names of the failed."""
    records = {name: work / f"{name}.pickle" for name in NAMES if (CONTENT / name / "__init__.py").exists()}
    stale = [name for name in records if name in wanted and not _is_current(records[name])]
    # A pool each: a reused process would not open again the modules that it has already imported.
    pools = {name: concurrent.futures.ProcessPoolExecutor(1) for name in stale}
    jobs = {name: pool.submit(_produce, name, records[name]) for name, pool in pools.items()}
    failed = []
    for name, job in jobs.items():
        if problem := job.result():
            print(f"content: {name}: {problem}", file=sys.stderr)
            failed.append(name)
        pools[name].shutdown()
    return {name: _load_pack(record) for name, record in records.items() if record.exists()}, failed
