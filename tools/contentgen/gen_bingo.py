"""Placeholder pictures of the bingo scene (UI/Bingo/<name>.png): the scene's background, a
violet night with a faint lattice, and the card area, a framed dark board with a faint grid
where the card view lays its squares. Drawn from primitives, standard library only."""
import pathlib

from pngkit import write_png

BG_W, BG_H = 180, 320
AREA_W, AREA_H = 330, 380


def background(x, y):
    t = y / BG_H
    r, g, b = int(42 + 20 * t), int(30 + 8 * t), int(70 + 30 * (1 - t))
    if (x + y) % 24 == 0 or (x - y) % 24 == 0:
        r, g, b = r + 10, g + 8, b + 16
    return (r, g, b, 255)


def card_area(x, y):
    edge = min(x, y, AREA_W - 1 - x, AREA_H - 1 - y)
    if edge < 3:
        return (210, 180, 90, 255)
    if edge < 6:
        return (90, 70, 40, 255)
    if (x - 15) % 75 == 0 or (y - 15) % 88 == 0:
        return (50, 44, 80, 255)
    return (28, 24, 48, 235)


def generate(content_dir: pathlib.Path, out_dir: pathlib.Path) -> None:
    folder = out_dir / "UI" / "Bingo"
    write_png(folder / "bingo_bg.png", BG_W, BG_H, background)
    write_png(folder / "bingo_card_area.png", AREA_W, AREA_H, card_area)
