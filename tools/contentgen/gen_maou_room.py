"""Placeholder art of the monster room: the menu entries' window and flash, the box-full
and new-entry balloons, the backdrop of the room's screens, and the box's buttons, row
shelf and scroll bar, the status sheet's window and the dialog's dimmed background, as one
atlas "Atlas/MaouRoom" with its frame list; the party editor's flat card face and separator
line (tinted in the layouts by block level) as "Atlas/MaouRoomParty". Flat shapes drawn
here."""
import pathlib

from pngkit import edge, grid, write_atlas

WIDTH, HEIGHT = 256, 128

# (name, x, y, w, h, border [l, b, r, t] or None)
FRAMES = [
    ("menu_window", 0, 0, 64, 64, [16, 16, 16, 16]),
    ("menu_flash", 64, 0, 64, 64, [16, 16, 16, 16]),
    ("room_backdrop", 128, 0, 64, 64, [8, 8, 8, 8]),
    ("balloon_full", 0, 64, 64, 40, None),
    ("balloon_new", 64, 64, 64, 40, None),
    ("box_button", 192, 0, 64, 40, [12, 12, 12, 12]),
    ("scroll_bg", 192, 40, 16, 24, [4, 4, 4, 4]),
    ("scroll_fg", 208, 40, 16, 24, [4, 4, 4, 4]),
    ("item_bar", 128, 64, 64, 16, [6, 6, 6, 6]),
]

# The status sheet's window and the dialog's dimmed background.
FRAMES += [
    ("sheet_window", 192, 64, 64, 64, [16, 16, 16, 16]),
    ("dialog_dim", 128, 80, 16, 16, [4, 4, 4, 4]),
]

# Face and rim colours.
COLOURS = {
    "menu_window": ((255, 255, 255), (120, 100, 70)),
    "menu_flash": ((255, 255, 255), (255, 255, 255)),
    "room_backdrop": ((30, 24, 40), (90, 70, 110)),
    "balloon_full": ((220, 50, 50), (120, 20, 20)),
    "balloon_new": ((250, 200, 40), (150, 110, 10)),
    "box_button": ((70, 90, 150), (200, 210, 240)),
    "scroll_bg": ((40, 40, 60), (40, 40, 60)),
    "scroll_fg": ((190, 190, 255), (190, 190, 255)),
    "item_bar": ((110, 80, 50), (60, 40, 20)),
}
COLOURS.update({
    "sheet_window": ((40, 34, 56), (210, 190, 140)),
    "dialog_dim": ((0, 0, 0), (0, 0, 0)),
})


def frame_pixel(name, index, x, y, w, h):
    face, rim = COLOURS[name]
    d = edge(x, y, w, h)
    if name.startswith("balloon"):
        # A rounded tag: the corners stay clear.
        if (x < 6 or x >= w - 6) and (y < 6 or y >= h - 6) and d < 3:
            return (0, 0, 0, 0)
    alpha = {"menu_flash": 120, "dialog_dim": 150}.get(name, 255)
    return (rim if d < 4 else face) + (alpha,)


# The party editor's atlas: white faces without a rim, so a tint shows as given.
PARTY_FRAMES = [
    ("party_card", 0, 0, 32, 32, [4, 4, 4, 4]),
    ("party_line", 32, 0, 16, 4, None),
]


def party_pixel(name, index, x, y, w, h):
    return (255, 255, 255, 255)


def generate_party(out_dir: pathlib.Path) -> None:
    write_atlas(out_dir, "Atlas/MaouRoomParty", 64, 32, PARTY_FRAMES, party_pixel)


# The books' atlas "Atlas/MaouRoomBook": entry backgrounds by block level and the pages'
# name plates, 64 x 64, four to a row.
BOOK_FRAMES = {
    "BlockWhite": (255, 255, 255),
    "BlockGreen": (70, 180, 80),
    "BlockBlue": (60, 110, 220),
    "BlockRed": (210, 60, 60),
    "BlockSkyBlue": (90, 200, 230),
    "BlockPurple": (150, 80, 200),
    "name_Square_green": (50, 140, 60),
    "name_Square_blue": (40, 80, 180),
    "name_Square_red": (170, 40, 40),
    "name_Square_lightblue": (60, 160, 190),
    "name_Square_purple": (110, 60, 160),
    "name_Square_black": (30, 30, 30),
}


def book_pixel(name, index, x, y, w, h):
    rgb = BOOK_FRAMES[name]
    if edge(x, y, w, h) < 3:
        rgb = tuple(c // 2 for c in rgb)
    return rgb + (255,)


def generate_book_atlas(out_dir: pathlib.Path) -> None:
    frames = [f + ([6, 6, 6, 6],) for f in grid(BOOK_FRAMES, 64, 64, 4)]
    write_atlas(out_dir, "Atlas/MaouRoomBook", 256, 192, frames, book_pixel)


def generate(content_dir: pathlib.Path, out_dir: pathlib.Path) -> None:
    write_atlas(out_dir, "Atlas/MaouRoom", WIDTH, HEIGHT, FRAMES, frame_pixel)
    generate_party(out_dir)
    generate_book_atlas(out_dir)
