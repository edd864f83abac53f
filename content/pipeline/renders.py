"""Renders pictures and sounds on every core, into a cache that all checkouts share."""
import concurrent.futures
import os
import sys

from .errors import ContentError
from .files import replace


def _render(entry):
    try:
        replace(entry.cache_file, entry.source.render())
    except ContentError as error:
        return f"{entry.bundle}/{entry.file}: {error}"
    return None


def _show_progress(done, total):
    if sys.stdout.isatty():
        print(f"\rcontent: rendering {done}/{total}", end="\n" if done == total else "", flush=True)
    elif done * 5 // total != (done - 1) * 5 // total:
        print(f"content: rendering {done}/{total}", flush=True)


def render_all(entries):
    missing = {entry.key: entry for entry in entries if entry.is_rendered and not entry.cache_file.exists()}
    # Music takes longest, so it starts first.
    queue = sorted(missing.values(), key=lambda entry: not entry.file.endswith(".ogg"))
    problems = []
    with concurrent.futures.ThreadPoolExecutor(os.cpu_count()) as pool:
        jobs = [pool.submit(_render, entry) for entry in queue]
        for done, job in enumerate(concurrent.futures.as_completed(jobs), 1):
            problems += filter(None, [job.result()])
            _show_progress(done, len(jobs))
    if problems:
        raise ContentError("\n".join(sorted(problems)))
