"""Kit parts expand as docs/templates.md says, and a fault in a template is named with its file and line."""

import pathlib
import sys
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "content"))

import templates
from pipeline import ContentError, Pack
from templates import markup

TILE = """<Part name="Tile" tint="ink" label="">
            <Image with="Button" color="$tint" size="40 20">
              <Slot/>
              <Text id="label" if="$label" name="$label" size="${width / 2} 10"/>
            </Image>
          </Part>"""


def built(body):
    pack = Pack("templates")
    templates.add(pack, "page", f"<Object>\n{body}\n{TILE}</Object>")
    return pack, markup.parse(pack.entries[-1].data().decode(), "page")


class TemplatesTest(unittest.TestCase):
    def test_a_part_takes_parameters_attributes_and_children(self):
        _, page = built("""<Repeat each="white black:0.5" from="1">
                             <Tile tint="$item" label="L$i" label.fontSize="9" with="Clip" box="0 ${i * 30} 90 20">
                               <clip/><Object name="In$i"/>
                             </Tile>
                           </Repeat>
                           <Tile at="5 6"/>""")
        _, second, plain = page.children
        self.assertEqual(second.attributes, {"with": "Button Clip", "color": "#00000080", "box": "0 60 90 20"})
        self.assertEqual([(child.tag, child.attributes) for child in second.children],
                         [("Object", {"name": "In2"}), ("Text", {"name": "L2", "size": "45 10", "fontSize": "9"}),
                          ("clip", {})])
        self.assertEqual((plain.attributes["pos"], plain.attributes["size"], plain.children), ("5 -6", "40 20", []))

    def test_a_fault_names_its_place(self):
        for body, problem in [('<Tile tint="mauve"/>', "no colour 'mauve'"), ('<Image icon="no-such"/>', "no icon"),
                              ('<Text en="Hi"/>', "en and zh"), ('<Tile lable.color="ink"/>', "no inner object"),
                              ('<Object name="$i"/>', r"nothing is called \$i"), ("<Object a=1/>", "not well-formed"),
                              ('<Part name="Loop"><Loop/></Part><Loop/>', "without end")]:
            with self.subTest(body), self.assertRaisesRegex(ContentError, f"page:2: .*{problem}"):
                built(body)

    def test_only_assets_and_texts_that_nobody_makes_are_missed(self):
        pack, _ = built("""<Image name="bg" icon="croissant" size="9"/><Image sprite="shop/none" target="bg/inner"/>
                           <Text key="5#1" text="a/b"/><Text en="Hi" zh="你好"/>""")
        self.assertEqual(pack.unmet_expectations(),
                         ["page:2: there is no asset shop/none", "page:3: there is no text 5#1"])


if __name__ == "__main__":
    unittest.main()
