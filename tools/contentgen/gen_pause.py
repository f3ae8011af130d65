"""Placeholder art of the battle's pause screen, one atlas "Atlas/PuzzlePause": the blinking
title plate "pause_title" with the word PAUSE in block letters, the panel's frame
"pause_window", a skill row's plate "pause_row" and the detail card "pause_card" (both sliced
and white, so the level colours tint them), the level block "pause_block", and the nine passive-effect icons "skill_icon_01" to "skill_icon_09" (a coloured disc
with the effect's number) that the rows and the card show. Flat shapes drawn here."""
import pathlib

from pngkit import FONT, colour, edge, grid, text_on, write_atlas

WIDTH, HEIGHT = 256, 256

# The two letters of PAUSE the shared block font lacks, in its 3 x 5 form.
GLYPHS = dict(FONT, P=["##.", "#.#", "##.", "#..", "#.."], U=["#.#", "#.#", "#.#", "#.#", "###"])
TITLE = "PAUSE"


def inked(text, x, y, ox, oy, scale):
    return text_on(text, x, y, ox, oy, scale, GLYPHS)


def frame_pixel(name, index, x, y, w, h):
    if name == "pause_title":
        scale = 8
        ox = (w - (len(TITLE) * 4 - 1) * scale) // 2
        if inked(TITLE, x, y, ox, (h - 5 * scale) // 2, scale):
            return (40, 24, 8, 255)
        return (150, 110, 40, 255) if edge(x, y, w, h) < 4 else (230, 190, 90, 255)
    if name == "pause_window":
        return (200, 200, 220, 255) if edge(x, y, w, h) < 3 else (24, 24, 40, 230)
    if name.startswith("skill_icon_"):
        number = int(name[-2:])
        r = w / 2
        if (x - r + 0.5) ** 2 + (y - r + 0.5) ** 2 > r * r:
            return (0, 0, 0, 0)
        if inked(str(number), x, y, (w - 3 * 4) // 2, (h - 5 * 4) // 2, 4):
            return (255, 255, 255, 255)
        return colour(number * 3)
    if name == "pause_block":
        return (255, 255, 255, 255) if edge(x, y, w, h) >= 4 else (200, 200, 200, 255)
    # Row and card: white plates with a grey rim, tinted by the level colour.
    return (180, 180, 180, 255) if edge(x, y, w, h) < 2 else (255, 255, 255, 255)


def generate(content_dir: pathlib.Path, out_dir: pathlib.Path) -> None:
    frames = [("pause_title", 0, 0, 200, 64),
              ("pause_window", 0, 64, 48, 48, [8, 8, 8, 8]),
              ("pause_row", 48, 64, 32, 32, [4, 4, 4, 4]),
              ("pause_card", 80, 64, 32, 32, [4, 4, 4, 4]),
              ("pause_block", 112, 64, 40, 40)]
    frames += grid([f"skill_icon_{i:02d}" for i in range(1, 10)], 32, 32, 8, top=112)
    write_atlas(out_dir, "Atlas/PuzzlePause", WIDTH, HEIGHT, frames, frame_pixel)
