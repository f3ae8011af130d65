"""Placeholder art for the widget gallery and the UI toolkit's tests: an atlas of simple
shapes (a bordered button, a sliced frame, a check mark, a bar, a dot, a star) with its
frame list, and a numbered sprite sheet of 4 by 2 cells. Drawn here from primitives."""
import json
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


# Frames in a 256 by 128 atlas: name -> (x, y, w, h, border [l, b, r, t])
FRAMES = {
    "button": (0, 0, 64, 64, [12, 12, 12, 12]),
    "frame": (64, 0, 64, 64, [16, 16, 16, 16]),
    "check": (128, 0, 32, 32, None),
    "box": (160, 0, 32, 32, [6, 6, 6, 6]),
    "bar": (192, 0, 64, 16, [4, 4, 4, 4]),
    "dot": (192, 16, 16, 16, None),
    "star": (0, 64, 64, 64, None),
    "white": (208, 16, 16, 16, None),
}


def atlas_pixel(x: int, y: int):
    for name, (fx, fy, fw, fh, _border) in FRAMES.items():
        if fx <= x < fx + fw and fy <= y < fy + fh:
            return frame_pixel(name, x - fx, y - fy, fw, fh)
    return (0, 0, 0, 0)


def frame_pixel(name, x, y, w, h):
    edge = min(x, y, w - 1 - x, h - 1 - y)
    if name == "button":
        if edge < 3:
            return (30, 60, 120, 255)
        return (70, 130, 220, 255) if y < h // 2 else (50, 100, 190, 255)
    if name == "frame":
        if edge < 4:
            return (230, 200, 90, 255)
        return (40, 40, 60, 230)
    if name == "check":
        # A thick tick: two strokes.
        on = (abs((y - 18) - (x - 8)) <= 2 and 6 <= x <= 14) or (abs((y - 22) + (x - 14) * 0.8) <= 2.5 and 13 <= x <= 28)
        return (60, 220, 90, 255) if on else (0, 0, 0, 0)
    if name == "box":
        return (220, 220, 220, 255) if edge < 3 else (60, 60, 70, 255)
    if name == "bar":
        return (250, 250, 250, 255)
    if name == "dot":
        d = (x - 7.5) ** 2 + (y - 7.5) ** 2
        return (255, 255, 255, 255 if d < 40 else 0)
    if name == "star":
        import math
        cx, cy = x - 31.5, y - 31.5
        r = math.hypot(cx, cy)
        a = math.atan2(cy, cx)
        limit = 18 + 12 * abs(math.cos(2.5 * a))
        return (255, 210, 60, 255) if r < limit else (0, 0, 0, 0)
    return (255, 255, 255, 255)


DIGITS = ["111101101101111", "010110010010111", "111001111100111", "111001111001111",
          "101101111001001", "111100111001111", "111100111101111", "111001001001001"]
SHEET_COLOURS = [(230, 80, 80), (230, 160, 60), (220, 220, 70), (90, 200, 90),
                 (70, 190, 220), (80, 110, 230), (160, 90, 220), (220, 90, 170)]


def sheet_pixel(x, y):
    cell = (y // 64) * 4 + x // 64
    cx, cy = x % 64, y % 64
    r, g, b = SHEET_COLOURS[cell]
    gx, gy = (cx - 20) // 8, (cy - 12) // 8
    if 0 <= gx < 3 and 0 <= gy < 5 and DIGITS[cell][gy * 3 + gx] == "1":
        return (255, 255, 255, 255)
    return (r, g, b, 255)


def generate(content_dir: pathlib.Path, out_dir: pathlib.Path) -> None:
    atlas_dir = out_dir / "Atlas"
    write_png(atlas_dir / "Gallery.png", 256, 128, atlas_pixel)
    frames = []
    for name, (x, y, w, h, border) in FRAMES.items():
        f = {"name": name, "x": x, "y": y, "w": w, "h": h}
        if border:
            f["border"] = border
        frames.append(f)
    (atlas_dir / "Gallery.json").write_text(json.dumps({"texture": "Atlas/Gallery.png", "frames": frames}, indent=1))
    write_png(out_dir / "Texture" / "GallerySheet.png", 256, 128, sheet_pixel)
    clips = {"clips": [{"name": "Pulse", "length": 1.0, "loop": True,
                        "tracks": [{"path": "", "property": "scale", "keys": [[0, 1, 1], [0.5, 1.3, 1.3], [1.0, 1, 1]]}],
                        "events": [{"time": 0.5, "method": "Peak"}]}]}
    anim_dir = out_dir / "Anim"
    anim_dir.mkdir(parents=True, exist_ok=True)
    (anim_dir / "GalleryClips.json").write_text(json.dumps(clips, indent=1))
