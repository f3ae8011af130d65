#!/usr/bin/env python3
"""GUI test (debug builds): the debug menu over the home in a real window under Xvfb. Its
opener opens it, a tap on the time block's freeze reaches the server's debug profile and
shows the indicator; closed, the menu opens again as it was."""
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


class DebugMenuGui(unittest.TestCase):
    def setUp(self):
        self.server = LocalServer(BUNDLES, debug_kinds=True)
        self.assertIn("api", self.server.info, "the local server did not start")

    def tearDown(self):
        self.server.close()

    def test_freeze_from_the_menu_over_the_home(self):
        extra = [*self.server.args(), "--scene", "MainMenu"]
        with GuiSession(CLIENT, extra_args=extra, timeout=120) as gui:
            gui.wait_log("home screen reached")
            gui.wait_still("DebugMenuOpener/Button")
            gui.click("DebugMenuOpener/Button")
            gui.wait(lambda: gui.shown(TIME + "/FreezeButton"), "the menu's top page")
            gui.wait_still(TIME + "/FreezeButton")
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


if __name__ == "__main__":
    main(globals())
