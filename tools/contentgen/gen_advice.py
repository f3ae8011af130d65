"""Placeholder art of the advice window: one atlas with the window frame, the page
cursor, the question button and the eleven faces (five of the demon lord in purple tones,
five of his daughter in pink tones, and both together), each face marked with its number
so a screenshot shows which one is up. Drawn from primitives, standard library only."""
import pathlib

from pngkit import CLEAR, WHITE, edge, text_on, write_atlas

FACE = 96
# (name, x, y, w, h, border)
FRAMES = [
    ("puz_window", 0, 0, 64, 64, [16, 16, 16, 16]),
    ("puz_window_cursor", 64, 0, 32, 32, None),
    ("puz_button", 96, 0, 64, 64, [14, 14, 14, 14]),
] + [("maou_face%d" % n, (n % 5) * FACE, 64 + (n // 5) * FACE, FACE, FACE, None) for n in range(11)]

WIDTH, HEIGHT = 5 * FACE, 64 + 3 * FACE


def face_pixel(n, x, y):
    cx, cy = x - FACE / 2 + 0.5, y - FACE / 2 + 0.5
    if cx * cx + cy * cy > (FACE / 2 - 4) ** 2:
        return CLEAR
    if n < 5:
        base = (110 + n * 20, 60, 160)
    elif n < 10:
        base = (230, 120 + (n - 5) * 20, 180)
    else:
        base = (110, 60, 160) if x < FACE // 2 else (230, 140, 180)
    if text_on(str(n), x, y, 36 if n < 10 else 28, 52, 5):
        return WHITE
    # two eyes
    for ex in (32, 64):
        if (x - ex) ** 2 + (y - 36) ** 2 < 36:
            return (20, 20, 30, 255)
    return base + (255,)


def frame_pixel(name, index, x, y, w, h):
    if name == "puz_window":
        return (240, 220, 150, 255) if edge(x, y, w, h) < 4 else (20, 16, 40, 220)
    if name == "puz_window_cursor":
        # a downward triangle
        return (250, 230, 120, 255) if y >= 8 and abs(x - 15.5) <= (y - 8) * 0.7 and y < 26 else CLEAR
    if name == "puz_button":
        return (250, 250, 250, 255) if edge(x, y, w, h) < 3 else (150, 60, 60, 255)
    return face_pixel(int(name[len("maou_face"):]), x, y)


def generate(content_dir: pathlib.Path, out_dir: pathlib.Path) -> None:
    write_atlas(out_dir, "Atlas/AdviceWindow", WIDTH, HEIGHT, FRAMES, frame_pixel)
