"""Placeholder pictures of the tutorial picture panel (UI/Tutorial/<name>.png): one card per
page, tinted by lesson, with the page's place in its lesson drawn as a row of squares so a
screenshot shows which page is up. Drawn from primitives, standard library only."""
import pathlib

from pngkit import WHITE, write_png

W, H = 72, 100

# lesson tint -> its pages in order
LESSONS = [
    ((70, 110, 190), ["tutorial_main_001", "tutorial_main_002", "tutorial_main_003",
                      "tutorial_main_004", "tutorial_main_005"]),
    ((60, 150, 120), ["tutorial_main_007", "tutorial_main_008", "tutorial_main_009",
                      "tutorial_main_010"]),
    ((170, 110, 60), ["tutorial_sub_001", "tutorial_sub_002"]),
    ((150, 80, 150), ["tutorial_sub_003"]),
    ((190, 80, 90), ["tutorial_sub_004", "tutorial_sub_005"]),
    ((90, 90, 160), ["tutorial_sub_006"]),
    ((110, 140, 70), ["tutorial_sub_007"]),
    ((70, 140, 160), ["tutorial_sub_008", "tutorial_sub_009"]),
    ((160, 140, 60), ["tutorial_sub_010"]),
    ((200, 90, 140), ["tutorial_sub_011", "tutorial_sub_012", "tutorial_sub_013",
                      "tutorial_sub_013_2"]),
    ((80, 160, 90), ["tutorial_sub_014", "tutorial_sub_015"]),
    ((120, 100, 80), ["tutorial_sub_016"]),
    ((210, 170, 60), ["tutorial_complete"]),
    # the pictures the local server's help entries name
    ((60, 120, 200), ["help_block_001", "help_block_002", "help_block_003", "help_block_004"]),
    ((200, 60, 60), ["help_movie_001", "help_movie_002"]),
]


def card(tint, page, pages):
    r, g, b = tint

    def pixel(x, y):
        if x < 2 or y < 2 or x >= W - 2 or y >= H - 2:
            return (240, 240, 240, 255)
        # page marks: squares along the bottom, the current one filled
        for i in range(pages):
            sx = W // 2 - pages * 6 + i * 12 + 1
            if sx <= x < sx + 9 and H - 16 <= y < H - 7:
                edge = x in (sx, sx + 8) or y in (H - 16, H - 8)
                return WHITE if i == page or edge else (r, g, b, 255)
        shade = 0.75 + 0.25 * (1 - y / H)
        return (int(r * shade), int(g * shade), int(b * shade), 255)

    return pixel


def generate(content_dir: pathlib.Path, out_dir: pathlib.Path) -> None:
    folder = out_dir / "UI" / "Tutorial"
    for tint, names in LESSONS:
        for page, name in enumerate(names):
            write_png(folder / (name + ".png"), W, H, card(tint, page, len(names)))
