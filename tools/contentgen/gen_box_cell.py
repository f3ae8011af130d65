"""Placeholder art of the box cells: the backgrounds by block level and rarity, the marks a
screen switches on and off, the attribute icons, stars and evolution pips, as one atlas
"Atlas/BoxCell" with its frame list. Flat shapes drawn here."""
import json
import pathlib

from gen_ui_buttons import write_png

WIDTH, HEIGHT = 256, 256

# Backgrounds, 64 x 64, four to a row.
BACKGROUNDS = {
    "BlockWhite": (255, 255, 255),
    "Block": (96, 96, 96),
    "name_Square_green": (70, 180, 80),
    "name_Square_blue": (60, 110, 220),
    "name_Square_red": (210, 60, 60),
    "name_Square_lightblue": (90, 200, 230),
    "name_Square_purple": (150, 80, 200),
    "rarity_panel01": (170, 170, 170),
    "rarity_panel02": (200, 160, 90),
    "rarity_panel03": (225, 225, 235),
    "rarity_panel04": (250, 210, 60),
}

# Marks and icons, 24 x 24, ten to a row below the backgrounds.
ICONS = {
    "attribute_01": (230, 120, 40, 255),
    "attribute_02": (200, 200, 200, 255),
    "attribute_03": (140, 90, 230, 255),
    "favorite": (240, 80, 120, 255),
    "equip": (60, 200, 120, 255),
    "check": (250, 230, 60, 255),
    "frame": (250, 230, 60, 160),
    "over": (220, 40, 40, 160),
    "limit": (40, 40, 40, 160),
    "whitemask": (255, 255, 255, 140),
    "convert": (60, 160, 240, 255),
    "plus_frame": (240, 150, 40, 255),
    "dig_skill": (255, 255, 255, 255),
    "key_hero": (250, 200, 40, 255),
    "recipe_frame": (80, 220, 250, 200),
    "evolvable": (255, 255, 120, 255),
    "evo_on": (255, 220, 60, 255),
    "evo_off": (90, 90, 90, 255),
    "star": (255, 210, 40, 255),
}


def frames():
    out = {}
    for i, name in enumerate(BACKGROUNDS):
        out[name] = (i % 4 * 64, i // 4 * 64, 64, 64)
    for i, name in enumerate(ICONS):
        out[name] = (i % 10 * 24, 192 + i // 10 * 24, 24, 24)
    return out


def generate(content_dir: pathlib.Path, out_dir: pathlib.Path) -> None:
    layout = frames()

    def pixel(x, y):
        for name, (fx, fy, fw, fh) in layout.items():
            if fx <= x < fx + fw and fy <= y < fy + fh:
                if name in BACKGROUNDS:
                    edge = min(x - fx, y - fy, fx + fw - 1 - x, fy + fh - 1 - y) < 3
                    rgb = tuple(c // 2 for c in BACKGROUNDS[name]) if edge else BACKGROUNDS[name]
                    return rgb + (255,)
                return ICONS[name]
        return (0, 0, 0, 0)

    atlas_dir = out_dir / "Atlas"
    write_png(atlas_dir / "BoxCell.png", WIDTH, HEIGHT, pixel)
    entries = [{"name": n, "x": x, "y": y, "w": w, "h": h} for n, (x, y, w, h) in layout.items()]
    (atlas_dir / "BoxCell.json").write_text(
        json.dumps({"texture": "Atlas/BoxCell.png", "frames": entries}, indent=1))
