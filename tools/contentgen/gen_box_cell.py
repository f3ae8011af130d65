"""Placeholder art of the box cells: the backgrounds by block level and rarity, the marks a
screen switches on and off, the attribute icons, stars and evolution pips, as one atlas
"Atlas/BoxCell" with its frame list. Flat shapes drawn here."""
import pathlib

from pngkit import edge, grid, write_atlas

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


def frame_pixel(name, index, x, y, w, h):
    if name in BACKGROUNDS:
        rgb = BACKGROUNDS[name]
        if edge(x, y, w, h) < 3:
            rgb = tuple(c // 2 for c in rgb)
        return rgb + (255,)
    return ICONS[name]


def generate(content_dir: pathlib.Path, out_dir: pathlib.Path) -> None:
    frames = grid(BACKGROUNDS, 64, 64, 4) + grid(ICONS, 24, 24, 10, top=192)
    write_atlas(out_dir, "Atlas/BoxCell", WIDTH, HEIGHT, frames, frame_pixel)
