"""The content build's own rules. Run from content/: python3 -m unittest discover -s ../tests/content"""
import contextlib
import importlib.util
import io
import json
import pathlib
import sys
import tempfile
import unittest
import unittest.mock
import zipfile

from pipeline import ContentError, Pack, Picture, Score, Synth, bundles

KEY_BYTE = 9


class TextsTest(unittest.TestCase):
    def test_generated_keys_stay_clear_of_each_other_and_of_fixed_ones(self):
        tables, art = Pack("tables"), Pack("art")
        fixed = tables.texts.set(1, 1, "Software", "软件")
        keys = {fixed, tables.texts.add("Tea", "茶"), tables.texts.add("Tea", "茶"), art.texts.add("Hat", "帽")}
        self.assertEqual(len(keys), 3)
        tables.merge(art)
        self.assertEqual(json.loads(tables.texts.language_files()["CNT"])[0], ["Error!", "軟體"])

    def test_refuses_clashes_and_mismatched_placeholders(self):
        texts = Pack("tables").texts
        texts.set(1, 0, "Tea", "茶")
        for text in [(1, 0, "Hat", "帽"), (6, 0, "Hat", "帽"), (36, 0, "Hat", "帽"), (2, 0, "Day {0}", "天")]:
            with self.subTest(text), self.assertRaises(ContentError):
                texts.set(*text)


class BundlesTest(unittest.TestCase):
    def test_rewrites_what_changed_and_removes_what_is_gone(self):
        root = pathlib.Path(self.enterContext(tempfile.TemporaryDirectory()))
        folder = root / "assets/AllAssetBundles/Andriod"

        def build(**texts):
            pack = Pack()
            for name, text in texts.items():
                pack.text(name, name, text)
            with contextlib.redirect_stdout(io.StringIO()):
                bundles.write_all(pack, root / "assets", KEY_BYTE, root / "work")

        build(Same="1", Changed="1", Gone="1")
        untouched = (folder / "same").stat().st_ino
        build(Same="1", Changed="2")
        self.assertEqual((folder / "same").stat().st_ino, untouched)
        self.assertFalse((folder / "gone").exists())
        data = (folder / "changed").read_bytes()[KEY_BYTE:]
        self.assertEqual(data[:2], b"PK")
        self.assertEqual(zipfile.ZipFile(io.BytesIO(data)).read("Changed.txt"), b"2")

        with unittest.mock.patch.object(bundles, "code_digest", lambda maker: "another way", create=True):
            build(Same="1", Changed="2")
        self.assertNotEqual((folder / "same").stat().st_ino, untouched)

    def test_a_render_is_made_again_when_the_code_that_renders_it_changes(self):
        maker = pathlib.Path(self.enterContext(tempfile.TemporaryDirectory())) / "drawing.py"

        def key(png):
            source = f"class Drawing:\n    recipe = lambda self: 'a square'\n    render = lambda self: {png!r}\n"
            maker.write_text(source)
            spec = importlib.util.spec_from_file_location("drawing", maker)
            sys.modules["drawing"] = module = importlib.util.module_from_spec(spec)
            spec.loader.exec_module(module)
            pack = Pack()
            pack.file("art", "square.png", module.Drawing())
            return pack.entries[0].key

        self.enterContext(unittest.mock.patch.dict(sys.modules))
        first, same, drawn_anew = key(b"old"), key(b"old"), key(b"new")
        self.assertEqual(first, same)
        self.assertNotEqual(same, drawn_anew)

    def test_renders_are_the_same_bytes_each_time(self):
        for source in [Picture(8, 8, '<circle r="4"/>'), Synth(["synth 0.1 pinknoise", "synth 0.1 sine 440"]),
                       Score("X:1\nM:4/4\nL:1/4\nQ:1/4=240\nK:C\nCDEF|", loop_seconds=1)]:
            with self.subTest(source):
                self.assertEqual(source.render(), source.render())
