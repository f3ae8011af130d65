"""Placeholder art of the event scene: one atlas "Atlas/Event" with the list rows' plate
"event_row" (sliced, a lit rim on dark blue), its grey mask "event_row_mask" for a row that
cannot be chosen, the "new" mark "event_new", the frames of the banner row and of the list
("event_banner_frame", "event_list_frame"), the bonus monster window's dungeon bar
"event_special_bar" and its cell plate "event_special_cell" (light, so that its tint shows an
empty cell dark), the ranking's white row plate "event_ranking_row" (tinted per row), and the scene's background UI/Event/event_bg.
Flat shapes drawn here."""
import pathlib

from pngkit import edge, text_on, write_atlas, write_png

WIDTH, HEIGHT = 128, 128
BG_W, BG_H = 180, 320  # stretched to the screen


def frame_pixel(name, index, x, y, w, h):
    e = edge(x, y, w, h)
    if name == "event_row":
        return (240, 200, 90, 255) if e < 3 else (34, 48, 92, 255)
    if name == "event_row_mask":
        return (0, 0, 0, 150)
    if name == "event_special_bar":
        return (255, 150, 60, 255) if e < 3 else (120, 40, 30, 255)
    if name == "event_ranking_row":
        # White: the rows tint it with their colours.
        return (200, 200, 210, 255) if e < 2 else (255, 255, 255, 255)
    if name == "event_special_cell":
        return (160, 160, 180, 255) if e < 3 else (235, 235, 245, 255)
    if name == "event_new":
        if text_on("NEW", x, y, 6, 4, 1):
            return (255, 255, 255, 255)
        return (220, 40, 40, 255) if e >= 2 else (255, 200, 200, 255)
    # The two frames: a rim around a translucent well.
    return (200, 170, 90, 255) if e < 4 else (10, 12, 30, 170)


def bg_pixel(x, y):
    # night sky over the event island: a gradient with a band of sea at the bottom
    if y > BG_H * 0.8:
        return (20, 50, 90, 255)
    t = y / BG_H
    return (int(40 + 40 * t), int(20 + 30 * t), int(70 + 50 * t), 255)


def generate(content_dir: pathlib.Path, out_dir: pathlib.Path) -> None:
    frames = [("event_row", 0, 0, 32, 32, [8, 8, 8, 8]),
              ("event_row_mask", 32, 0, 16, 16),
              ("event_new", 48, 0, 32, 16),
              ("event_banner_frame", 0, 32, 32, 32, [8, 8, 8, 8]),
              ("event_list_frame", 32, 32, 32, 32, [8, 8, 8, 8]),
              ("event_special_cell", 64, 32, 32, 32, [6, 6, 6, 6]),
              ("event_special_bar", 0, 64, 32, 32, [8, 8, 8, 8]),
              ("event_ranking_row", 32, 64, 16, 16, [4, 4, 4, 4])]
    write_atlas(out_dir, "Atlas/Event", WIDTH, HEIGHT, frames, frame_pixel)
    write_png(pathlib.Path(out_dir) / "UI" / "Event" / "event_bg.png", BG_W, BG_H, bg_pixel)
