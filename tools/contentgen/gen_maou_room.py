"""Placeholder art of the monster room: the menu entries' window and flash, the box-full
and new-entry balloons, the backdrop of the room's screens, and the box's buttons, row
shelf and scroll bar, the status sheet's window and the dialog's dimmed background, as one
atlas "Atlas/MaouRoom" with its frame list; the party editor's flat card face and separator
line (tinted in the layouts by block level) as "Atlas/MaouRoomParty"; the books' entry
backgrounds and name plates as "Atlas/MaouRoomBook"; the growth result presentation's marks,
window and bar as "Atlas/MaouRoomAnim" with its clips. Flat shapes drawn here."""
import json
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
    generate_growth_anim(out_dir)
    generate_compose_atlas(out_dir)
    generate_skill_compose(out_dir)


# --- The growth result presentation: its atlas and its clips ---------------------------
# Star icons, the data window, the slots' shine and the exp bar, as "Atlas/MaouRoomAnim";
# the clips for ClipPlayer (src/engine/ui/ClipPlayer.h): one main clip per presentation
# named after its object, the material list's "OneResource" to "FiveResource" and the
# level-up label's "Levelup".
ANIM_FRAMES = [
    ("evo_on", 0, 0, 32, 32, None),
    ("evo_off", 32, 0, 32, 32, None),
    ("anim_effect", 64, 0, 32, 32, None),
    ("anim_window", 0, 32, 64, 64, [16, 16, 16, 16]),
    ("anim_bar_bg", 64, 32, 32, 16, [4, 4, 4, 4]),
    ("anim_bar_fg", 64, 48, 32, 16, [4, 4, 4, 4]),
]
ANIM_COLOURS = {
    "evo_on": ((250, 210, 60), (160, 110, 10)),
    "evo_off": ((90, 90, 100), (50, 50, 60)),
    "anim_effect": ((255, 255, 255), (255, 240, 180)),
    "anim_window": ((20, 20, 44), (200, 180, 120)),
    "anim_bar_bg": ((30, 30, 30), (30, 30, 30)),
    "anim_bar_fg": ((80, 200, 255), (80, 200, 255)),
}
ANIM_LENGTH = 2.4
# When the main clip shows the material list, the data window and calls the level-up event.
RESOURCE_AT, WINDOW_AT, LEVELUP_AT = 0.2, 1.5, 1.8


def anim_pixel(name, index, x, y, w, h):
    face, rim = ANIM_COLOURS[name]
    d = edge(x, y, w, h)
    if name in ("evo_on", "evo_off", "anim_effect"):
        # Round marks.
        r = (x - w / 2 + 0.5) ** 2 + (y - h / 2 + 0.5) ** 2
        if r > (w / 2) ** 2:
            return (0, 0, 0, 0)
        return (rim if r > (w / 2 - 3) ** 2 else face) + (200 if name == "anim_effect" else 255,)
    return (rim if d < 3 else face) + (255,)


def shown_at(path, at, until=None):
    keys = [[0, 0], [at, 1]]
    if until is not None:
        keys.append([until, 0])
    return {"path": path, "property": "active", "keys": keys}


def main_clip(name, evolution):
    tracks = [
        shown_at("ResourceList", RESOURCE_AT, WINDOW_AT - 0.3),
        shown_at("WhiteEffectMonster", WINDOW_AT - 0.4, WINDOW_AT - 0.1),
        shown_at("Star", WINDOW_AT),
        shown_at("DataWindow", WINDOW_AT),
        {"path": "DataWindow", "property": "scale", "keys": [[WINDOW_AT, 0.6, 0.6], [WINDOW_AT + 0.2, 1, 1]]},
    ]
    events = []
    if evolution:
        tracks += [shown_at("EvolMonster", WINDOW_AT - 0.2),
                   shown_at("WhiteEffectEvolMonster", WINDOW_AT - 0.2, WINDOW_AT),
                   {"path": "Monster", "property": "active", "keys": [[0, 1], [WINDOW_AT - 0.2, 0]]}]
    else:
        events.append({"time": LEVELUP_AT, "method": "EventLevelup"})
    return {"name": name, "length": ANIM_LENGTH, "loop": False, "tracks": tracks, "events": events}


def resource_clip(name, count):
    tracks = []
    for i in range(5):
        slot = "Slot%d" % i
        if i >= count:
            tracks.append({"path": slot, "property": "active", "keys": [[0, 0]]})
            continue
        # The materials come in from a ring and fly into the monster.
        start = 0.1 * i
        x = [-220, 220, -160, 160, 0][i]
        y = [120, 120, -140, -140, 220][i]
        tracks += [
            {"path": slot, "property": "active", "keys": [[0, 0], [start, 1]]},
            {"path": slot, "property": "position", "keys": [[start, x, y], [start + 0.4, x, y], [start + 0.9, 0, 0]]},
            {"path": slot, "property": "scale", "keys": [[start + 0.4, 1, 1], [start + 0.9, 0.2, 0.2]]},
            {"path": slot + "/Sprite", "property": "color", "keys": [[start, 1, 1, 1, 0], [start + 0.2, 1, 1, 1, 1]]},
            {"path": slot + "/Effect", "property": "rotation", "keys": [[start, 0], [start + 0.9, 180]]},
        ]
    return {"name": name, "length": 1.3, "loop": False, "tracks": tracks}


LEVELUP_CLIP = {"name": "Levelup", "length": 0.5, "loop": False, "tracks": [
    {"path": "", "property": "scale", "keys": [[0, 0.4, 0.4], [0.3, 1.2, 1.2], [0.5, 1, 1]]},
    {"path": "", "property": "alpha", "keys": [[0, 0], [0.2, 1]]},
]}
RESOURCE_CLIP_NAMES = ["OneResource", "TwoResource", "ThreeResource", "FourResource", "FiveResource"]


def generate_growth_anim(out_dir: pathlib.Path) -> None:
    write_atlas(out_dir, "Atlas/MaouRoomAnim", 128, 96, ANIM_FRAMES, anim_pixel)
    anim = pathlib.Path(out_dir) / "Anim"
    anim.mkdir(parents=True, exist_ok=True)
    clips = {"clips": [main_clip("MixAnim", False), main_clip("EvolutionAnim", True),
                       main_clip("SkillMixAnim", False)]}
    (anim / "MaouRoomAnimClips.json").write_text(json.dumps(clips, indent=1))
    resources = {"clips": [resource_clip(n, i + 1) for i, n in enumerate(RESOURCE_CLIP_NAMES)]}
    (anim / "MaouRoomResourceClips.json").write_text(json.dumps(resources, indent=1))
    (anim / "MaouRoomLevelUpClips.json").write_text(json.dumps({"clips": [LEVELUP_CLIP]}, indent=1))


# --- The composition panel: the empty slot's "plus" mark, as "Atlas/MaouRoomCompose" ----
def compose_pixel(name, index, x, y, w, h):
    # A white cross on clear ground, so the slot's tint shows around it.
    c = w // 2
    if abs(x - c) < 4 or abs(y - c) < 4:
        return (255, 255, 255, 255) if edge(x, y, w, h) >= 4 else (0, 0, 0, 0)
    return (0, 0, 0, 0)


def generate_compose_atlas(out_dir: pathlib.Path) -> None:
    write_atlas(out_dir, "Atlas/MaouRoomCompose", 32, 32, [("plus", 0, 0, 32, 32, None)],
                compose_pixel)


# --- Skill inheritance: "Atlas/MaouRoomSkillCompose" -------------------------------------
# The material slot's frame and its empty mark, the parameter plates, the arrow between them,
# the plus-experience bar and the warning window's dimmed background.
SKILL_COMPOSE_FRAMES = [
    ("sc_slot", 0, 0, 48, 48, [10, 10, 10, 10]),
    ("sc_empty", 48, 0, 48, 48, None),
    ("sc_plate", 96, 0, 64, 48, [12, 12, 12, 12]),
    ("sc_arrow", 160, 0, 32, 32, None),
    ("sc_bar_bg", 192, 0, 32, 12, [3, 3, 3, 3]),
    ("sc_bar_fg", 192, 16, 32, 12, [3, 3, 3, 3]),
    ("sc_dim", 224, 0, 16, 16, [4, 4, 4, 4]),
]
SKILL_COMPOSE_COLOURS = {
    "sc_slot": ((60, 50, 80), (200, 180, 120)),
    "sc_plate": ((36, 30, 52), (160, 140, 200)),
    "sc_bar_bg": ((30, 30, 30), (80, 80, 80)),
    "sc_bar_fg": ((240, 200, 60), (240, 200, 60)),
    "sc_dim": ((0, 0, 0), (0, 0, 0)),
}


def skill_compose_pixel(name, index, x, y, w, h):
    if name == "sc_empty":
        # A plus sign: the slot takes a material here.
        on = (abs(x - w // 2) < 4 and 10 <= y < h - 10) or (abs(y - h // 2) < 4 and 10 <= x < w - 10)
        return (220, 220, 220, 255) if on else (0, 0, 0, 0)
    if name == "sc_arrow":
        # A right-pointing triangle.
        return (250, 220, 90, 255) if x >= 6 and abs(y - h // 2) <= (w - x) // 2 else (0, 0, 0, 0)
    face, rim = SKILL_COMPOSE_COLOURS[name]
    return (rim if edge(x, y, w, h) < 3 else face) + (255,)


def generate_skill_compose(out_dir: pathlib.Path) -> None:
    write_atlas(out_dir, "Atlas/MaouRoomSkillCompose", 256, 48, SKILL_COMPOSE_FRAMES,
                skill_compose_pixel)
