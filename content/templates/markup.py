"""XML elements that remember where they were written, so that every error can name its file and line."""
from dataclasses import dataclass, field
from xml.parsers import expat
from xml.sax.saxutils import quoteattr

from pipeline import ContentError


@dataclass
class Element:
    tag: str
    attributes: dict
    place: str
    children: list = field(default_factory=list)

    def error(self, message):
        return ContentError(f"{self.place}: <{self.tag}>: {message}")

    @property
    def is_data(self):
        """Lower-case elements are no objects but data for the components of their parent."""
        return self.tag[0].islower()

    def walk(self):
        yield self
        for child in self.children:
            yield from child.walk()


def parse(text, file_name):
    parser = expat.ParserCreate()
    open_elements = [Element("Document", {}, file_name)]

    def start(tag, attributes):
        element = Element(tag, attributes, f"{file_name}:{parser.CurrentLineNumber}")
        open_elements[-1].children.append(element)
        open_elements.append(element)

    def characters(data):
        if data.strip():
            raise open_elements[-1].error(f'stray text "{data.strip()}"; words go in attributes')

    parser.StartElementHandler = start
    parser.EndElementHandler = lambda tag: open_elements.pop()
    parser.CharacterDataHandler = characters
    try:
        parser.Parse(text, True)
    except expat.ExpatError as error:
        raise ContentError(f"{file_name}:{error.lineno}: {expat.ErrorString(error.code)}") from None
    return open_elements[0].children[0]


def write(element, depth=0):
    indent = " " * depth
    head = indent + "<" + element.tag + "".join(f" {k}={quoteattr(v)}" for k, v in element.attributes.items())
    if not element.children:
        return head + "/>\n"
    return head + ">\n" + "".join(write(child, depth + 1) for child in element.children) + f"{indent}</{element.tag}>\n"
