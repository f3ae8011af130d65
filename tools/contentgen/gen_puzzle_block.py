"""Placeholder art of the puzzle board's blocks: the nine block looks, each a flat colour of
its own with a darker rim and its letter in the lower left corner (levels 1 to 5, then Clay,
Ojama, Hard and Roulette), as one atlas "Atlas/PuzzleBlock". The centre of every block is
its plain colour, so a screenshot reads cell by cell."""
import pathlib

from pngkit import edge, grid, text_on, write_atlas

CELL = 100
# Sprite name, colour, letter; the colours are what board captures compare against.
BLOCKS = [
    ("BlockGreen", (40, 170, 60), "1"),
    ("BlockBlue", (30, 70, 210), "2"),
    ("BlockRed", (210, 40, 40), "3"),
    ("BlockSkyBlue", (90, 200, 240), "4"),
    ("BlockPurple", (150, 60, 200), "5"),
    ("BlockSoil", (140, 95, 45), "C"),
    ("BlockOjyama", (128, 128, 128), "O"),
    ("BlockHard", (60, 60, 70), "H"),
    ("BlockRoulette", (240, 200, 30), "R"),
]
COLOURS = {name: rgb for name, rgb, _ in BLOCKS}
LETTERS = {name: letter for name, _, letter in BLOCKS}


def block_pixel(name, index, x, y, w, h):
    rgb = COLOURS[name]
    if edge(x, y, w, h) < 4:
        rgb = tuple(c * 2 // 3 for c in rgb)
    elif text_on(LETTERS[name], x, y, 8, h - 30, 4):
        rgb = (250, 250, 250)
    return rgb + (255,)


def generate(content_dir: pathlib.Path, out_dir: pathlib.Path) -> None:
    frames = grid([name for name, _, _ in BLOCKS], CELL, CELL, 3)
    write_atlas(out_dir, "Atlas/PuzzleBlock", 3 * CELL, 3 * CELL, frames, block_pixel)
