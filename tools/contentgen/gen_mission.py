"""Placeholder pictures of the mission scene (UI/Mission/<name>.png): the special missions'
pictures named by the mission table's effect image, each a framed card with its own motif,
and the stamp the list shows when a tab has nothing left to take. Drawn from primitives,
standard library only."""
import pathlib

from pngkit import WHITE, write_png

W, H = 200, 200


def card(tint, motif):
    r, g, b = tint

    def pixel(x, y):
        if x < 4 or y < 4 or x >= W - 4 or y >= H - 4:
            return (250, 230, 160, 255)
        dx, dy = x - W // 2, y - H // 2
        if motif(dx, dy):
            return WHITE
        shade = 0.7 + 0.3 * (1 - y / H)
        return (int(r * shade), int(g * shade), int(b * shade), 255)

    return pixel


def calendar(dx, dy):
    # a page with seven day marks: the seven login days
    if -60 <= dx <= 60 and -50 <= dy <= 60 and (abs(dx) == 60 or dy in (-50, -30, 60)):
        return True
    return -30 <= dy <= 50 and any(abs(dx - (-48 + 16 * i)) <= 4 and abs(dy - 10) <= 4
                                   for i in range(7))


def crown(dx, dy):
    # a crown over a bar: every mission achieved
    if 30 <= dy <= 44 and abs(dx) <= 60:
        return True
    return -40 <= dy < 30 and abs(dx) <= 60 and (abs(abs(dx) - 60 + (dy + 40) // 2) <= 4
                                                  or (abs(dx) <= 6 and dy >= -40))


def stamp(dx, dy):
    d = dx * dx + dy * dy
    return 70 * 70 <= d <= 80 * 80 or (abs(dy) <= 6 and abs(dx) <= 50)


PICTURES = [
    ("mission_clear_login", (70, 130, 200), calendar),
    ("mission_clear_all", (190, 120, 50), crown),
    ("mission_complete", (60, 150, 90), stamp),
]


def generate(content_dir: pathlib.Path, out_dir: pathlib.Path) -> None:
    folder = out_dir / "UI" / "Mission"
    for name, tint, motif in PICTURES:
        write_png(folder / (name + ".png"), W, H, card(tint, motif))
