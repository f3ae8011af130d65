"""Placeholder art of the title scene: the two splash pictures and the title background
under UI/Title/, and the loading sheet of the walking demon lord (5 by 2 cells, Maou/)."""
import math
import pathlib

from pngkit import CLEAR, Canvas, text_on, write_png

SPLASH_W, SPLASH_H = 480, 240
CELL = 64


def splash_pixel(number):
    tint = (60, 120, 200) if number == 1 else (200, 120, 60)

    def pixel(x, y):
        if text_on(str(number), x, y, SPLASH_W // 2 - 24, SPLASH_H // 2 - 40, 16):
            return (255, 255, 255, 255)
        if min(x, y, SPLASH_W - 1 - x, SPLASH_H - 1 - y) < 6:
            return (255, 255, 255, 255)
        return tint + (255,)
    return pixel


def title_background(out_dir):
    w, h = 720, 1240
    canvas = Canvas(w, h, (30, 20, 50, 255))
    # A dark sky fading to a red band where the dungeon's mouth opens.
    for y in range(0, h, 8):
        shade = int(40 + 120 * (y / h) ** 2)
        canvas.rect(0, y, w, 8, (shade, 30, 60 + shade // 3, 255))
    # The dungeon's mouth opens between the title and the touch-to-start bar, clear of the
    # bar, the takeover button and the maker's line below it.
    canvas.rect(160, 560, 400, 240, (20, 10, 20, 255))
    canvas.text_centered(w // 2, 300, "TITLE", 14, (255, 220, 80, 255))
    canvas.save(out_dir / "UI/Title/tgs_bg.png")


def maou_cell(x, y):
    cell = (y // CELL) * 5 + x // CELL
    cx, cy = x % CELL, y % CELL
    swing = int(6 * math.sin(cell / 10 * 2 * math.pi))
    body = (cx - 32) ** 2 + (cy - 28) ** 2 < 18 ** 2
    leg = (abs(cx - (26 + swing)) < 4 or abs(cx - (38 - swing)) < 4) and 44 < cy < 60
    if body or leg:
        return (90, 40, 120, 255)
    return CLEAR


def generate(content_dir: pathlib.Path, out_dir: pathlib.Path) -> None:
    for n in (1, 2):
        write_png(out_dir / f"UI/Title/splash_0{n}.png", SPLASH_W, SPLASH_H, splash_pixel(n))
    title_background(out_dir)
    write_png(out_dir / "Maou/puz_maou_01_wait.png", CELL * 5, CELL * 2, maou_cell)
