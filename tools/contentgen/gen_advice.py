"""Placeholder art of the advice window: one atlas with the window frame, the page
cursor, the question button and the eleven faces (five of the demon lord in purple tones,
five of his daughter in pink tones, and both together), each face marked with its number
so a screenshot shows which one is up. Drawn from primitives, standard library only."""
import json
import pathlib
import struct
import zlib

FACE = 96
# name -> (x, y, w, h, border)
FRAMES = {
    "puz_window": (0, 0, 64, 64, [16, 16, 16, 16]),
    "puz_window_cursor": (64, 0, 32, 32, None),
    "puz_button": (96, 0, 64, 64, [14, 14, 14, 14]),
}
for n in range(11):
    FRAMES["maou_face%d" % n] = ((n % 5) * FACE, 64 + (n // 5) * FACE, FACE, FACE, None)

WIDTH, HEIGHT = 5 * FACE, 64 + 3 * FACE

# 3x5 digit glyphs for the face numbers.
DIGITS = ["111101101101111", "010110010010111", "111001111100111", "111001111001111",
          "101101111001001", "111100111001111", "111100111101111", "111001001001001",
          "111101111101111", "111101111001111"]


def write_png(path, width, height, pixel):
    raw = bytearray()
    for y in range(height):
        raw.append(0)
        for x in range(width):
            raw.extend(pixel(x, y))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(raw), 9))
    png += chunk(b"IEND", b"")
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(png)


def digit_on(text, x, y, ox, oy, scale):
    for i, ch in enumerate(text):
        gx = (x - ox - i * 4 * scale) // scale
        gy = (y - oy) // scale
        if 0 <= gx < 3 and 0 <= gy < 5 and DIGITS[int(ch)][gy * 3 + gx] == "1":
            return True
    return False


def face_pixel(n, x, y):
    cx, cy = x - FACE / 2 + 0.5, y - FACE / 2 + 0.5
    if cx * cx + cy * cy > (FACE / 2 - 4) ** 2:
        return (0, 0, 0, 0)
    if n < 5:
        base = (110 + n * 20, 60, 160)
    elif n < 10:
        base = (230, 120 + (n - 5) * 20, 180)
    else:
        base = (110, 60, 160) if x < FACE // 2 else (230, 140, 180)
    if digit_on(str(n), x, y, 36 if n < 10 else 28, 52, 5):
        return (255, 255, 255, 255)
    # two eyes
    for ex in (32, 64):
        if (x - ex) ** 2 + (y - 36) ** 2 < 36:
            return (20, 20, 30, 255)
    return base + (255,)


def pixel(x, y):
    for name, (fx, fy, fw, fh, _b) in FRAMES.items():
        if fx <= x < fx + fw and fy <= y < fy + fh:
            lx, ly = x - fx, y - fy
            edge = min(lx, ly, fw - 1 - lx, fh - 1 - ly)
            if name == "puz_window":
                return (240, 220, 150, 255) if edge < 4 else (20, 16, 40, 220)
            if name == "puz_window_cursor":
                # a downward triangle
                return (250, 230, 120, 255) if ly >= 8 and abs(lx - 15.5) <= (ly - 8) * 0.7 and ly < 26 else (0, 0, 0, 0)
            if name == "puz_button":
                return (250, 250, 250, 255) if edge < 3 else (150, 60, 60, 255)
            return face_pixel(int(name[len("maou_face"):]), lx, ly)
    return (0, 0, 0, 0)


def generate(content_dir: pathlib.Path, out_dir: pathlib.Path) -> None:
    atlas_dir = out_dir / "Atlas"
    write_png(atlas_dir / "AdviceWindow.png", WIDTH, HEIGHT, pixel)
    frames = []
    for name, (x, y, w, h, border) in FRAMES.items():
        f = {"name": name, "x": x, "y": y, "w": w, "h": h}
        if border:
            f["border"] = border
        frames.append(f)
    (atlas_dir / "AdviceWindow.json").write_text(
        json.dumps({"texture": "Atlas/AdviceWindow.png", "frames": frames}, indent=1))
