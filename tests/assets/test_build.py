"""The asset build, run as its users run it, on small source trees."""

import hashlib
import json
import subprocess
import sys
import tempfile
import unittest
import zipfile
from pathlib import Path
from xml.etree import ElementTree

BUILD = Path(__file__).resolve().parents[2] / "assets" / "build.py"

SOURCES = {
    "art/ui/box.svg": '<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20" data-insets="4 5 6 7"/>',
    "art/ui/sky.svg": '<svg xmlns="http://www.w3.org/2000/svg" width="160" height="90"/>',
    "config/tank.xml": "<tanks/>",
    "audio/pitch.py": "HERTZ = 440",
    "audio/beep.py": """from audio.pitch import HERTZ
from tools import music, sound
def build(out):
    beat = music.loop(240, (music.drums, "k s", 1), (music.bass, "C2 -", 1))
    out.sound("audio/beep.mp3", sound.tone(HERTZ, 0.1) + beat)
""",
    "skeletons/finger.py": """def build(out):
    out.text("finger.txt", out.read("config/tank.xml") + "%g %g %g %g" % out.widget_rect("main", "pnl/btn", "ipad"))
""",
    "layouts/shared/kit.xml": """<library>
        <style name="big" size="200 100" left="5"/>
        <component name="card" title="">
            <panel size="50"><text name="txt" text="{title}" if="{title}"/></panel>
        </component>
    </library>""",
    "layouts/main.xml": """<layout>
        <panel name="pnl" left="48"><button name="btn" style="big" right="10" top="20"/></panel>
    </layout>""",
}


class BuildTest(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.root = Path(folder.name)
        self.res = self.root / "res"
        for path, text in SOURCES.items():
            self.write(path, text)

    def write(self, path, text):
        file = self.root / "sources" / path
        file.parent.mkdir(parents=True, exist_ok=True)
        file.write_text(text)

    def run_build(self, target="res", cache="cache"):
        command = [sys.executable, BUILD, target, "--sources", "sources", "--cache", cache]
        return subprocess.run(command, cwd=self.root, capture_output=True, text=True)

    def build(self, target="res", cache="cache"):
        result = self.run_build(target, cache)
        self.assertEqual(result.returncode, 0, result.stderr)
        folder = self.root / target
        return {str(file.relative_to(folder)): file.read_bytes() for file in folder.rglob("*") if file.is_file()}

    def test_two_fresh_builds_give_the_same_bytes_and_the_archive_matches_its_manifest(self):
        files = self.build()
        self.assertEqual(files, self.build("other", "other-cache"))
        with zipfile.ZipFile(self.res / "init.zip") as archive:
            packed = {name: archive.read(name) for name in archive.namelist()}
        self.assertEqual(packed.pop("md5file.json"), files["md5file.json"])
        digests = {f"/{name}": hashlib.md5(data).hexdigest() for name, data in packed.items()}
        self.assertEqual(json.loads(files["md5file.json"])["md5"], digests)
        self.assertEqual({name.removeprefix("res/") for name in packed}, files.keys() - {"init.zip", "md5file.json"})

    def test_a_change_reaches_all_that_depends_on_it_and_nothing_else(self):
        before = self.build()
        self.assertEqual(before["finger.txt"], b"<tanks/>1838 1416 200 100")
        untouched = (self.res / "ui/box.png").stat().st_mtime_ns

        self.write("audio/pitch.py", "HERTZ = 1880")
        self.write("layouts/shared/kit.xml", '<library><style name="big" size="300 100"/></library>')
        (self.root / "sources/art/ui/sky.svg").unlink()
        (self.res / "config/tank.xml").unlink()
        after = self.build()
        self.assertNotEqual(after["audio/beep.mp3"], before["audio/beep.mp3"])
        self.assertEqual(after["finger.txt"], b"<tanks/>1738 1416 300 100")
        self.assertEqual(before.keys() - after.keys(), {"ui/sky.png"})
        self.assertEqual((self.res / "ui/box.png").stat().st_mtime_ns, untouched)

        self.write("config/tank.xml", "<none/>")
        self.assertTrue(self.build()["finger.txt"].startswith(b"<none/>"))

    def test_placing(self):
        self.write(
            "layouts/sheet.xml",
            """<layout>
                <image name="sky" picture="ui/sky.png" fit="cover"/>
                <panel name="box" picture="ui/box.png" left="10%" top="0" size="100 50" ipad.top="36"/>
                <panel name="next" after="box 8" right="48" below="box 10" h="40"/>
                <row bottom="0" h="50" w="300" left="0" gap="10">
                    <repeat count="2"><card name="card_{i}" title="No. {i*2}"/></repeat><panel name="rest"/>
                </row>
                <card name="row" template="true"/>
            </layout>""",
        )
        root = ElementTree.fromstring(self.build()["ipad/sheet.csb"])
        nodes = {node.get("name"): node for node in root}
        rectangles = {
            "sky": (1024, 768, 2730.667, 1536),
            "box": (204.8, 1450, 100, 50),
            "next": (312.8, 1400, 1687.2, 40),
            "card_2": (60, 0, 50, 50),
            "rest": (120, 0, 180, 50),
            "row": (-10000, 743, 50, 50),
        }
        for name, expected in rectangles.items():
            placed = tuple(float(nodes[name].get(key)) for key in ("x", "y", "width", "height"))
            self.assertEqual(placed, expected, name)
        self.assertEqual(nodes["box"].get("slice"), "4 5 6 7")
        self.assertEqual([node.get("text") for node in nodes["card_2"]], ["No. 4"])
        self.assertEqual(len(nodes["row"]), 0)

    def test_mistakes_name_their_file_and_line(self):
        mistakes = {
            '<text style="bog"/>': 'unknown style "bog"; did you mean "big"?',
            '<image picture="ui/none.png"/>': 'there is no picture "ui/none.png"',
            '<card colour="ink"/>': 'unknown <panel> attribute "colour"',
            "<crad/>": 'unknown element "crad"',
            '<text color="pink"/>': 'color: "pink" is not a colour',
            '<panel w="wide"/>': '"wide" is not a number',
            '<panel tag="1e999"/>': 'tag: "1e999" is not a number',
            '<image slice="4 -2"/>': 'slice: "4 -2" cuts off a negative length',
            '<panel below="nobody"/>': 'unknown earlier sibling "nobody"',
            '<row w="90"><card/><card/></row>': "the children need 100 units",
            '<node name="a"/><node name="a"/>': 'an earlier sibling is also named "a"',
            '<include file="none.xml"/>': 'there is no file "none.xml"',
            "<panel></text>": "mismatched tag",
        }
        for number, line in enumerate(mistakes):
            self.write(f"layouts/bad{number}.xml", f"<layout>\n{line}\n</layout>")
        result = self.run_build()
        self.assertEqual(result.returncode, 1)
        for number, message in enumerate(mistakes.values()):
            self.assertIn(f"layouts/bad{number}.xml:2: error: {message}", result.stderr)

        self.write("art/bad.py", "def build(out):\n    pass\n    out.text('../escape', '')\n")
        self.assertRegex(self.run_build().stderr, r"art/bad\.py:3: error: .*not a plain path")

    def test_a_table_that_does_not_parse_names_its_line(self):
        self.write("config/tank.xml", "<tanks>\n<tank id='1'>\n</tanks>\n")
        result = self.run_build()
        self.assertEqual(result.returncode, 1)
        self.assertIn("config/tank.xml:3: error: not well-formed XML: mismatched tag", result.stderr)


if __name__ == "__main__":
    unittest.main()
