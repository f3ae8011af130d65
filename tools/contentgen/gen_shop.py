"""Placeholder art of the home shop, one atlas "Atlas/Shop": the reward-up and dig-completion
item icons "shop_icon08" and "shop_icon09", the sale and time-limit badges "shop_sale" and
"shop_limit" (the limit badge darker on its right, so a half turn shows), and the white,
sliced plate "shop_plate" of the rows and dialogs, tinted by its colour. The coin icons come
from the item atlas and the pick-axes from the pick atlas. Flat shapes drawn here."""
import pathlib

from pngkit import edge, write_atlas

WIDTH, HEIGHT = 128, 128


def frame_pixel(name, index, x, y, w, h):
    if name == "shop_plate":
        return (180, 180, 180, 255) if edge(x, y, w, h) < 3 else (255, 255, 255, 255)
    if name == "shop_sale":
        return (120, 10, 50, 255) if edge(x, y, w, h) < 2 else (255, 35, 135, 255)
    if name == "shop_limit":
        if edge(x, y, w, h) < 2:
            return (10, 80, 80, 255)
        return (20, 140, 140, 255) if x > w * 0.75 else (30, 200, 200, 255)
    r = w / 2
    d = (x - r + 0.5) ** 2 + (y - r + 0.5) ** 2
    if d > r * r:
        return (0, 0, 0, 0)
    if name == "shop_icon08":  # reward up: a gold disc with an upward bar
        if abs(x - r) < 4 and y < h * 0.75:
            return (255, 255, 255, 255)
        return (230, 180, 40, 255)
    # dig completion: a blue disc with a clock hand
    if abs(x - r) < 3 and y < r or abs(y - r) < 3 and x > r:
        return (255, 255, 255, 255)
    return (60, 110, 220, 255)


def generate(content_dir: pathlib.Path, out_dir: pathlib.Path) -> None:
    frames = [("shop_icon08", 0, 0, 64, 64),
              ("shop_icon09", 64, 0, 64, 64),
              ("shop_sale", 0, 64, 48, 24),
              ("shop_limit", 48, 64, 48, 24),
              ("shop_plate", 0, 88, 24, 24, [6, 6, 6, 6])]
    write_atlas(out_dir, "Atlas/Shop", WIDTH, HEIGHT, frames, frame_pixel)
