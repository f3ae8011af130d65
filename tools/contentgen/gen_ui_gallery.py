"""Placeholder art for the widget gallery and the UI toolkit's tests: an atlas of simple
shapes (a bordered button, a sliced frame, a check mark, a bar, a dot, a star) with its
frame list, and a numbered sprite sheet of 4 by 2 cells. Drawn here from primitives."""
import json
import math
import pathlib

from pngkit import CLEAR, WHITE, edge, text_on, write_atlas, write_png

# Frames in a 256 by 128 atlas: (name, x, y, w, h, border [l, b, r, t])
FRAMES = [
    ("button", 0, 0, 64, 64, [12, 12, 12, 12]),
    ("frame", 64, 0, 64, 64, [16, 16, 16, 16]),
    ("check", 128, 0, 32, 32, None),
    ("box", 160, 0, 32, 32, [6, 6, 6, 6]),
    ("bar", 192, 0, 64, 16, [4, 4, 4, 4]),
    ("dot", 192, 16, 16, 16, None),
    ("star", 0, 64, 64, 64, None),
    ("white", 208, 16, 16, 16, None),
]


def frame_pixel(name, index, x, y, w, h):
    inset = edge(x, y, w, h)
    if name == "button":
        if inset < 3:
            return (30, 60, 120, 255)
        return (70, 130, 220, 255) if y < h // 2 else (50, 100, 190, 255)
    if name == "frame":
        if inset < 4:
            return (230, 200, 90, 255)
        return (40, 40, 60, 230)
    if name == "check":
        # A thick tick: two strokes.
        on = (abs((y - 18) - (x - 8)) <= 2 and 6 <= x <= 14) or (abs((y - 22) + (x - 14) * 0.8) <= 2.5 and 13 <= x <= 28)
        return (60, 220, 90, 255) if on else CLEAR
    if name == "box":
        return (220, 220, 220, 255) if inset < 3 else (60, 60, 70, 255)
    if name == "bar":
        return (250, 250, 250, 255)
    if name == "dot":
        d = (x - 7.5) ** 2 + (y - 7.5) ** 2
        return (255, 255, 255, 255 if d < 40 else 0)
    if name == "star":
        cx, cy = x - 31.5, y - 31.5
        r = math.hypot(cx, cy)
        a = math.atan2(cy, cx)
        limit = 18 + 12 * abs(math.cos(2.5 * a))
        return (255, 210, 60, 255) if r < limit else CLEAR
    return WHITE


SHEET_COLOURS = [(230, 80, 80), (230, 160, 60), (220, 220, 70), (90, 200, 90),
                 (70, 190, 220), (80, 110, 230), (160, 90, 220), (220, 90, 170)]


def sheet_pixel(x, y):
    cell = (y // 64) * 4 + x // 64
    cx, cy = x % 64, y % 64
    r, g, b = SHEET_COLOURS[cell]
    if text_on(str(cell), cx, cy, 20, 12, 8):
        return WHITE
    return (r, g, b, 255)


def generate(content_dir: pathlib.Path, out_dir: pathlib.Path) -> None:
    write_atlas(out_dir, "Atlas/Gallery", 256, 128, FRAMES, frame_pixel)
    write_png(out_dir / "Texture" / "GallerySheet.png", 256, 128, sheet_pixel)
    clips = {"clips": [{"name": "Pulse", "length": 1.0, "loop": True,
                        "tracks": [{"path": "", "property": "scale", "keys": [[0, 1, 1], [0.5, 1.3, 1.3], [1.0, 1, 1]]}],
                        "events": [{"time": 0.5, "method": "Peak"}]}]}
    anim_dir = out_dir / "Anim"
    anim_dir.mkdir(parents=True, exist_ok=True)
    (anim_dir / "GalleryClips.json").write_text(json.dumps(clips, indent=1))
