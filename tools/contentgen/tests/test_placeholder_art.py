"""Placeholder art that says what it stands for: each tutorial and help page the client or the
local server names has a card whose title and lesson read back off the written picture; the
title and the dig banner say their words whole; figure sheets carry no boxes."""
import json
import pathlib
import re
import struct
import sys
import tempfile
import unittest
import zlib

HERE = pathlib.Path(__file__).resolve().parent
ROOT = HERE.parents[2]
sys.path.insert(0, str(HERE.parent))

import gen_tutorial_pictures as cards  # noqa: E402
from pngkit import FONT  # noqa: E402


def read_png(path):
    """(width, height, rows of RGBA tuples) of a PNG as pngkit writes it (filter 0 rows)."""
    data = path.read_bytes()
    assert data[:8] == b"\x89PNG\r\n\x1a\n"
    pos, idat, width, height = 8, b"", 0, 0
    while pos < len(data):
        (length,) = struct.unpack(">I", data[pos:pos + 4])
        kind, body = data[pos + 4:pos + 8], data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height = struct.unpack(">II", body[:8])
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * 4 + 1
    rows = []
    for y in range(height):
        line = raw[y * stride:(y + 1) * stride]
        assert line[0] == 0
        rows.append([tuple(line[1 + x * 4:5 + x * 4]) for x in range(width)])
    return width, height, rows


# Glyphs the dot font draws alike; a reader cannot tell them apart.
SAME = str.maketrans({"0": "O", "5": "S"})
BY_PATTERN = {}
for ch, glyph in FONT.items():
    BY_PATTERN.setdefault(tuple(glyph), ch)


def read_text(rows, left, top, scale, count):
    """The white glyphs of one line, read back cell by cell; '~' where no glyph matches."""
    text = ""
    for i in range(count):
        pattern = tuple(
            "".join("#" if rows[top + gy * scale][left + (i * 4 + gx) * scale][:3] == (255, 255, 255)
                    else "." for gx in range(3))
            for gy in range(5))
        text += " " if pattern == ("...",) * 5 else BY_PATTERN.get(pattern, "~")
    return text


def names_the_client_asks_for():
    source = (ROOT / "src/ui/TutorialPanelManager.cpp").read_text(encoding="utf-8")
    names = set(re.findall(r'"(tutorial_[a-z0-9_]+)"', source))
    help_data = json.loads((ROOT / "tools/localserver/answers/help_data.json").read_text(encoding="utf-8"))
    for entry in help_data["helpdata"]:
        names |= {v for k, v in entry.items() if k.startswith("image") and v}
    return names


class TutorialPicturesTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        cls.out = pathlib.Path(cls.tmp.name)
        cards.generate(ROOT / "content", cls.out)

    @classmethod
    def tearDownClass(cls):
        cls.tmp.cleanup()

    def test_every_page_asked_for_has_a_card(self):
        asked = names_the_client_asks_for()
        self.assertIn("tutorial_main_005", asked)  # the reader found the client's lists
        drawn = {name for _, name, *_ in cards.pages()}
        self.assertEqual(sorted(asked - drawn), [])

    def test_title_lesson_and_page_read_back_from_the_picture(self):
        for _, name, title, lesson, page, count in cards.pages():
            with self.subTest(name):
                width, height, rows = read_png(self.out / "UI" / "Tutorial" / (name + ".png"))
                self.assertEqual((width, height), (cards.W, cards.H))
                read = [read_text(rows, left, top, scale, len(text))
                        for left, top, scale, text in cards.text_lines(title, lesson, page, count)]
                joined = " ".join(read).translate(SAME)
                self.assertIn(title.translate(SAME), joined)
                self.assertIn(" ".join(lesson.split()).translate(SAME), joined)
                self.assertTrue(joined.endswith(f"PAGE {page + 1}/{count}".translate(SAME)), joined)

    def test_lines_stay_inside_the_card(self):
        long_word = "W" * 60
        for title, lesson in [("EVOLUTION MATERIALS", "A " * 50), ("X", long_word)]:
            placed = cards.text_lines(title, lesson, 0, 1)
            for i, (left, top, scale, text) in enumerate(placed):
                with self.subTest(text=text):
                    self.assertGreaterEqual(left, 2)
                    self.assertLessEqual(left + (len(text) * 4 - 1) * scale, cards.W - 2)
                    # the lesson above the page mark, the page mark above the squares
                    bottom = cards.PAGE_MARK_TOP if i + 1 < len(placed) else cards.H - 20
                    self.assertLessEqual(top + 5 * scale, bottom)

    def test_a_letter_the_font_lacks_is_refused_not_left_blank(self):
        original = cards.LESSONS
        cards.LESSONS = [((1, 2, 3), [("odd", "TITLE", "\u00c9T\u00c9")])]
        try:
            with self.assertRaisesRegex(ValueError, "odd"):
                cards.generate(ROOT / "content", self.out)
        finally:
            cards.LESSONS = original


class TitleArtTest(unittest.TestCase):
    """The title picture names the game and its gate instead of a bare word and a dark box."""

    def test_the_title_and_the_gate_say_what_they_are(self):
        import gen_title
        with tempfile.TemporaryDirectory() as tmp:
            gen_title.title_background(pathlib.Path(tmp))
            width, _, rows = read_png(pathlib.Path(tmp) / "UI/Title/tgs_bg.png")
        for text, top, scale, colour in [("THE DUNGEON", 581, 4, (255, 220, 80)),
                                         ("QEL", 290, 18, (255, 220, 80))]:
            left = width // 2 - (len(text) * 4 - 1) * scale // 2
            read = "".join(
                " " if ch == " " else ch for ch in read_text_in(rows, left, top, scale, len(text), colour))
            self.assertEqual(read.translate(SAME), text.translate(SAME))


class DigBannerTest(unittest.TestCase):
    def test_its_word_is_whole_inside_the_border_and_says_what_the_screen_is(self):
        import gen_lottery
        banner = gen_lottery.dig_banner()
        with tempfile.TemporaryDirectory() as tmp:
            path = pathlib.Path(tmp) / "b.png"
            banner.save(path)
            width, height, rows = read_png(path)
        self.assertEqual((width, height), (600, 80))
        self.assertEqual(read_text_in(rows, 30, 20, 8, 3, (60, 42, 20)), "DIG")
        self.assertLessEqual(20 + 5 * 8, height - 6, "the word ends above the border")
        self.assertEqual(read_text_in(rows, 170, 24, 3, 22, (255, 230, 170)).translate(SAME),
                         "SEND HERO TEAMS TO DIG".translate(SAME))


class FigureSheetTest(unittest.TestCase):
    def test_a_cell_holds_its_figure_without_a_box_round_it(self):
        import gen_entities
        sheets = gen_entities.draw_sheets([(1, 0, 0, 128, 64, 2, 2, 1)], 7, "M0000007", 7)
        sheet = sheets[1]

        def alpha(x, y):
            return sheet.buf[(y * sheet.w + x) * 4 + 3]

        for cell in range(2):
            x0 = cell * 64
            border = [alpha(x0 + i, 0) for i in range(64)] + [alpha(x0 + i, 63) for i in range(64)]
            border += [alpha(x0, j) for j in range(64)] + [alpha(x0 + 63, j) for j in range(64)]
            self.assertEqual(max(border), 0, f"cell {cell} is framed")
            self.assertEqual(alpha(x0 + 32, 32), 255, f"cell {cell} has its figure")


def read_text_in(rows, left, top, scale, count, colour):
    """read_text for glyphs of another colour than white."""
    recoloured = [[(255, 255, 255, 255) if px[:3] == colour else (0, 0, 0, 255) for px in row]
                  for row in rows[top:top + 5 * scale]]
    return read_text([[]] * top + recoloured, left, top, scale, count)


if __name__ == "__main__":
    unittest.main()
