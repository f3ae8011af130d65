"""Placeholder art of the dig scene, one atlas "Atlas/Dig": the slot's three plates
"slot_left", "slot_center" and "slot_right" (white with a darker rim and sliced, so the
slot's state colours tint them), the dialog window "dig_window", the slot button "dig_button"
(white, sliced, tinted by its enabled colour), the gold mark "dig_gold" of a slot that can be
rented, and the mine's strata "dig_strata" behind the page. Flat shapes drawn here."""
import pathlib

from pngkit import edge, write_atlas

WIDTH, HEIGHT = 128, 128


def frame_pixel(name, index, x, y, w, h):
    if name.startswith("slot_"):
        return (170, 170, 170, 255) if edge(x, y, w, h) < 3 else (255, 255, 255, 255)
    if name == "dig_window":
        return (220, 200, 160, 255) if edge(x, y, w, h) < 4 else (40, 32, 24, 240)
    if name == "dig_button":
        return (200, 200, 200, 255) if edge(x, y, w, h) < 3 else (255, 255, 255, 255)
    if name == "dig_gold":
        r = w / 2
        d = (x - r + 0.5) ** 2 + (y - r + 0.5) ** 2
        if d > r * r:
            return (0, 0, 0, 0)
        return (180, 130, 20, 255) if d > (r - 3) ** 2 else (250, 210, 60, 255)
    # Strata: bands of earth, darker every fourth row of pixels.
    return (70, 54, 38, 255) if (y // 4) % 2 else (58, 44, 30, 255)


def generate(content_dir: pathlib.Path, out_dir: pathlib.Path) -> None:
    frames = [("slot_left", 0, 0, 24, 24, [6, 6, 6, 6]),
              ("slot_center", 24, 0, 24, 24, [6, 6, 6, 6]),
              ("slot_right", 48, 0, 24, 24, [6, 6, 6, 6]),
              ("dig_button", 72, 0, 24, 24, [6, 6, 6, 6]),
              ("dig_window", 0, 24, 32, 32, [8, 8, 8, 8]),
              ("dig_gold", 32, 24, 32, 32),
              ("dig_strata", 64, 24, 32, 32)]
    write_atlas(out_dir, "Atlas/Dig", WIDTH, HEIGHT, frames, frame_pixel)
