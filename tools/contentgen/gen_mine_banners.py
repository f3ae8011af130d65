"""The home's banner pictures: one bundle per picture, named like its file ("banner_shop",
"banner_gacha", "banner_dungeon"), which the local server's sample home data lists with the
transition ids that lead to the shop, the lottery and the stage selection. Flat colour
panels with a border and a short word, drawn here."""
import pathlib

from pngkit import edge, text_on, write_png

WIDTH, HEIGHT = 480, 120
# name: (fill, word)
BANNERS = {
    "banner_shop": ((40, 140, 220), "01"),
    "banner_gacha": ((220, 90, 160), "02"),
    "banner_dungeon": ((60, 170, 90), "03"),
}


def write_banner(path: pathlib.Path, width: int, height: int, fill, word: str) -> None:
    """A flat panel of fill with a darker border and word at its top left."""
    path.parent.mkdir(parents=True, exist_ok=True)
    dark = tuple(c // 2 for c in fill)

    def pixel(x, y):
        if edge(x, y, width, height) < 6 or text_on(word, x, y, 40, 40, 8):
            return dark + (255,)
        return fill + (255,)

    write_png(path, width, height, pixel, level=6)


def generate(content_dir: pathlib.Path, out_dir: pathlib.Path) -> None:
    for name, (fill, word) in BANNERS.items():
        write_banner(pathlib.Path(out_dir) / "BundleSource" / name / (name + ".png"), WIDTH, HEIGHT,
                     fill, word)
