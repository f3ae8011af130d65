"""Placeholder art of the world map under UI/WorldMap/BG/: for every sample land the tile's
background, land and top layers and its locked picture ("map_NN_m_bg", "_m_Land",
"_m_ford", "_m_lock"), the land-2 picture of the tutorial, the event island's set, the
daily land's panels and wallpapers for each weekday, and a white pixel for flat tiles."""
import pathlib

from pngkit import CLEAR, Canvas, as_int, colour, read_rows

TILE = 128
FOLDER = "UI/WorldMap/BG"


def land_ids(content_dir):
    ids = {as_int(row.get("landId")) for row in read_rows(content_dir, "land")}
    # The map shows up to six campaign lands and a teaser after them.
    return sorted(ids | set(range(1, 8)))


def layer_set(out, base, seed, label):
    tint = colour(seed * 47)
    bg = Canvas(TILE, TILE, tuple(int(c * 0.45) for c in tint[:3]) + (255,))
    bg.frame(0, 0, TILE, TILE, 4, (255, 255, 255, 255))
    bg.save(out / f"{base}_m_bg.png")
    land = Canvas(TILE, TILE, CLEAR)
    land.disc(TILE // 2, TILE // 2 + 8, 42, tint)
    land.text_centered(TILE // 2, 48, label, 5, (255, 255, 255, 255))
    land.save(out / f"{base}_m_Land.png")
    ford = Canvas(TILE, TILE, CLEAR)
    ford.disc(TILE // 2 + 30, TILE // 2 - 30, 10, (255, 250, 200, 255))
    ford.save(out / f"{base}_m_ford.png")
    lock = Canvas(TILE, TILE, (40, 30, 60, 255))
    lock.frame(0, 0, TILE, TILE, 4, (120, 100, 160, 255))
    lock.rect(44, 60, 40, 34, (170, 160, 190, 255))
    lock.frame(50, 36, 28, 30, 6, (170, 160, 190, 255))
    lock.save(out / f"{base}_m_lock.png")


def generate(content_dir: pathlib.Path, out_dir: pathlib.Path) -> None:
    out = out_dir / FOLDER
    for land in land_ids(content_dir):
        layer_set(out, f"map_{land:02d}", land, f"{land}")
    layer_set(out, "map_EV", 11, "0")
    tutorial = Canvas(TILE, TILE, (70, 70, 70, 255))
    tutorial.text_centered(TILE // 2, 48, "2", 6, (160, 160, 160, 255))
    tutorial.save(out / "map_02_s_tutorial.png")
    for day in range(1, 8):
        tint = colour(day * 53)
        panel = Canvas(TILE, TILE, tint)
        panel.text_centered(TILE // 2, 44, str(day), 8, (255, 255, 255, 255))
        panel.save(out / f"panel_week{day:02d}.png")
        wall = Canvas(180, 310, tuple(int(c * 0.6) for c in tint[:3]) + (255,))
        wall.text_centered(90, 130, str(day), 10, (255, 255, 255, 255))
        wall.save(out / f"wallpaper_week{day:02d}.png")
    Canvas(1, 1, (255, 255, 255, 255)).save(out / "white_pixel.png")
