"""Placeholder cards of the menu's profile (UI/Menu/Profile_card_bg1..4.png): one card per
band of pick levels, darker to brighter with a stripe count of its band, so a screenshot
shows which one is up. Drawn from primitives, standard library only."""
import pathlib

from pngkit import write_png

W, H = 300, 100

# card number -> its ground colour
CARDS = {
    1: (90, 80, 70),
    2: (60, 110, 150),
    3: (70, 150, 90),
    4: (200, 160, 50),
}


def card(number, tint):
    r, g, b = tint

    def pixel(x, y):
        if x < 3 or y < 3 or x >= W - 3 or y >= H - 3:
            return (235, 230, 220, 255)
        # as many stripes on the right as the card's number
        for i in range(number):
            sx = W - 20 - i * 14
            if sx <= x < sx + 8 and 12 <= y < H - 12:
                return (245, 245, 245, 255)
        shade = 0.7 + 0.3 * (1 - x / W)
        return (int(r * shade), int(g * shade), int(b * shade), 255)

    return pixel


def generate(content_dir: pathlib.Path, out_dir: pathlib.Path) -> None:
    folder = out_dir / "UI" / "Menu"
    for number, tint in CARDS.items():
        write_png(folder / f"Profile_card_bg{number}.png", W, H, card(number, tint))
