"""Placeholder art for the debug menu (debug builds only): plain frames for its buttons,
input fields, backdrop and result box, drawn here from primitives."""
import pathlib

from pngkit import edge, write_atlas

# Frames in a 128 by 64 atlas: (name, x, y, w, h, border [l, b, r, t])
FRAMES = [
    ("button", 0, 0, 32, 32, [8, 8, 8, 8]),
    ("field", 32, 0, 32, 32, [8, 8, 8, 8]),
    ("panel", 64, 0, 32, 32, [8, 8, 8, 8]),
    ("frame", 96, 0, 32, 32, [8, 8, 8, 8]),
]
# (border, fill) of each frame.
COLOURS = {"button": ((40, 40, 40, 255), (200, 120, 40, 255)),
           "field": ((150, 150, 170, 255), (50, 54, 72, 255)),
           "panel": ((20, 20, 30, 255), (30, 34, 48, 235)),
           "frame": ((150, 150, 170, 255), (12, 12, 20, 255))}


def frame_pixel(name, index, x, y, w, h):
    border, fill = COLOURS[name]
    return border if edge(x, y, w, h) < 3 else fill


def generate(content_dir: pathlib.Path, out_dir: pathlib.Path) -> None:
    write_atlas(out_dir, "Atlas/DebugMenu", 128, 64, FRAMES, frame_pixel)
