"""Placeholder art of the puzzle board's effects and marks, as one atlas
"Atlas/PuzzleEffect": the nutrient, target and roulette marks, the two twinkling stars, the
change beam with its mask and the union ghost's mask; and the block barrier's sheet
"Puzzle/BlockBarrier", 20 cells of 100 pixels in 5 columns and 4 rows, each cell a ring
turned a step further with its number, so a capture tells the cells apart."""
import json
import math
import pathlib

from pngkit import CLEAR, edge, grid, text_on, write_atlas, write_png

CELL = 100
MARKS = [
    "puz_block_nutrient",
    "puz_block_target",
    "puz_block_target_b",
    "puz_block_roulette_effect",
    "Twinkle1",
    "Twinkle2",
    "beam",
    "blockMask",
    "unionMask",
]
# Mark colours; the nutrient mark's solid centre is what a capture over its block reads.
NUTRIENT = (120, 255, 120)
TARGET = (255, 60, 40)
TARGET_B = (255, 150, 30)
ROULETTE = (255, 240, 120)


def star(x, y, w, h, rgb):
    cx, cy = x - w / 2 + 0.5, y - h / 2 + 0.5
    r = max(abs(cx), abs(cy))
    if abs(cx) * abs(cy) < 40 and r < w / 2 - 4:
        return rgb + (255,)
    return CLEAR


def ring(x, y, w, h, rgb, inner, outer):
    d = math.hypot(x - w / 2 + 0.5, y - h / 2 + 0.5)
    return rgb + (255,) if inner <= d <= outer else CLEAR


def mark_pixel(name, index, x, y, w, h):
    if name == "puz_block_nutrient":
        d = math.hypot(x - w / 2 + 0.5, y - h / 2 + 0.5)
        return NUTRIENT + (255,) if d < 44 else CLEAR
    if name == "puz_block_target":
        return ring(x, y, w, h, TARGET, 34, 46)
    if name == "puz_block_target_b":
        if abs(x - w // 2) < 5 or abs(y - h // 2) < 5:
            return TARGET_B + (255,)
        return ring(x, y, w, h, TARGET_B, 36, 46)
    if name == "puz_block_roulette_effect":
        return ROULETTE + (255,) if edge(x, y, w, h) < 8 else CLEAR
    if name == "Twinkle1":
        return star(x, y, w, h, (255, 255, 255))
    if name == "Twinkle2":
        return star(x, y, w, h, (255, 250, 170))
    if name == "beam":
        return (200, 230, 255, 255) if abs(x - w // 2) < 30 else CLEAR
    if name == "blockMask":
        return (255, 255, 255, 255) if (x // 20 + y // 20) % 2 == 0 else CLEAR
    return (255, 255, 255, 255)  # unionMask


def barrier_pixel(x, y):
    col, row = x // CELL, y // CELL
    n = row * 5 + col
    lx, ly = x % CELL, y % CELL
    if text_on(str(n), lx, ly, 8, 8, 3):
        return (255, 255, 255, 255)
    dx, dy = lx - CELL / 2 + 0.5, ly - CELL / 2 + 0.5
    d = math.hypot(dx, dy)
    if not 38 <= d <= 46:
        return CLEAR
    # A gap in the ring that turns by 18 degrees a cell.
    angle = (math.degrees(math.atan2(dy, dx)) - 18 * n) % 360
    return CLEAR if angle < 40 else (90, 220, 255, 200)


def generate(content_dir: pathlib.Path, out_dir: pathlib.Path) -> None:
    frames = grid(MARKS, CELL, CELL, 3)
    write_atlas(out_dir, "Atlas/PuzzleEffect", 3 * CELL, 3 * CELL, frames, mark_pixel)
    write_png(pathlib.Path(out_dir) / "Puzzle/BlockBarrier.png", 5 * CELL, 4 * CELL, barrier_pixel)
    write_delete_clip(out_dir)


def write_delete_clip(out_dir: pathlib.Path) -> None:
    """The level-5 delete animation: the monster's picture swells in, holds and fades, one
    second in all."""
    clip = {"name": "BlockDeleteAnim", "length": 1.0, "loop": False, "tracks": [
        {"path": "", "property": "scale", "keys": [[0, 0.5, 0.5], [0.3, 1.2, 1.2], [1.0, 1.3, 1.3]]},
        {"path": "Picture", "property": "alpha", "keys": [[0, 0], [0.3, 1], [0.7, 1], [1.0, 0]]},
    ]}
    anim = pathlib.Path(out_dir) / "Anim"
    anim.mkdir(parents=True, exist_ok=True)
    (anim / "BlockDeleteClips.json").write_text(json.dumps({"clips": [clip]}, indent=1))
