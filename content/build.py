#!/usr/bin/env python3
"""Builds the game's pictures, sounds, tables, texts and templates from the sources beside this file."""
import argparse
import pathlib
import sys

from pipeline import bundles, producers, renders, sheet, shared
from pipeline.errors import ContentError

DEFAULT_OUT = producers.CONTENT.parent / "build" / "assets"


def parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=pathlib.Path, default=DEFAULT_OUT, help="the assets folder to fill")
    parser.add_argument("--key-byte", type=int, default=shared.default_key_byte(), help="the bundles' offset")
    parser.add_argument("--only", action="append", choices=producers.NAMES, metavar="PRODUCER",
                        help="run just this producer; the others keep what they made last time")
    parser.add_argument("--sheet", type=pathlib.Path, metavar="FILE.png", help="draw a contact sheet and pack nothing")
    parser.add_argument("--match", action="append", metavar="GLOB", help="the sheet's pictures, as in 'shop_3_*/*'")
    parser.add_argument("--cell", type=int, default=200, help="the size of a picture on the sheet")
    parser.add_argument("--background", default="#9fd468", help="the sheet's colour")
    return parser.parse_args()


def main():
    options = parse_arguments()
    work = options.out.with_name(options.out.name + "-work")
    packs, failed = producers.run(options.only or producers.NAMES, work)
    if options.sheet:
        pictures = [entry for name, pack in packs.items() if name in (options.only or packs) for entry in pack.entries]
        sheet.draw(pictures, options.match or ["*"], options.sheet, options.cell, options.background)
    else:
        everything = shared.complete(packs.values())
        renders.render_all(everything.entries)
        bundles.write_all(everything, options.out, options.key_byte, work)
        if not failed and not options.only and (unmet := everything.unmet_expectations()):
            raise ContentError("\ncontent: ".join(unmet))
    if failed:
        raise ContentError("failed: " + ", ".join(failed))


if __name__ == "__main__":
    try:
        main()
    except ContentError as error:
        sys.exit(f"content: {error}")
