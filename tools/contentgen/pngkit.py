"""The drawing kit the gen_*.py modules share: the PNG encoder, a writer for pictures given as
a colour function, a canvas that fills row spans for the big sheets, a 3 x 5 font, the atlas
layout and frame listing the client reads, and the two sample-data readers the pictures need.
Not a generator itself (build.py runs only gen_*.py). Standard library only."""
import csv
import json
import math
import pathlib
import struct
import zlib

WHITE = (255, 255, 255, 255)
CLEAR = (0, 0, 0, 0)


# --- PNG files ---------------------------------------------------------------------------

def encode_png(width: int, height: int, scanlines: bytes, level: int) -> bytes:
    """scanlines: each row as a 0 filter byte then width RGBA pixels; level: zlib's 0-9."""

    def chunk(kind: bytes, data: bytes) -> bytes:
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(scanlines, level)) + chunk(b"IEND", b""))


def write_file(path: pathlib.Path, data: bytes) -> None:
    path = pathlib.Path(path)
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(data)


def write_png(path: pathlib.Path, width: int, height: int, pixel, level: int = 9) -> None:
    """pixel: function (x, y) -> (r, g, b, a), asked once per pixel row by row. Small pictures
    only: the big sheets go through Canvas."""
    raw = bytearray()
    for y in range(height):
        raw.append(0)
        for x in range(width):
            raw.extend(pixel(x, y))
    write_file(path, encode_png(width, height, bytes(raw), level))


# --- Shapes and text ---------------------------------------------------------------------

FONT = {  # 3 x 5 glyphs, one string per row, "#" set
    "0": ["###", "#.#", "#.#", "#.#", "###"], "1": [".#.", "##.", ".#.", ".#.", "###"],
    "2": ["###", "..#", "###", "#..", "###"], "3": ["###", "..#", "###", "..#", "###"],
    "4": ["#.#", "#.#", "###", "..#", "..#"], "5": ["###", "#..", "###", "..#", "###"],
    "6": ["###", "#..", "###", "#.#", "###"], "7": ["###", "..#", "..#", "..#", "..#"],
    "8": ["###", "#.#", "###", "#.#", "###"], "9": ["###", "#.#", "###", "..#", "###"],
    "M": ["#.#", "###", "###", "#.#", "#.#"], "H": ["#.#", "#.#", "###", "#.#", "#.#"],
    "B": ["##.", "#.#", "##.", "#.#", "##."], "D": ["##.", "#.#", "#.#", "#.#", "##."],
    "E": ["###", "#..", "##.", "#..", "###"], "T": ["###", ".#.", ".#.", ".#.", ".#."],
    "I": ["###", ".#.", ".#.", ".#.", "###"], "S": ["###", "#..", "###", "..#", "###"],
    "A": [".#.", "#.#", "###", "#.#", "#.#"], "C": ["###", "#..", "#..", "#..", "###"],
    "O": ["###", "#.#", "#.#", "#.#", "###"], "R": ["##.", "#.#", "##.", "#.#", "#.#"],
    "_": ["...", "...", "...", "...", "###"], "-": ["...", "...", "###", "...", "..."],
    "G": ["###", "#..", "#.#", "#.#", "###"], "L": ["#..", "#..", "#..", "#..", "###"],
    "V": ["#.#", "#.#", "#.#", "#.#", ".#."], "U": ["#.#", "#.#", "#.#", "#.#", "###"],
    "N": ["##.", "#.#", "#.#", "#.#", "#.#"], "P": ["##.", "#.#", "##.", "#..", "#.."],
    # the rest of the alphabet and the marks a sentence needs, so placeholder pages can say
    # what they show
    "F": ["###", "#..", "##.", "#..", "#.."], "J": ["..#", "..#", "..#", "#.#", "###"],
    "K": ["#.#", "#.#", "##.", "#.#", "#.#"], "Q": ["###", "#.#", "#.#", "###", "..#"],
    "W": ["#.#", "#.#", "#.#", "###", "#.#"], "X": ["#.#", "#.#", ".#.", "#.#", "#.#"],
    "Y": ["#.#", "#.#", ".#.", ".#.", ".#."], "Z": ["###", "..#", ".#.", "#..", "###"],
    ".": ["...", "...", "...", "...", ".#."], ",": ["...", "...", "...", ".#.", "#.."],
    "!": [".#.", ".#.", ".#.", "...", ".#."], "?": ["###", "..#", ".#.", "...", ".#."],
    ":": ["...", ".#.", "...", ".#.", "..."], "'": [".#.", ".#.", "...", "...", "..."],
    "/": ["..#", "..#", ".#.", "#..", "#.."], "+": ["...", ".#.", "###", ".#.", "..."],
    "%": ["#.#", "..#", ".#.", "#..", "#.#"], "(": [".#.", "#..", "#..", "#..", ".#."],
    ")": [".#.", "..#", "..#", "..#", ".#."],
}


def text_on(text: str, x: int, y: int, ox: int, oy: int, scale: int, font=None) -> bool:
    """Whether pixel (x, y) is inked by `text` drawn at (ox, oy), glyphs `scale` pixels a dot
    and 4 dots apart: the colour-function counterpart of Canvas.text. `font` may add glyphs
    of the same form to FONT's."""
    gy = (y - oy) // scale
    if not 0 <= gy < 5:
        return False
    for i, ch in enumerate(text):
        gx = (x - ox - i * 4 * scale) // scale
        glyph = (font or FONT).get(ch)
        if glyph is not None and 0 <= gx < 3 and glyph[gy][gx] == "#":
            return True
    return False


def edge(x: int, y: int, w: int, h: int) -> int:
    """Distance of (x, y) from the nearest side of a w x h box: borders are `edge(...) < t`."""
    return min(x, y, w - 1 - x, h - 1 - y)


def colour(seed: int, light: float = 1.0):
    """A distinct, saturated colour per id (golden-angle hue steps)."""
    h = (seed * 137.508) % 360 / 60
    x = 1 - abs(h % 2 - 1)
    r, g, b = [(1, x, 0), (x, 1, 0), (0, 1, x), (0, x, 1), (x, 0, 1), (1, 0, x)][int(h) % 6]
    return (int((60 + 170 * r) * light), int((60 + 170 * g) * light), int((60 + 170 * b) * light), 255)


class Canvas:
    """RGBA pixels in one bytearray; shapes fill whole row spans, which keeps big sheets fast."""

    def __init__(self, w, h, bg=CLEAR):
        self.w, self.h = w, h
        self.buf = bytearray(bytes(bg) * (w * h))

    def rect(self, x, y, w, h, c):
        x0, y0, x1, y1 = max(0, int(x)), max(0, int(y)), min(self.w, int(x + w)), min(self.h, int(y + h))
        if x1 <= x0 or y1 <= y0:
            return
        row = bytes(c) * (x1 - x0)
        for yy in range(y0, y1):
            o = (yy * self.w + x0) * 4
            self.buf[o:o + len(row)] = row

    def frame(self, x, y, w, h, t, c):
        self.rect(x, y, w, t, c)
        self.rect(x, y + h - t, w, t, c)
        self.rect(x, y, t, h, c)
        self.rect(x + w - t, y, t, h, c)

    def disc(self, cx, cy, r, c):
        for dy in range(-int(r), int(r) + 1):
            dx = int(math.sqrt(max(0.0, r * r - dy * dy)))
            self.rect(cx - dx, cy + dy, 2 * dx + 1, 1, c)

    def text(self, x, y, s, scale, c):
        for i, ch in enumerate(s):
            glyph = FONT.get(ch)
            if glyph is None:
                continue
            for gy, line in enumerate(glyph):
                for gx, bit in enumerate(line):
                    if bit == "#":
                        self.rect(x + (i * 4 + gx) * scale, y + gy * scale, scale, scale, c)

    def text_centered(self, cx, y, s, scale, c):
        self.text(cx - (len(s) * 4 - 1) * scale // 2, y, s, scale, c)

    def png(self) -> bytes:
        # The fastest compression: these sheets are many and large, and get zipped again.
        stride = self.w * 4
        raw = b"".join(b"\x00" + bytes(self.buf[i:i + stride]) for i in range(0, len(self.buf), stride))
        return encode_png(self.w, self.h, raw, 1)

    def save(self, path: pathlib.Path) -> None:
        write_file(path, self.png())


# --- Atlases -----------------------------------------------------------------------------
# A frame is (name, x, y, w, h) or (name, x, y, w, h, border [l, b, r, t]); an atlas "P" is
# P.png and P.json under the output folder, the listing naming the texture by that path.

def grid(names, cell_w, cell_h, columns, top=0):
    """Frames for `names` in cells of one size, `columns` to a row, from row `top` down."""
    return [(n, (i % columns) * cell_w, top + (i // columns) * cell_h, cell_w, cell_h) for i, n in enumerate(names)]


def write_atlas_json(out_dir: pathlib.Path, path: str, frames) -> None:
    listing = []
    for name, x, y, w, h, *rest in frames:
        f = {"name": name, "x": x, "y": y, "w": w, "h": h}
        if rest and rest[0]:
            f["border"] = rest[0]
        listing.append(f)
    target = pathlib.Path(out_dir) / (path + ".json")
    target.parent.mkdir(parents=True, exist_ok=True)
    target.write_text(json.dumps({"texture": path + ".png", "frames": listing}, indent=1))


def write_atlas(out_dir: pathlib.Path, path: str, width: int, height: int, frames, draw) -> None:
    """Draws each frame by draw(name, index, x, y, w, h) -> rgba with x, y inside the frame (the
    first frame holding a pixel wins; pixels of no frame stay clear) and writes the listing."""

    boxes = [(i, name, fx, fy, fw, fh) for i, (name, fx, fy, fw, fh, *_border) in enumerate(frames)]
    row_y, row_boxes = None, []

    def pixel(x, y):
        nonlocal row_y, row_boxes
        if y != row_y:  # asked row by row: keep only the frames this row crosses, in order
            row_y, row_boxes = y, [box for box in boxes if box[3] <= y < box[3] + box[5]]
        for i, name, fx, fy, fw, fh in row_boxes:
            if fx <= x < fx + fw:
                return draw(name, i, x - fx, y - fy, fw, fh)
        return CLEAR

    write_png(pathlib.Path(out_dir) / (path + ".png"), width, height, pixel)
    write_atlas_json(out_dir, path, frames)


# --- Sample data -------------------------------------------------------------------------

def read_rows(content_dir, name):
    """The rows of content/masterdata/<name> as dicts; none when the table is absent."""
    path = pathlib.Path(content_dir) / "masterdata" / name
    if not path.exists():
        return []
    with path.open(encoding="utf-8", newline="") as f:
        return list(csv.DictReader(f))


def as_int(text, default=0):
    try:
        return int(str(text).strip())
    except ValueError:
        return default
