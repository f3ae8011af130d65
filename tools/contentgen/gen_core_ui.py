"""Placeholder art for the fade and the pickaxes: the fade atlas (eight walking frames of the
demon lord, the now-loading and connecting labels), the circle wipe as a 4 by 4 sheet (a hole
that closes frame by frame, the last frame fully covered) and the pickaxe atlas. Drawn here
from primitives; the item atlases are gen_item_atlas's."""
import math
import pathlib

from pngkit import CLEAR, grid, write_atlas, write_png


def fade_draw(name, index, x, y, w, h):
    if name.startswith("maou_move_"):
        step = int(name[-2:]) - 1
        # A round dark figure with horns whose legs swing with the step.
        body = (x - 48) ** 2 + (y - 44) ** 2 < 26 ** 2
        horn = (abs(x - 30) < 4 or abs(x - 66) < 4) and 8 < y < 24
        swing = int(10 * math.sin(step / 8 * 2 * math.pi))
        leg = (abs(x - (38 + swing)) < 5 or abs(x - (58 - swing)) < 5) and 66 < y < 90
        eye = (abs(x - 40) < 3 or abs(x - 56) < 3) and abs(y - 40) < 3
        if eye:
            return (255, 220, 60, 255)
        if body or horn or leg:
            return (90, 40, 120, 255)
        return CLEAR
    # The labels: a bar with a row of dots, white for loading, green for connecting.
    colour = (240, 240, 240) if name == "now_loading" else (120, 230, 140)
    if 8 <= y < h - 8 and (x // 12) % 2 == 0:
        return colour + (255,)
    return CLEAR


def wipe_pixel(x, y):
    cell = (y // 128) * 4 + x // 128
    cx, cy = x % 128 - 63.5, y % 128 - 63.5
    radius = 92 * (1 - cell / 15)
    return (0, 0, 0, 0) if math.hypot(cx, cy) < radius else (0, 0, 0, 255)


def pick_draw(name, index, x, y, w, h):
    level = int(name[-2:])
    hue = (60 + level * 18) % 256
    head = abs(y - h * 0.3) < h * 0.12 and w * 0.15 < x < w * 0.85
    handle = abs(x - w / 2) < w * 0.08 and h * 0.3 < y < h * 0.9
    if head:
        return (200, hue, 255 - hue, 255)
    if handle:
        return (150, 100, 50, 255)
    return CLEAR


def generate(content_dir: pathlib.Path, out_dir: pathlib.Path) -> None:
    walk = [f"maou_move_{i:02d}" for i in range(1, 9)]
    fade_frames = grid(walk, 96, 96, 4) + [("now_loading", 0, 192, 200, 32), ("connecting", 200, 192, 200, 32)]
    write_atlas(out_dir, "UI/Common/FadeAtlas", 400, 224, fade_frames, fade_draw)
    write_png(out_dir / "UI/Etc/fade_out.png", 512, 512, wipe_pixel)

    picks = [f"pickel_{i:02d}" for i in range(11)] + [f"PickelSmall_{i:02d}" for i in range(11)]
    pick_frames = grid(picks[:11], 64, 64, 11) + grid(picks[11:], 32, 32, 11, top=64)
    write_atlas(out_dir, "UI/Puzzle/PickelAtlas", 704, 96, pick_frames, pick_draw)
