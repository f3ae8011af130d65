"""Placeholder art of the battle's banners and the hero field: the atlas "Atlas/PuzzleLogo"
(the four logos, the combo highlight and the caution strip), the atlas
"Atlas/PuzzleCorridor" (the four floor tiles, the four doors, the HP gauge's and the time
meter's parts, the speech bubble and the HP gauge's tutorial guide), and the entrance pictures under "UI/Background/"
(back and front of each of the four art sets). Every picture carries its name or number in
letters, so a capture tells them apart."""
import pathlib

from pngkit import CLEAR, WHITE, Canvas, write_atlas_json

LOGOS = [  # name, size, colour, caption
    ("logo_start", 100, 30, (60, 170, 255, 255), "START"),
    ("logo_herodie", 160, 40, (200, 60, 60, 255), "HERO DIE"),
    ("logo_stageclear", 120, 32, (250, 200, 40, 255), "CLEAR"),
    ("logo_gameover", 160, 40, (110, 40, 160, 255), "GAME OVER"),
]
TILE_W, TILE_H = 720, 100
# Floor colours of the four art sets.
FLOORS = [(70, 90, 70, 255), (90, 80, 60, 255), (60, 70, 100, 255), (90, 50, 60, 255)]


def logo_atlas(out_dir):
    c = Canvas(256, 256)
    frames, y = [], 0
    for name, w, h, rgb, caption in LOGOS:
        c.rect(0, y, w, h, rgb)
        c.frame(0, y, w, h, 2, WHITE)
        scale = 2 if len(caption) * 8 > w - 8 else 3
        c.text_centered(w // 2, y + (h - 5 * scale) // 2, caption, scale, WHITE)
        frames.append((name, 0, y, w, h))
        y += h + 2
    c.rect(170, 0, 20, 20, (255, 255, 255, 200))
    frames.append(("combo_back", 170, 0, 20, 20))
    # The caution strip: yellow with black bars.
    sx, sy, sw, sh = 200, 0, 40, 200
    c.rect(sx, sy, sw, sh, (250, 210, 30, 255))
    for k in range(0, sh, 20):
        c.rect(sx, sy + k, sw, 8, (20, 20, 20, 255))
    frames.append(("caution_strip", sx, sy, sw, sh))
    c.save(pathlib.Path(out_dir) / "Atlas/PuzzleLogo.png")
    write_atlas_json(out_dir, "Atlas/PuzzleLogo", frames)


def corridor_atlas(out_dir):
    c = Canvas(TILE_W, 4 * TILE_H + 380)
    frames = []
    for i, floor in enumerate(FLOORS):
        y = i * TILE_H
        c.rect(0, y, TILE_W, TILE_H, floor)
        dark = tuple(int(v * 0.6) for v in floor[:3]) + (255,)
        c.rect(0, y, TILE_W, 4, dark)  # the seam shows where one tile meets the next
        c.rect(150, y + 4, 6, TILE_H - 4, dark)
        c.rect(564, y + 4, 6, TILE_H - 4, dark)
        c.text(20, y + 30, str(i + 1), 8, WHITE)
        frames.append((f"puz_hangout_tile{i + 1}", 0, y, TILE_W, TILE_H))
    top = 4 * TILE_H
    for i in range(4):
        x = i * 180
        c.rect(x, top, 160, 120, (120 - 20 * i, 70, 40, 255))
        c.frame(x, top, 160, 120, 4, (40, 20, 10, 255))
        c.text(x + 70, top + 45, str(i + 1), 6, WHITE)
        frames.append((f"puz_hangout_door{i + 1}", x, top, 160, 120))
    y = top + 130
    parts = [  # the gauge and meter bars are white, tinted by the code
        ("gauge_back", 0, y, 300, 24, (30, 30, 30, 255)),
        ("gauge_fore", 0, y + 30, 300, 24, WHITE),
        ("meter_back", 310, y, 300, 20, (60, 60, 80, 255)),
        ("meter_dot", 620, y, 24, 24, WHITE),
        ("meter_frame", 310, y + 30, 300, 30, WHITE),
        ("meter_face", 650, y, 48, 48, (200, 80, 200, 255)),
        ("bubble_back", 0, y + 70, 240, 80, (255, 255, 255, 235)),
    ]
    for name, x, py, w, h, col in parts:
        c.rect(x, py, w, h, col)
        frames.append((name, x, py, w, h))
    c.frame(310, y + 30, 300, 30, 3, (255, 0, 0, 255))
    # The tutorial's guide on the HP gauge: a sliced yellow outline and an arrow pointing down.
    guide = (255, 230, 40, 255)
    c.frame(250, y + 70, 48, 32, 4, guide)
    frames.append(("guide_frame", 250, y + 70, 48, 32, [8, 8, 8, 8]))
    c.rect(322, y + 70, 8, 14, guide)  # the stem above, the head narrowing to its tip below
    for row in range(16):
        c.rect(310 + row, y + 84 + row, 32 - 2 * row, 1, guide)
    frames.append(("guide_arrow", 310, y + 70, 32, 32))
    c.save(pathlib.Path(out_dir) / "Atlas/PuzzleCorridor.png")
    write_atlas_json(out_dir, "Atlas/PuzzleCorridor", frames)


def entrances(out_dir):
    for i, floor in enumerate(FLOORS):
        back = Canvas(720, 400, floor)
        back.rect(200, 60, 320, 340, (20, 20, 24, 255))  # the dark way in
        back.text_centered(360, 20, f"B{i + 1}", 6, WHITE)
        back.save(pathlib.Path(out_dir) / f"UI/Background/puz_hangout_back{i + 1}.png")
        front = Canvas(720, 400, CLEAR)
        wall = tuple(min(255, v + 40) for v in floor[:3]) + (255,)
        front.rect(0, 0, 200, 400, wall)
        front.rect(520, 0, 200, 400, wall)
        front.rect(200, 0, 320, 60, wall)
        front.text_centered(100, 180, f"F{i + 1}", 6, WHITE)
        front.save(pathlib.Path(out_dir) / f"UI/Background/puz_hangout_front{i + 1}.png")


def generate(content_dir: pathlib.Path, out_dir: pathlib.Path) -> None:
    logo_atlas(out_dir)
    corridor_atlas(out_dir)
    entrances(out_dir)
