#!/usr/bin/env python3
"""GUI test (debug builds): the debug menu over the home in a real window under Xvfb. Its
opener opens it, a tap on the time block's freeze reaches the server's debug profile and
shows the indicator; closed, the menu opens again as it was. On the gift page, stones sent by
taps reach the server's debug profile and wait in the account's present box."""
import contextlib
import pathlib
import sys
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools" / "guitest"))
from guirun import GuiSession, LocalServer, main  # noqa: E402

CLIENT = None
BUNDLES = None
OUT_DIR = None
TIME = "DebugMenuManager/Pages/Top/TimeInfo"
GIFT = "DebugMenuManager/Pages/Gift"
PAGES = "DebugMenuManager/Common/PageList"


class DebugMenuGui(unittest.TestCase):
    def setUp(self):
        self.server = LocalServer(BUNDLES, debug_kinds=True)
        self.assertIn("api", self.server.info, "the local server did not start")

    def tearDown(self):
        self.server.close()

    @contextlib.contextmanager
    def menu_over_the_home(self):
        """A session on the home with the menu opened on its top page."""
        extra = [*self.server.args(), "--scene", "MainMenu"]
        with GuiSession(CLIENT, extra_args=extra, timeout=120) as gui:
            gui.wait_log("home screen reached")
            gui.click("DebugMenuOpener/Button")
            gui.wait(lambda: gui.shown(TIME + "/FreezeButton"), "the menu's top page")
            yield gui

    def test_freeze_from_the_menu_over_the_home(self):
        with self.menu_over_the_home() as gui:
            gui.click(TIME + "/FreezeButton")
            gui.wait(lambda: "debug_set_freeze_time" in self.server.paths(), "the freeze request")
            gui.wait(lambda: gui.shown(TIME + "/Frozen"), "the frozen-clock indicator")
            if OUT_DIR:
                gui.screenshot(pathlib.Path(OUT_DIR) / "gui_debug_menu.png")
            gui.click("DebugMenuManager/Common/Close")
            gui.wait(lambda: not gui.shown(TIME + "/FreezeButton"), "the menu closed")
            # The same menu opens again, its indicator still on.
            gui.click("DebugMenuOpener/Button")
            gui.wait(lambda: gui.shown(TIME + "/Frozen"), "the menu opened again")

    def test_stones_from_the_gift_page_wait_in_the_present_box(self):
        with self.menu_over_the_home() as gui:
            gui.click(PAGES)
            gui.wait(lambda: gui.shown(PAGES + "/PopupList/プレゼント"), "the page list")
            gui.click(PAGES + "/PopupList/プレゼント")
            gui.wait(lambda: gui.shown(GIFT + "/StoneButton"), "the gift page")
            gui.wait_still(GIFT + "/StoneButton")
            for sent in (1, 2):
                gui.click(GIFT + "/StoneButton")
                gui.wait(lambda: self.server.paths().count("debug_add_item") >= sent,
                         "the gift request")
            state = self.server.control("GET", "account")["state"]
            stones = [(p["itemkind"], p["itemid"], p["num"]) for p in state.get("presents", [])
                      if p.get("source") == "デバッグ"]
            self.assertEqual(stones, [(7, 7002, 1), (7, 7002, 1)])


if __name__ == "__main__":
    main(globals())
