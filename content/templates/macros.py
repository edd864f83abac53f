"""Expands kit parts, <Repeat>, if="..." and $values into plain objects. docs/templates.md describes the language."""
import copy
import math
import re

from .markup import Element

MAX_DEPTH = 60
WORDS = ("key", "en", "zh", "text")
PLACEMENT = ("box", "stretch", "at", "pos", "size", "anchor")
VALUE = re.compile(r"\$(?:\{([^}]*)\}|([A-Za-z]\w*)|\$)")
FUNCTIONS = {"__builtins__": {}, "min": min, "max": max, "abs": abs, "round": round, "int": int,
             "sin": lambda degrees: math.sin(math.radians(degrees)),
             "cos": lambda degrees: math.cos(math.radians(degrees))}


def as_number(text):
    for kind in (int, float):
        try:
            return kind(text)
        except ValueError:
            pass
    return text


def as_text(value):
    if isinstance(value, bool):
        return "true" if value else "false"
    return f"{round(value, 3):g}" if isinstance(value, float) else str(value)


def substitute(text, values, element):
    """Replaces $name by a value, ${expression} by its result and $$ by a dollar sign."""
    def replace(match):
        expression, name = match.groups()
        if name:
            if name not in values:
                raise element.error(f"nothing is called ${name} here")
            return values[name]
        if expression is None:
            return "$"
        try:
            return as_text(eval(expression, FUNCTIONS, {k: as_number(v) for k, v in values.items()}))
        except Exception as error:
            raise element.error(f"${{{expression}}}: {error}") from None
    return VALUE.sub(replace, text)


def resolved_attributes(element, values):
    """An attribute that consists of an empty parameter is left out, so that a default further in applies."""
    attributes = {}
    for name, written in element.attributes.items():
        value = substitute(written, values, element)
        if value or not written or name == "if":
            attributes[name] = value
    return attributes


def override(attributes, given):
    """Lays the attributes given where a part is used over those that its definition has."""
    if "box" in given or "stretch" in given:
        replaced = PLACEMENT
    elif "at" in given or "pos" in given:
        replaced = ("at", "pos")
    else:
        replaced = ()
    if "icon" in given or "sprite" in given:
        replaced += ("icon", "sprite")
    if any(name in given for name in WORDS):
        replaced += WORDS
    merged = {name: value for name, value in attributes.items() if name not in replaced} | given
    if "with" in attributes and "with" in given:
        merged["with"] = f"{attributes['with']} {given['with']}"
    return merged


def size_of(attributes):
    numbers = (attributes.get("box") or attributes.get("size") or "").split()[-2:]
    return dict(zip(("width", "height"), numbers))


class Use:
    """One use of a part: the values of its parameters, its slot's content and the attributes meant for inner objects."""

    def __init__(self, values=None, slot=(), inner=None):
        self.values = values or {}
        self.slot = list(slot)
        # None outside any part.
        self.inner = inner
        self.ids = set()

    def with_values(self, **more):
        use = copy.copy(self)
        use.values = self.values | more
        return use


class Expander:
    def __init__(self, parts=None):
        self.parts = dict(parts or {})

    def define(self, part):
        name = part.attributes.get("name")
        if part.tag != "Part" or not name or len(part.children) != 1:
            raise part.error("a part is written <Part name=...> and holds exactly one element")
        if name in self.parts:
            raise part.error(f"{name} is already defined at {self.parts[name].place}")
        self.parts[name] = part

    def expand_template(self, root):
        """Parts defined directly under the root are known to this template alone."""
        local = Expander(self.parts)
        for part in (child for child in root.children if child.tag == "Part"):
            local.define(part)
        body = Element(root.tag, root.attributes, root.place, [c for c in root.children if c.tag != "Part"])
        expanded = local.expand(body, Use(), 0)
        if len(expanded) != 1:
            raise root.error("a template has exactly one root object")
        return expanded[0]

    def expand(self, element, use, depth, given=None):
        if depth > MAX_DEPTH:
            raise element.error("parts contain each other without end")
        if element.tag == "Slot":
            slot, use.slot[:] = list(use.slot), []
            return slot
        attributes = override(resolved_attributes(element, use.values), given or {})
        if not element.is_data and "id" in attributes and use.inner is not None:
            use.ids.add(attributes["id"])
            attributes = override(attributes, use.inner.get(attributes.pop("id"), {}))
        if attributes.pop("if", "true") in ("", "false", "0"):
            return []
        if element.tag == "Repeat":
            return self.repeat(element, attributes, use, depth)
        children = self.expand_all(element.children, use, depth)
        expanded = Element(element.tag, attributes, element.place, children)
        return self.use_part(expanded, depth) if element.tag in self.parts else [expanded]

    def expand_all(self, elements, use, depth):
        return [result for element in elements for result in self.expand(element, use, depth + 1)]

    def repeat(self, element, attributes, use, depth):
        if "each" in attributes:
            items = attributes["each"].split()
        elif attributes.get("count", "").isdigit():
            items = [""] * int(attributes["count"])
        else:
            raise element.error('needs count="N" or each="a b c"')
        index, item_name = attributes.get("index", "i"), attributes.get("item", "item")
        results = []
        for number, item in enumerate(items, int(attributes.get("from", 0))):
            turn = use.with_values(**{index: str(number), item_name: item})
            results += self.expand_all(element.children, turn, depth)
        return results

    def use_part(self, element, depth):
        part = self.parts[element.tag]
        body = part.children[0]
        values = {name: default for name, default in part.attributes.items() if name != "name"}
        inner, given = {}, {}
        for name, value in element.attributes.items():
            inner_id, dot, inner_name = name.partition(".")
            if name in values:
                values[name] = value
            elif dot and inner_id.islower():
                inner.setdefault(inner_id, {})[inner_name] = value
            else:
                given[name] = value
        values = {"width": "0", "height": "0"} | size_of(body.attributes) | size_of(given) | values
        use = Use(values, [child for child in element.children if not child.is_data], inner)

        results = self.expand(body, use, depth + 1, given)
        for unknown in inner.keys() - use.ids:
            raise element.error(f'has no inner object "{unknown}"')
        for result in results:
            result.place = element.place
            result.children += use.slot + [child for child in element.children if child.is_data]
        return results
