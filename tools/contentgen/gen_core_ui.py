"""Placeholder art for the fade and the item atlases: the fade atlas (eight walking frames of
the demon lord, the now-loading and connecting labels), the circle wipe as a 4 by 4 sheet
(a hole that closes frame by frame, the last frame fully covered), the pickaxe atlas, and
the item and white-effect item atlases. Drawn here from primitives."""
import json
import math
import pathlib
import struct
import zlib


def write_png(path: pathlib.Path, width: int, height: int, pixels) -> None:
    """pixels: function (x, y) -> (r, g, b, a)."""
    raw = bytearray()
    for y in range(height):
        raw.append(0)
        for x in range(width):
            raw.extend(pixels(x, y))

    def chunk(kind: bytes, data: bytes) -> bytes:
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(raw), 9))
    png += chunk(b"IEND", b"")
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(png)


def write_atlas(out_dir: pathlib.Path, path: str, width: int, height: int, frames, draw) -> None:
    """frames: list of (name, x, y, w, h); draw(name, index, x, y, w, h) -> rgba."""

    def pixel(x, y):
        for i, (name, fx, fy, fw, fh) in enumerate(frames):
            if fx <= x < fx + fw and fy <= y < fy + fh:
                return draw(name, i, x - fx, y - fy, fw, fh)
        return (0, 0, 0, 0)

    write_png(out_dir / (path + ".png"), width, height, pixel)
    listing = {"texture": path + ".png",
               "frames": [{"name": n, "x": x, "y": y, "w": w, "h": h} for n, x, y, w, h in frames]}
    (out_dir / (path + ".json")).write_text(json.dumps(listing, indent=1))


def grid(names, cell_w, cell_h, columns, top=0):
    return [(n, (i % columns) * cell_w, top + (i // columns) * cell_h, cell_w, cell_h) for i, n in enumerate(names)]


def fade_draw(name, index, x, y, w, h):
    if name.startswith("maou_move_"):
        step = int(name[-2:]) - 1
        # A round dark figure with horns whose legs swing with the step.
        body = (x - 48) ** 2 + (y - 44) ** 2 < 26 ** 2
        horn = (abs(x - 30) < 4 or abs(x - 66) < 4) and 8 < y < 24
        swing = int(10 * math.sin(step / 8 * 2 * math.pi))
        leg = (abs(x - (38 + swing)) < 5 or abs(x - (58 - swing)) < 5) and 66 < y < 90
        eye = (abs(x - 40) < 3 or abs(x - 56) < 3) and abs(y - 40) < 3
        if eye:
            return (255, 220, 60, 255)
        if body or horn or leg:
            return (90, 40, 120, 255)
        return (0, 0, 0, 0)
    # The labels: a bar with a row of dots, white for loading, green for connecting.
    colour = (240, 240, 240) if name == "now_loading" else (120, 230, 140)
    if 8 <= y < h - 8 and (x // 12) % 2 == 0:
        return colour + (255,)
    return (0, 0, 0, 0)


def wipe_pixel(x, y):
    cell = (y // 128) * 4 + x // 128
    cx, cy = x % 128 - 63.5, y % 128 - 63.5
    radius = 92 * (1 - cell / 15)
    return (0, 0, 0, 0) if math.hypot(cx, cy) < radius else (0, 0, 0, 255)


def pick_draw(name, index, x, y, w, h):
    level = int(name[-2:])
    hue = (60 + level * 18) % 256
    head = abs(y - h * 0.3) < h * 0.12 and w * 0.15 < x < w * 0.85
    handle = abs(x - w / 2) < w * 0.08 and h * 0.3 < y < h * 0.9
    if head:
        return (200, hue, 255 - hue, 255)
    if handle:
        return (150, 100, 50, 255)
    return (0, 0, 0, 0)


def item_draw(white):
    def draw(name, index, x, y, w, h):
        d = math.hypot(x - w / 2 + 0.5, y - h / 2 + 0.5)
        if d > w * 0.42:
            return (0, 0, 0, 0)
        if white:
            return (255, 255, 255, 255)
        return ((index * 53) % 200 + 55, (index * 97) % 200 + 55, (index * 31) % 200 + 55, 255)
    return draw


def generate(content_dir: pathlib.Path, out_dir: pathlib.Path) -> None:
    walk = [f"maou_move_{i:02d}" for i in range(1, 9)]
    fade_frames = grid(walk, 96, 96, 4) + [("now_loading", 0, 192, 200, 32), ("connecting", 200, 192, 200, 32)]
    write_atlas(out_dir, "UI/Common/FadeAtlas", 400, 224, fade_frames, fade_draw)
    write_png(out_dir / "UI/Etc/fade_out.png", 512, 512, wipe_pixel)

    picks = [f"pickel_{i:02d}" for i in range(11)] + [f"PickelSmall_{i:02d}" for i in range(11)]
    pick_frames = grid(picks[:11], 64, 64, 11) + grid(picks[11:], 32, 32, 11, top=64)
    write_atlas(out_dir, "UI/Puzzle/PickelAtlas", 704, 96, pick_frames, pick_draw)

    items = [f"item_{i:03d}" for i in range(1, 31)]
    item_frames = grid(items, 64, 64, 10)
    write_atlas(out_dir, "UI/Puzzle/ItemAtlas", 640, 192, item_frames, item_draw(False))
    write_atlas(out_dir, "UI/Puzzle/WhiteEffectItemAtlas", 640, 192, item_frames, item_draw(True))
