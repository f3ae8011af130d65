"""Placeholder art of the shared buttons and bars: button faces (normal, held, disabled),
the click flash, the number badge and "new" mark, a back-arrow icon, a plain mask square, the
panels' tintable frame and the snack bar's strip, as one atlas "Atlas/UIButtons" with its
frame list. Drawn here from primitives."""
import math
import pathlib

from pngkit import CLEAR, WHITE, edge, write_atlas

WIDTH, HEIGHT = 256, 128

# (name, x, y, w, h, border [l, b, r, t] or None)
FRAMES = [
    ("btn_normal", 0, 0, 64, 64, [14, 14, 14, 14]),
    ("btn_pressed", 64, 0, 64, 64, [14, 14, 14, 14]),
    ("btn_disabled", 128, 0, 64, 64, [14, 14, 14, 14]),
    ("flash", 192, 0, 64, 64, [14, 14, 14, 14]),
    ("puzzle_btn", 0, 64, 64, 64, [14, 14, 14, 14]),
    ("badge", 64, 64, 32, 32, None),
    ("new", 96, 64, 48, 24, [8, 8, 8, 8]),
    ("icon_back", 144, 64, 48, 48, None),
    ("mask", 192, 64, 16, 16, None),
    ("snackbar", 208, 64, 48, 32, [10, 10, 10, 10]),
    ("question", 64, 96, 32, 32, None),
    ("window", 192, 96, 32, 32, [10, 10, 10, 10]),
]

FACES = {
    "btn_normal": ((40, 70, 140), (90, 150, 235), (70, 125, 215)),
    "btn_pressed": ((30, 50, 100), (60, 105, 170), (50, 90, 150)),
    "btn_disabled": ((70, 70, 70), (130, 130, 130), (115, 115, 115)),
    "puzzle_btn": ((120, 70, 20), (240, 170, 60), (220, 140, 40)),
}


def rounded_inside(x, y, w, h, r):
    cx = min(max(x, r), w - 1 - r)
    cy = min(max(y, r), h - 1 - r)
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def frame_pixel(name, index, x, y, w, h):
    if name in FACES:
        rim, top, bottom = FACES[name]
        if not rounded_inside(x, y, w, h, 12):
            return CLEAR
        if not rounded_inside(x - 3, y - 3, w - 6, h - 6, 9) or edge(x, y, w, h) < 3:
            return rim + (255,)
        return (top if y < h // 2 else bottom) + (255,)
    if name == "flash":
        return WHITE if rounded_inside(x, y, w, h, 12) else CLEAR
    if name == "badge":
        d = math.hypot(x - 15.5, y - 15.5)
        if d < 13:
            return (220, 40, 40, 255)
        return WHITE if d < 15.5 else CLEAR
    if name == "new":
        return (250, 200, 40, 255) if rounded_inside(x, y, w, h, 8) else CLEAR
    if name == "icon_back":
        # A left arrow: a triangle head and a bar.
        head = x >= 6 and abs(y - 23.5) <= (x - 6) * 0.9 and x < 24
        bar = 22 <= x < 42 and abs(y - 23.5) <= 5
        return WHITE if head or bar else CLEAR
    if name == "question":
        # An unknown face: a grey disc with a light mark of a hook and a dot.
        d = math.hypot(x - 15.5, y - 15.5)
        if d >= 15.5:
            return CLEAR
        hook = abs(math.hypot(x - 15.5, y - 11.5) - 5) < 1.6 and not (y > 11.5 and x < 15.5)
        stem = 14 <= x < 18 and 16 <= y < 21
        dot = 14 <= x < 18 and 23 <= y < 27
        return (235, 235, 240, 255) if hook or stem or dot else (90, 90, 110, 255)
    if name == "window":
        # The panels' frames: a white rounded box with a lighter rim, tinted per use.
        if not rounded_inside(x, y, w, h, 8):
            return CLEAR
        return WHITE if edge(x, y, w, h) < 2 else (200, 200, 200, 255)
    if name == "snackbar":
        return (40, 40, 48, 235) if rounded_inside(x, y, w, h, 10) else CLEAR
    return WHITE


def generate(content_dir: pathlib.Path, out_dir: pathlib.Path) -> None:
    write_atlas(out_dir, "Atlas/UIButtons", WIDTH, HEIGHT, FRAMES, frame_pixel)
