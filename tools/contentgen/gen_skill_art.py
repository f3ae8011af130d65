"""Placeholder art of the monster skills: the cut-in's five level backgrounds (a gradient in
the level's colour, its number in the corner), its dark common ground, one atlas
"Atlas/SkillArt" with the twelve name plates (each marked with its number so a screenshot
shows which one is up), and the clips of the skill buttons, the ready effect and the cut-in
for ClipPlayer. The passive-skill icons are the pause screen's (gen_pause.py). Drawn from
primitives, standard library only."""
import json
import pathlib

from pngkit import WHITE, colour, edge, grid, text_on, write_atlas, write_png

PLATE_W, PLATE_H = 256, 48
PLATES = ["skill_graphic_%02d" % n for n in range(1, 13)]
FRAMES = grid(PLATES, PLATE_W, PLATE_H, 2)
WIDTH, HEIGHT = 2 * PLATE_W, 6 * PLATE_H

# The levels' background tones, level 1 to 5.
LEVEL_TONES = [(60, 160, 60), (70, 70, 200), (200, 70, 50), (40, 170, 170), (170, 60, 200)]
BG_W, BG_H = 180, 105


def frame_pixel(name, index, x, y, w, h):
    if edge(x, y, w, h) < 3 or text_on(name[-2:], x, y, 12, 14, 4):
        return WHITE
    r, g, b, _ = colour(index + 3, 0.4 + 0.5 * x / w)
    return (r, g, b, 230)


def background_pixel(level):
    r0, g0, b0 = LEVEL_TONES[level]

    def pixel(x, y):
        if text_on(str(level + 1), x, y, 4, 4, 3):
            return WHITE
        t = y / BG_H
        return (int(r0 * (1 - t) + 20 * t), int(g0 * (1 - t) + 20 * t), int(b0 * (1 - t) + 30 * t), 255)

    return pixel


NAME_FADE = [[0, 0], [0.3, 0], [0.45, 1], [1.05, 1], [1.2, 0]]

CLIPS = [
    # The button's icon: a pop as it becomes ready, then a slow pulse while it waits.
    {"name": "SkillBtn", "length": 0.4, "loop": False, "tracks": [
        {"path": "", "property": "scale", "keys": [[0, 1.6, 1.6], [0.25, 0.9, 0.9], [0.4, 1, 1]]}]},
    {"name": "SkillIcon", "length": 0.8, "loop": True, "tracks": [
        {"path": "", "property": "scale", "keys": [[0, 1, 1], [0.4, 1.08, 1.08], [0.8, 1, 1]]}]},
    # The button's shade while a fever holds it.
    {"name": "SkillLock", "length": 0.2, "loop": False, "tracks": [
        {"path": "Lock", "property": "active", "keys": [[0, 1]]},
        {"path": "Lock", "property": "alpha", "keys": [[0, 0], [0.2, 0.6]]}]},
    {"name": "SkillUnLock", "length": 0.2, "loop": False, "tracks": [
        {"path": "Lock", "property": "alpha", "keys": [[0, 0.6], [0.2, 0]]},
        {"path": "Lock", "property": "active", "keys": [[0, 1], [0.2, 0]]}]},
    # The ready effect over the board.
    {"name": "SkillReady", "length": 0.9, "loop": False, "tracks": [
        {"path": "", "property": "scale", "keys": [[0, 0.4, 0.4], [0.2, 1.2, 1.2], [0.35, 1, 1], [0.9, 1, 1]]},
        {"path": "", "property": "alpha", "keys": [[0, 0.5], [0.7, 0.5], [0.9, 0]]}]},
    # The cut-in: the band opens, the monster slides in behind a white flash, the name plate
    # drops in, and all of it leaves to the right.
    {"name": "SkillCutIn", "length": 1.2, "loop": False, "tracks": [
        {"path": "", "property": "scale", "keys": [[0, 1, 0.1], [0.12, 1, 1], [1.05, 1, 1], [1.2, 1, 0.1]]},
        {"path": "Monster", "property": "position", "keys": [[0, -520, 20], [0.25, 0, 20], [0.95, 30, 20], [1.2, 560, 20]]},
        {"path": "WhiteMonster", "property": "position", "keys": [[0, -520, 20], [0.25, 0, 20], [0.95, 30, 20], [1.2, 560, 20]]},
        {"path": "WhiteMonster", "property": "alpha", "keys": [[0, 0], [0.25, 1], [0.45, 0]]},
        {"path": "NameObj00", "property": "scale", "keys": [[0, 2, 2], [0.3, 2, 2], [0.45, 1, 1]]},
        {"path": "NameObj00/NameBackground", "property": "alpha", "keys": NAME_FADE},
        {"path": "NameObj00/NameItem00", "property": "alpha", "keys": NAME_FADE}]},
]


def generate(content_dir: pathlib.Path, out_dir: pathlib.Path) -> None:
    out_dir = pathlib.Path(out_dir)
    write_atlas(out_dir, "Atlas/SkillArt", WIDTH, HEIGHT, FRAMES, frame_pixel)
    folder = out_dir / "UI/Animation/SkillCutIn"
    for level in range(5):
        write_png(folder / "Background" / ("skill_gradation_%02d.png" % (level + 1)), BG_W, BG_H,
                  background_pixel(level), level=6)
    write_png(folder / "cmn_bg.png", 8, 8, lambda x, y: WHITE)
    anim = out_dir / "Anim"
    anim.mkdir(parents=True, exist_ok=True)
    (anim / "SkillClips.json").write_text(json.dumps({"clips": CLIPS}, indent=1))
