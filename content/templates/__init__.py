"""Object templates: every NAME.xml below this folder becomes the template NAME in the bundle NAME.

A file whose root is <Kit> defines parts for all templates instead. docs/templates.md is the reference.
"""
import functools
import pathlib

from art import effects, kit, offers, shop_marks, walker_marks, wheel

from . import attributes, floating_numbers, markup
from .macros import Expander

FOLDER = pathlib.Path(__file__).resolve().parent


@functools.cache
def _documents():
    return [(path.stem, markup.parse(path.read_text(encoding="utf-8"), str(path.relative_to(FOLDER.parent.parent))))
            for path in sorted(FOLDER.rglob("*.xml"))]


@functools.cache
def _expander():
    expander = Expander()
    for _, root in _documents():
        if root.tag == "Kit":
            for part in root.children:
                expander.define(part)
    return expander


def _add(pack, name, root):
    expanded = _expander().expand_template(root)
    attributes.finish(pack, expanded)
    pack.template(name, name, markup.write(expanded))


def add(pack, name, xml):
    """Packs a template that another producer has written, which may use the kit like any other."""
    _add(pack, name, markup.parse(xml, name))


def build(pack):
    kit.build(pack)
    effects.build(pack)
    offers.build(pack)
    shop_marks.build(pack)
    walker_marks.build(pack)
    wheel.build(pack)
    floating_numbers.build(pack)
    for name, root in _documents():
        if root.tag != "Kit":
            _add(pack, name, root)
