"""Placeholder stage pictures of the pre-battle introduction (UI/Background/demoBack1 to 4
behind the shutters, demoFront and demoFront2 to 4 in front of them): a sky over ground in
each battle background's tint, and a front frame of the same hue with a clear window, so a
screenshot shows which background the stage has. Standard library only."""
import pathlib

from pngkit import write_png

W, H = 480, 300

# background number -> (sky, ground)
TINTS = {
    1: ((90, 140, 200), (70, 120, 60)),
    2: ((200, 120, 80), (120, 80, 50)),
    3: ((60, 60, 120), (50, 50, 70)),
    4: ((170, 200, 220), (200, 200, 210)),
}


def back(sky, ground):
    def pixel(x, y):
        horizon = H * 3 // 5 + (x * 7 // W) % 3 * 4
        r, g, b = sky if y < horizon else ground
        shade = 0.7 + 0.3 * (y / H)
        return (int(r * shade), int(g * shade), int(b * shade), 255)

    return pixel


def front(sky):
    r, g, b = (c // 2 for c in sky)

    def pixel(x, y):
        if 24 <= x < W - 24 and 24 <= y < H - 24:
            return (0, 0, 0, 0)
        edge = x in (23, W - 24) or y in (23, H - 24)
        return (240, 240, 240, 255) if edge else (r, g, b, 255)

    return pixel


def generate(content_dir: pathlib.Path, out_dir: pathlib.Path) -> None:
    folder = out_dir / "UI" / "Background"
    for no, (sky, ground) in TINTS.items():
        write_png(folder / f"demoBack{no}.png", W, H, back(sky, ground), level=6)
        name = "demoFront" if no == 1 else f"demoFront{no}"
        write_png(folder / f"{name}.png", W, H, front(sky), level=6)
