"""Placeholder art of the battle result: the clear-rank plates ("clearrank_none" to
"clearrank_ss"), the treasure chests by box colour ("chest01" to "chest08"), the rarity
plates of captured heroes ("result_rarity_00" to "03") with the rare badge's glow
("result_rare_effect"), the new-capture mark ("result_new"), a treasure's star ("result_star")
and the page's title and line, as one atlas "Atlas/PuzzleResult" with its frame list, and the
page's clips "Anim/PuzzleResultClips".
Flat shapes and block letters drawn here."""
import json
import pathlib

from pngkit import FONT, colour, edge, grid, text_on, write_atlas

WIDTH, HEIGHT = 512, 256

# Rank plates, 96 x 64, with the rank's letters; "none" is a dark plate with a dash.
RANKS = {
    "clearrank_none": ("-", (70, 70, 80)),
    "clearrank_d": ("D", (120, 140, 160)),
    "clearrank_c": ("C", (80, 170, 90)),
    "clearrank_b": ("B", (60, 120, 220)),
    "clearrank_a": ("A", (220, 70, 60)),
    "clearrank_s": ("S", (240, 190, 40)),
    "clearrank_ss": ("SS", (250, 230, 120)),
}
CHESTS = [f"chest{i:02d}" for i in range(1, 9)]
RARITIES = {f"result_rarity_{i:02d}": c for i, c in
            enumerate([(170, 170, 170), (200, 160, 90), (225, 225, 235), (250, 210, 60)])}
BARS = {"result_title": (200, 160, 60), "result_line": (240, 240, 240)}
# The shared dot font has no W; the mark's word needs one.
NEW_FONT = {**FONT, "W": ["#.#", "#.#", "#.#", "###", "#.#"]}
MARKS = {"result_rare_effect": (255, 240, 150), "result_new": (230, 50, 60), "result_star": (255, 220, 40)}


def frame_pixel(name, index, x, y, w, h):
    if name in RANKS:
        letters, rgb = RANKS[name]
        scale = 8
        ox = (w - (len(letters) * 4 - 1) * scale) // 2
        if text_on(letters, x, y, ox, (h - 5 * scale) // 2, scale):
            return (20, 20, 20, 255)
        return (tuple(c // 2 for c in rgb) if edge(x, y, w, h) < 4 else rgb) + (255,)
    if name in CHESTS:
        base = colour(CHESTS.index(name) + 3)
        if edge(x, y, w, h) < 3 or abs(y - h // 3) < 2:
            return (90, 60, 30, 255)
        if abs(x - w // 2) < 4 and h // 3 <= y < h // 3 + 10:
            return (250, 230, 90, 255)
        return base
    if name in RARITIES:
        rgb = RARITIES[name]
        return (tuple(c // 2 for c in rgb) if edge(x, y, w, h) < 2 else rgb) + (255,)
    if name in MARKS:
        rgb = MARKS[name]
        if name == "result_new":
            if text_on("NEW", x, y, 2, (h - 10) // 2, 2, NEW_FONT):
                return (255, 255, 255, 255)
            return rgb + (255,)
        # A round mark: a star's and a glow's disc, soft at the glow's rim.
        r2 = (x - w / 2 + 0.5) ** 2 + (y - h / 2 + 0.5) ** 2
        if r2 > (w / 2) ** 2:
            return (0, 0, 0, 0)
        return rgb + (255 if name == "result_star" else 150,)
    rgb = BARS[name]
    return rgb + (255,)


def generate(content_dir: pathlib.Path, out_dir: pathlib.Path) -> None:
    frames = (grid(RANKS, 96, 64, 5) + grid(CHESTS, 48, 48, 8, top=128)
              + grid(RARITIES, 48, 24, 4, top=176) + [("result_title", 0, 200, 320, 40),
                                                       ("result_line", 320, 200, 160, 8),
                                                       ("result_rare_effect", 330, 210, 40, 40),
                                                       ("result_new", 372, 210, 28, 14),
                                                       ("result_star", 402, 210, 20, 20)])
    write_atlas(out_dir, "Atlas/PuzzleResult", WIDTH, HEIGHT, frames, frame_pixel)
    generate_clips(out_dir)


# Clips of the captured-hero page. The reveal of a new capture ("ResultHeroCatch", the icon's
# own): a white flash over the silhouette, the portrait coloured, then the card fades in and
# stays at full alpha from 0.8 s to 1.0 s, where the screen holds the clip for a touch, and
# fades out. A new hero's mark pops, the rarity badge drops in (neither loops: the screen waits
# for their ends), and a chest opens to show its item, stars and count.
CLIPS = {"clips": [
    {"name": "ResultHeroCatch", "length": 1.2, "loop": False,
     "tracks": [{"path": "WhiteHero", "property": "alpha", "keys": [[0, 0], [0.3, 1], [0.5, 0]]},
                {"path": "HeroIcon", "property": "color", "keys": [[0, 0, 0, 0, 1], [0.29, 0, 0, 0, 1], [0.3, 1, 1, 1, 1]]},
                {"path": "DataObj", "property": "active", "keys": [[0, 0], [0.5, 1], [1.2, 0]]},
                {"path": "DataObj", "property": "alpha", "keys": [[0, 0], [0.5, 0], [0.8, 1], [1.0, 1], [1.19, 0]]}]},
    {"name": "ResultNewAnim", "length": 0.5, "loop": False,
     "tracks": [{"path": "", "property": "scale", "keys": [[0, 0.6, 0.6], [0.3, 1.2, 1.2], [0.5, 1, 1]]}]},
    {"name": "Rank", "length": 0.3, "loop": False,
     "tracks": [{"path": "Rank", "property": "scale", "keys": [[0, 2, 2], [0.3, 1, 1]]},
                {"path": "Rank", "property": "alpha", "keys": [[0, 0], [0.2, 1]]}]},
    {"name": "ResultTreasureNum", "length": 0.6, "loop": False,
     "tracks": [{"path": "box", "property": "active", "keys": [[0, 1], [0.2, 0]]},
                {"path": "open", "property": "active", "keys": [[0, 0], [0.2, 1]]},
                {"path": "item", "property": "active", "keys": [[0, 0], [0.2, 1]]},
                {"path": "item", "property": "position", "keys": [[0.2, 0, 0], [0.45, 0, 40]]},
                {"path": "Star", "property": "active", "keys": [[0, 0], [0.45, 1]]},
                {"path": "Num", "property": "active", "keys": [[0, 0], [0.45, 1]]}]},
]}


def generate_clips(out_dir: pathlib.Path) -> None:
    anim_dir = pathlib.Path(out_dir) / "Anim"
    anim_dir.mkdir(parents=True, exist_ok=True)
    (anim_dir / "PuzzleResultClips.json").write_text(json.dumps(CLIPS, indent=1))
