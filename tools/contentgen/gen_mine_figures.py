"""Placeholder art of the demon lord (5 by 2 cells) and his daughter (7 by 2 cells) under Maou/:
both laughing on the mine, and the daughter at work on the title's connecting page; each cell
a figure that bobs with the cell."""
import math
import pathlib

from pngkit import CLEAR, write_png

CELL = 80


def figure(columns, cells, robe, face, radius):
    def pixel(x, y):
        cell = (y // CELL) * columns + x // CELL
        cx, cy = x % CELL, y % CELL
        bob = int(4 * math.sin(cell / cells * 2 * math.pi))
        head = (cx - 40) ** 2 + (cy - 22 - bob) ** 2 < radius ** 2
        body = abs(cx - 40) < 8 + (cy - 30) // 3 and 30 + bob < cy < 76
        horn = abs(cx - 40) in range(radius - 4, radius + 2) and 4 + bob < cy < 14 + bob
        if head:
            return face
        if body or horn:
            return robe
        return CLEAR
    return pixel


def generate(content_dir: pathlib.Path, out_dir: pathlib.Path) -> None:
    write_png(out_dir / "Maou/maou_laugh.png", CELL * 5, CELL * 2,
              figure(5, 10, (90, 40, 120, 255), (230, 200, 170, 255), 14))
    write_png(out_dir / "Maou/mgirl_laugh.png", CELL * 7, CELL * 2,
              figure(7, 14, (220, 90, 150, 255), (250, 215, 190, 255), 11))
    write_png(out_dir / "Maou/mgirl_maintenance.png", CELL * 7, CELL * 2,
              figure(7, 14, (60, 130, 200, 255), (250, 215, 190, 255), 11))
