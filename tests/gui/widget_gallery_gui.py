#!/usr/bin/env python3
"""GUI test: the widget gallery in a real window under Xvfb. A click on the button fires
its handler (seen in the log and on the count label), and a drag scrolls the list."""
import argparse
import pathlib
import sys
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tools" / "guitest"))
from guirun import GuiSession  # noqa: E402

CLIENT = None
OUT_DIR = None


class WidgetGalleryGui(unittest.TestCase):
    def test_click_and_drag_in_a_real_window(self):
        with GuiSession(CLIENT, scene="WidgetGallery") as gui:
            gui.click("UI Root/Button")
            gui.wait_log("WidgetGallery: button clicked 1")
            gui.wait(lambda: gui.text_of("UI Root/ClickCount") == "clicks: 1", "the count label")

            before = gui.center_of("UI Root/List/Items/Item0")
            gui.drag("UI Root/List", 0, -140)
            gui.wait_log("WidgetGallery: list dragged to")
            gui.wait(lambda: gui.center_of("UI Root/List/Items/Item0")[1] < before[1] - 60,
                     "the list's first item to move up")
            self.assertNotIn("list item clicked", gui.log(), "a drag must not click the item under it")

            gui.click("UI Root/List/Items/Item2")
            gui.wait_log("WidgetGallery: list item clicked Item2")
            if OUT_DIR:
                gui.screenshot(pathlib.Path(OUT_DIR) / "gui_widget_gallery.png")


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--client", required=True)
    parser.add_argument("--out", default=None)
    args, rest = parser.parse_known_args()
    CLIENT, OUT_DIR = args.client, args.out
    unittest.main(argv=[sys.argv[0], *rest])
