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
    # bar, the takeover button and the maker's line below it: a stone gate with its dark
    # way in and its name over it, so it reads as a place and not a hole in the picture.
    x0, y0, gw, gh = 160, 560, 400, 240
    stone, joint = (120, 110, 130, 255), (80, 70, 90, 255)
    canvas.rect(x0, y0, gw, gh, stone)
    for row, y in enumerate(range(y0, y0 + gh, 24)):  # courses of blocks
        canvas.rect(x0, y, gw, 2, joint)
        for x in range(x0 + (row % 2) * 24, x0 + gw, 48):
            canvas.rect(x, y, 2, 24, joint)
    # the arch: a dark opening, round at the top
    ax, aw, top = x0 + 110, 180, y0 + 70
    r = aw // 2
    for y in range(top, y0 + gh):
        dy = max(0, top + r - y)
        half = int(math.sqrt(max(0, r * r - dy * dy)))
        canvas.rect(ax + r - half, y, 2 * half, 1, (20, 10, 25, 255))
    for tx in (ax - 30, ax + aw + 22):  # torches beside it
        canvas.rect(tx, top + 40, 8, 30, (90, 60, 30, 255))
        canvas.disc(tx + 4, top + 34, 7, (255, 170, 40, 255))
    canvas.rect(x0 + 60, y0 + 14, gw - 120, 34, (60, 50, 70, 255))
    canvas.text_centered(w // 2, y0 + 21, "THE DUNGEON", 4, (255, 220, 80, 255))
    # The game's name where a logo would stand, with what the game is under it.
    canvas.text_centered(w // 2, 290, "QEL", 18, (255, 220, 80, 255))
    canvas.text_centered(w // 2, 400, "GUARD THE DEMON LORD'S MINE", 4, (255, 235, 160, 255))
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
