"""Placeholder art of the home's mine: the block looks of the eight times of day (two each),
the four floors, the treasure boxes closed and open (the daily box and the special boxes of
the sample treasure types), the shine over a closed box and a scrap piece, as one atlas
"Atlas/Mine" with its frame list. Flat shapes drawn here."""
import pathlib

from pngkit import edge, grid, write_atlas

WIDTH, HEIGHT = 512, 320
# Special bonus box looks of the sample data ("item_open_" + type + "0" closed / "1" open).
SAMPLE_TREASURE_TYPES = (1, 2, 3)

# Base colours of the times of day: day, morning, night, dawn, dusk, late evening, evening, sunset.
GROUND = [(150, 110, 70), (120, 90, 60), (200, 150, 90), (170, 130, 80), (60, 50, 80), (50, 40, 70),
          (110, 90, 110), (90, 70, 100), (70, 60, 110), (60, 50, 95), (40, 40, 70), (35, 35, 60),
          (190, 110, 60), (170, 95, 50), (160, 80, 70), (140, 70, 60)]
FLOORS = {"001_floor": (90, 70, 50), "002_floor": (30, 30, 50), "003_floor": (40, 35, 60),
          "004_floor": (100, 60, 45)}
BOX_COLOURS = {0: (220, 170, 40), 1: (80, 170, 230), 2: (220, 80, 160), 3: (90, 210, 110)}

CELLS = ["Ground_%02d" % i for i in range(16)] + list(FLOORS) + ["item_open_00", "item_open_01"]
CELLS += ["item_open_%d%d" % (t, s) for t in SAMPLE_TREASURE_TYPES for s in (0, 1)]
SMALL = ["item_shine", "scrap"]


def box_pixel(kind, closed, x, y, w, h):
    rgb = BOX_COLOURS.get(kind, BOX_COLOURS[0])
    if x < 8 or x >= w - 8 or y < 14:
        return (0, 0, 0, 0)
    if closed:
        band = 28 <= y < 34 or 28 <= x < 36
        shade = tuple(c // 2 for c in rgb) if band or edge(x, y, w, h) < 11 else rgb
        return shade + (255,)
    if y < 30:  # the open lid leaves a dark inside
        return (30, 20, 10, 255)
    return (tuple(c // 2 for c in rgb) if edge(x, y, w, h) < 11 else rgb) + (255,)


def frame_pixel(name, index, x, y, w, h):
    if name.startswith("Ground_"):
        rgb = GROUND[int(name[-2:])]
        # Odd looks carry a crack so the two blocks of a time read apart.
        if int(name[-2:]) % 2 and abs(x - y) < 2:
            rgb = tuple(c // 2 for c in rgb)
        if edge(x, y, w, h) < 3:
            rgb = tuple(c * 2 // 3 for c in rgb)
        return rgb + (255,)
    if name in FLOORS:
        return FLOORS[name] + (255,)
    if name.startswith("item_open_"):
        code = name[len("item_open_"):]
        kind = 0 if code in ("00", "01") else int(code[:-1])
        return box_pixel(kind, code[-1] == "0", x, y, w, h)
    if name == "item_shine":
        cx, cy = w // 2, h // 2
        on = abs(x - cx) < 2 or abs(y - cy) < 2 or abs(abs(x - cx) - abs(y - cy)) < 1
        return (255, 250, 200, 230) if on else (0, 0, 0, 0)
    return (120, 100, 80, 255)  # scrap


def generate(content_dir: pathlib.Path, out_dir: pathlib.Path) -> None:
    frames = grid(CELLS, 64, 64, 8) + grid(SMALL, 32, 32, 16, top=256)
    write_atlas(out_dir, "Atlas/Mine", WIDTH, HEIGHT, frames, frame_pixel)
