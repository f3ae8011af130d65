"""The lottery list's banners: one bundle per picture, in the event banner family
("event_banner/<name>"), named like the local server's sample lotteries' `bannerfile`s.
Flat colour panels with a border and the lottery's number, drawn here. The dig's banner over
its slots ("dig_banner", as the server's dig data names it) is drawn here too: this family's
folders are made after the entity pictures have cleared theirs. The stone lottery's result
animation takes its capsule pictures and its state graph's clips from here."""
import json
import math
import pathlib

from gen_entities import bundle_name
from gen_mine_banners import write_banner
from pngkit import Canvas

WIDTH, HEIGHT = 600, 150
# bannerfile: (fill, word)
BANNERS = {
    "lottery_banner_01": ((230, 170, 40), "01"),
    "lottery_banner_02": ((170, 60, 200), "02"),
    "lottery_banner_03": ((70, 150, 210), "03"),
}


def generate(content_dir: pathlib.Path, out_dir: pathlib.Path) -> None:
    for name, (fill, word) in BANNERS.items():
        folder = pathlib.Path(out_dir) / "BundleSource" / bundle_name("event_banner", name)
        write_banner(folder / (name + ".png"), WIDTH, HEIGHT, fill, word)
    folder = pathlib.Path(out_dir) / "BundleSource" / bundle_name("event_banner", "dig_banner")
    dig_banner().save(folder / "dig_banner.png")
    generate_result(out_dir)


def dig_banner() -> Canvas:
    """The dig's banner, 600 x 80: its word whole inside the border and a line of what the
    screen is for beside it."""
    fill, dark = (120, 84, 40, 255), (60, 42, 20, 255)
    c = Canvas(600, 80, dark)
    c.rect(6, 6, 588, 68, fill)
    c.text(30, 20, "DIG", 8, dark)  # 40 dots high in the 68 inside the border
    c.text(170, 24, "SEND HERO TEAMS TO DIG", 3, (255, 230, 170, 255))
    c.text(170, 44, "COLLECT WHAT THEY FIND", 3, (255, 230, 170, 255))
    return c


# The stone lottery's result: capsule pictures by colour (01 for 5 stars, 02 for 4, 04 for
# the rest) and state (01 closed, 02 open), and the clips of its state graph.
CAPSULE_SIZE = 96
CAPSULE_COLOURS = {1: (240, 190, 40, 255), 2: (180, 80, 220, 255), 4: (70, 140, 230, 255)}


def half_disc(c, cx, cy, r, colour, top):
    rows = range(-r, 0) if top else range(0, r + 1)
    for dy in rows:
        dx = int(math.sqrt(max(0.0, r * r - dy * dy)))
        c.rect(cx - dx, cy + dy, 2 * dx + 1, 1, colour)


def capsule(fill, opened):
    """Closed: the coloured top on the white bottom with a dark seam; open: both halves
    apart with the prize's light between them."""
    n = CAPSULE_SIZE
    c = Canvas(n, n)
    shell = (235, 235, 240, 255)
    r = n * 7 // 16
    if opened:
        r = n * 5 // 16
        c.disc(n // 2, n // 2, n // 6, (255, 250, 200, 255))
        half_disc(c, n // 2, n // 2 - 6, r, fill, True)
        half_disc(c, n // 2, n // 2 + 6, r, shell, False)
    else:
        half_disc(c, n // 2, n // 2, r, fill, True)
        half_disc(c, n // 2, n // 2, r, shell, False)
        c.rect(n // 2 - r, n // 2 - 3, 2 * r + 1, 6, (60, 60, 70, 255))
    return c


def active(path, on):
    return {"path": path, "property": "active", "keys": [[0, 1 if on else 0]]}


def stages(one, two, three):
    return [active("Camera01", one), active("Camera02", two), active("Camera03", three)]


def flash(colour, start, end, length):
    r, g, b = colour
    return {"path": "Camera01/ChanceFlash", "property": "color",
            "keys": [[0, r, g, b, start], [length, r, g, b, end]]}


GOLD, RAINBOW = (1.0, 0.82, 0.25), (0.85, 0.45, 1.0)
QUIET = {"path": "Camera01/ChanceFlash", "property": "color", "keys": [[0, 1, 1, 1, 0]]}


def push_wait(swing, length):
    return {"name": None, "length": length, "loop": True, "tracks": stages(False, True, False) + [
        active("Camera02/Capsule", True), active("Camera02/CapsuleOpen", False),
        active("Camera02/Monster", False),
        {"path": "Camera02/Capsule", "property": "rotation",
         "keys": [[0, -swing], [length / 2, swing], [length, -swing]]}]}


def opening(glow):
    r, g, b = glow
    return {"name": None, "length": 0.5, "loop": False, "tracks": stages(False, True, False) + [
        active("Camera02/Capsule", False), active("Camera02/CapsuleOpen", True),
        {"path": "Camera02/Monster", "property": "active", "keys": [[0, 0], [0.15, 1]]},
        {"path": "Camera02/Monster", "property": "scale", "keys": [[0.15, 0.4, 0.4], [0.5, 1, 1]]},
        {"path": "Camera02/Glow", "property": "color", "keys": [[0, r, g, b, 0.7], [0.5, r, g, b, 0.2]]}]}


def result_clips():
    hero = "Camera01/Hero"
    clips = {
        "MiningLoopStart": {"length": 0.3, "loop": False, "tracks": stages(True, False, False) + [
            QUIET, {"path": hero, "property": "position", "keys": [[0, 0, 40], [0.3, 0, 120]]}]},
        "MiningLoop": {"length": 0.6, "loop": True, "tracks": stages(True, False, False) + [
            QUIET, {"path": hero, "property": "rotation", "keys": [[0, -8], [0.3, 8], [0.6, -8]]}]},
        "Chance01Wait": {"length": 0.3, "loop": False, "tracks": [flash(GOLD, 0, 0.35, 0.3)]},
        "Chance02Wait": {"length": 0.3, "loop": False, "tracks": [flash(RAINBOW, 0, 0.35, 0.3)]},
        "Chance01Open": {"length": 0.9, "loop": False, "tracks": [
            flash(GOLD, 0.6, 0, 0.9),
            {"path": hero, "property": "scale", "keys": [[0, 1, 1], [0.3, 1.3, 1.3], [0.9, 1, 1]]}]},
        "Chance02Open": {"length": 1.2, "loop": False, "tracks": [
            flash(RAINBOW, 0.8, 0, 1.2),
            {"path": hero, "property": "scale", "keys": [[0, 1, 1], [0.4, 1.5, 1.5], [1.2, 1, 1]]}]},
        "MiningLoopEnd": {"length": 0.4, "loop": False, "tracks": stages(True, False, False) + [
            QUIET, {"path": hero, "property": "position", "keys": [[0, 0, 120], [0.4, 0, 700]]}]},
        "RarityBranchPoint": {"length": 0.2, "loop": False, "tracks": stages(False, True, False) + [
            active("Camera02/Capsule", True), active("Camera02/CapsuleOpen", False),
            active("Camera02/Monster", False),
            {"path": "Camera02/Glow", "property": "color", "keys": [[0, 1, 1, 1, 0]]},
            {"path": "Camera02/Capsule", "property": "scale", "keys": [[0, 0.5, 0.5], [0.2, 1, 1]]}]},
        "Rarity01PushWait": push_wait(3, 0.8),
        "Rarity02PushWait": push_wait(8, 0.6),
        "Rarity03PushWait": push_wait(14, 0.4),
        "Rarity01Opening": opening((1, 1, 1)),
        "Rarity02Opening": opening(RAINBOW),
        "Rarity03Opening": opening(GOLD),
        "Result": {"length": 0.4, "loop": False, "tracks": stages(False, False, True) + [
            {"path": "Camera03/Items", "property": "scale", "keys": [[0, 0.85, 0.85], [0.4, 1, 1]]}]},
    }
    out = []
    for name, clip in clips.items():
        clip = dict(clip)
        clip["name"] = name
        clip.setdefault("events", [])
        out.append(clip)
    return {"clips": out}


def generate_result(out_dir):
    out_dir = pathlib.Path(out_dir)
    folder = out_dir / "UI" / "Animation" / "Gatsha" / "Capsule"
    folder.mkdir(parents=True, exist_ok=True)
    for number, fill in CAPSULE_COLOURS.items():
        for state, opened in ((1, False), (2, True)):
            capsule(fill, opened).save(folder / f"capsule{number:02d}_{state:02d}.png")
    anim = out_dir / "Anim"
    anim.mkdir(parents=True, exist_ok=True)
    (anim / "GachaResultClips.json").write_text(json.dumps(result_clips(), indent=1))
