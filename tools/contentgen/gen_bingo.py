"""Placeholder pictures of the bingo scene (UI/Bingo/<name>.png): the scene's background, a
violet night with a faint lattice, and the card area, a framed dark board with a faint grid
where the card view lays its squares; a square's frame (white, tinted by its kind in the
layout), the check mark of a confirmed square, and the banners of the bingo, reach and
complete screens. Drawn from primitives, standard library only."""
import json
import pathlib

from pngkit import write_png

BG_W, BG_H = 180, 320
AREA_W, AREA_H = 330, 380


def background(x, y):
    t = y / BG_H
    r, g, b = int(42 + 20 * t), int(30 + 8 * t), int(70 + 30 * (1 - t))
    if (x + y) % 24 == 0 or (x - y) % 24 == 0:
        r, g, b = r + 10, g + 8, b + 16
    return (r, g, b, 255)


def card_area(x, y):
    edge = min(x, y, AREA_W - 1 - x, AREA_H - 1 - y)
    if edge < 3:
        return (210, 180, 90, 255)
    if edge < 6:
        return (90, 70, 40, 255)
    if (x - 15) % 75 == 0 or (y - 15) % 88 == 0:
        return (50, 44, 80, 255)
    return (28, 24, 48, 235)


SQ = 56
CHECK = 48
BANNER_W, BANNER_H = 160, 60


def square(x, y):
    edge = min(x, y, SQ - 1 - x, SQ - 1 - y)
    if edge < 3:
        return (255, 255, 255, 255)
    return (200, 200, 200, 200)


def check_mark(x, y):
    # A green disc with a dark tick below its centre: down-right from (10, 30) to (18, 38),
    # up-right to (38, 18).
    def near(x0, y0, x1, y1):
        dx, dy = x1 - x0, y1 - y0
        t = max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / float(dx * dx + dy * dy)))
        px, py = x0 + t * dx, y0 + t * dy
        return (x - px) ** 2 + (y - py) ** 2 <= 9
    if near(10, 30, 18, 38) or near(18, 38, 38, 18):
        return (20, 60, 30, 255)
    if (x - 23.5) ** 2 + (y - 23.5) ** 2 <= 22 * 22:
        return (40, 200, 90, 255)
    return (0, 0, 0, 0)


def banner(colour):
    def pixel(x, y):
        edge = min(x, y, BANNER_W - 1 - x, BANNER_H - 1 - y)
        if edge < 3:
            return (255, 240, 170, 255)
        return colour + (240,)
    return pixel


def _clip(name, length, loop, tracks):
    return {"name": name, "length": length, "loop": loop, "tracks": tracks}


# The squares' and the reach screen's clips, each played by name on its own object; the
# sequence's waits do not depend on their lengths.
CLIPS = {
    "BingoSquareOpen": [_clip("Play", 0.4, False, [
        {"path": "", "property": "scale", "keys": [[0, 1.8, 1.8], [0.4, 1, 1]]},
        {"path": "", "property": "alpha", "keys": [[0, 0], [0.25, 1]]}])],
    "BingoSquareBingo": [_clip("Play", 0.6, True, [
        {"path": "", "property": "alpha", "keys": [[0, 1], [0.3, 0.35], [0.6, 1]]}])],
    "BingoSquareReach": [_clip("Play", 0.8, True, [
        {"path": "", "property": "alpha", "keys": [[0, 0.9], [0.4, 0.3], [0.8, 0.9]]}])],
    "BingoReach": [
        _clip("ReachSingle", 0.5, False, [
            {"path": "Banner", "property": "scale", "keys": [[0, 0.2, 0.2], [0.3, 1.1, 1.1],
                                                             [0.5, 1, 1]]},
            {"path": "Num", "property": "active", "keys": [[0, 0]]}]),
        _clip("ReachMulti", 0.6, False, [
            {"path": "Banner", "property": "scale", "keys": [[0, 0.2, 0.2], [0.3, 1.2, 1.2],
                                                             [0.6, 1, 1]]},
            {"path": "Num", "property": "active", "keys": [[0, 0], [0.3, 1]]}])],
}


def generate(content_dir: pathlib.Path, out_dir: pathlib.Path) -> None:
    folder = out_dir / "UI" / "Bingo"
    write_png(folder / "bingo_bg.png", BG_W, BG_H, background)
    write_png(folder / "bingo_card_area.png", AREA_W, AREA_H, card_area)
    write_png(folder / "bingo_square.png", SQ, SQ, square)
    write_png(folder / "bingo_check.png", CHECK, CHECK, check_mark)
    write_png(folder / "bingo_screen_bingo.png", BANNER_W, BANNER_H, banner((200, 60, 60)))
    write_png(folder / "bingo_screen_reach.png", BANNER_W, BANNER_H, banner((60, 110, 220)))
    write_png(folder / "bingo_screen_complete.png", BANNER_W, BANNER_H, banner((210, 160, 30)))
    anim = out_dir / "Anim"
    anim.mkdir(parents=True, exist_ok=True)
    for name, clips in CLIPS.items():
        (anim / (name + ".json")).write_text(json.dumps({"clips": clips}, indent=1))
