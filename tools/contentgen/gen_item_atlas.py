"""The item atlas and its white-effect twin with every sprite the item icons ask for: the
numbered item_NNN cells, the food and tool icons item_icon_NN and item_icon_dot_NN, the pick,
power and coin icons, one deco_NNNN@x2 per deco of the sample data, and the lock icons, ten
64 x 64 cells to a row. The only writer of these two atlases. Standard library only."""
import pathlib

import pngkit

CELL = 64
COLUMNS = 10


def names(content_dir):
    out = [f"item_{i:03d}" for i in range(1, 31)]
    out += [f"item_icon_{i:02d}" for i in range(5, 35)]
    out += [f"item_icon_dot_{i:02d}" for i in range(5, 35)]
    out += ["hakaisin", "power_100", "coin_100_gold", "coin_100_silver", "icon_lock_on", "icon_lock_off"]
    decos = sorted({pngkit.as_int(r.get("decoId"), -1) for r in pngkit.read_rows(content_dir, "deco.csv")} - {-1})
    out += [f"deco_{d:04d}@x2" for d in decos]
    return out


def draw(c, name, index, x, y, white):
    ink = pngkit.WHITE if white else pngkit.colour(index + 17)
    cx, cy = x + CELL // 2, y + CELL // 2
    if name.startswith("coin_"):
        c.disc(cx, cy, 24, pngkit.WHITE if white else ((240, 200, 40, 255) if "gold" in name else (200, 200, 210, 255)))
    elif name == "power_100":
        for dy in range(-24, 25):
            c.rect(cx - (24 - abs(dy)) // 2, cy + dy, 24 - abs(dy), 1, ink)
    elif name.startswith("icon_lock"):
        c.rect(x + 18, y + 28, 28, 24, ink)
        c.frame(x + 22, y + 12, 20, 20 if name.endswith("on") else 14, 4, ink)
    elif name == "hakaisin":
        c.rect(x + 12, y + 14, 40, 10, ink)
        c.rect(x + 28, y + 20, 8, 34, ink if white else (150, 100, 50, 255))
    else:
        c.disc(cx, cy - 4, 22, ink)
        if not name.startswith("item_icon_dot_"):
            c.frame(x + 2, y + 2, CELL - 4, CELL - 4, 2, ink)
    if not white:
        label = "".join(ch for ch in name if ch.isdigit())[-4:]
        c.text_centered(cx, y + CELL - 12, label, 1, pngkit.WHITE)


def write(out_dir, path, frames, white):
    rows = (len(frames) + COLUMNS - 1) // COLUMNS
    c = pngkit.Canvas(COLUMNS * CELL, rows * CELL)
    for i, name in enumerate(frames):
        draw(c, name, i, (i % COLUMNS) * CELL, (i // COLUMNS) * CELL, white)
    c.save(pathlib.Path(out_dir) / (path + ".png"))
    pngkit.write_atlas_json(out_dir, path, pngkit.grid(frames, CELL, CELL, COLUMNS))


def generate(content_dir, out_dir):
    frames = names(content_dir)
    write(out_dir, "UI/Puzzle/ItemAtlas", frames, False)
    write(out_dir, "UI/Puzzle/WhiteEffectItemAtlas", frames, True)
