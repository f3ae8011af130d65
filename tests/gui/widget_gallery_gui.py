#!/usr/bin/env python3
"""GUI test: the widget gallery in a real window under Xvfb. A click on the button fires
its handler (seen in the log and on the count label), and a drag scrolls the list."""
import pathlib
import sys
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tools" / "guitest"))
from guirun import GuiSession, main  # noqa: E402

CLIENT = None
OUT_DIR = None


class WidgetGalleryGui(unittest.TestCase):
    def test_click_and_drag_in_a_real_window(self):
        with GuiSession(CLIENT, scene="WidgetGallery") as gui:
            gui.click("UI Root/Button")
            gui.wait_log("WidgetGallery: button clicked 1")
            gui.wait(lambda: gui.text_of("UI Root/ClickCount") == "clicks: 1", "the count label")

            before = gui.object("UI Root/List/Items/Item7")["center"][1]
            gui.drag("UI Root/List", 0, -140)
            gui.wait_log("WidgetGallery: list dragged to")
            gui.wait(lambda: gui.object("UI Root/List/Items/Item7")["center"][1] < before - 60,
                     "the list's items to move up")
            self.assertNotIn("list item clicked", gui.log(), "a drag must not click the item under it")

            gui.wait_still("UI Root/List/Items/Item7")
            shown = gui.visible_children("UI Root/List/Items")
            self.assertTrue(shown, "some list item shows after the drag")
            target = shown[len(shown) // 2]
            gui.click(target)
            gui.wait_log("WidgetGallery: list item clicked " + target.rsplit("/", 1)[1])
            if OUT_DIR:
                gui.screenshot(pathlib.Path(OUT_DIR) / "gui_widget_gallery.png")


if __name__ == "__main__":
    main(globals())
