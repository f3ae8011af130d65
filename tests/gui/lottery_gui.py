#!/usr/bin/env python3
"""GUI test: the lottery list in a real window under Xvfb, against the local server. From the
home's footer into the list of the sample lotteries, the first entry's single draw opens the
confirmation with the stones the server holds for the account, No returns to the list, and
the footer's Back leads to the home."""
import pathlib
import sys
import tempfile
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools" / "guitest"))
from guirun import GuiSession, LocalServer, main  # noqa: E402

CLIENT = None
BUNDLES = None
OUT_DIR = None
FOOTER = "OverUIRoot/Camera/MenuInfomation"
PANELS = "OverUIRoot/Camera/GachaPanel"
FIRST_SINGLE = PANELS + "/MainPanel/ScrollView/Grid/00/Gold1Button"
CHECK = PANELS + "/CheckPanel"


class LotteryGui(unittest.TestCase):
    def setUp(self):
        self.server = LocalServer(BUNDLES)
        self.assertIn("api", self.server.info, "the local server did not start")

    def tearDown(self):
        self.server.close()

    def test_single_draw_confirmation_no_and_back_home(self):
        # The first run registers; the account then leaves the main tutorial (state 19).
        data = tempfile.TemporaryDirectory(prefix="qel_gui_lottery_")
        self.addCleanup(data.cleanup)
        args = [*self.server.args(), "--scene", "MainMenu", "--data-dir", data.name]
        with GuiSession(CLIENT, extra_args=args, timeout=120) as gui:
            gui.wait_log("home screen reached")
        self.server.control("POST", "account", {"status": {"maintutorial": "19"}})
        stones = str(self.server.control("GET", "account")["state"]["status"]["gold"])
        with GuiSession(CLIENT, extra_args=args, timeout=120) as gui:
            # Past the tutorial the home opens on its news; the footer leads on from there.
            gui.click_until(FOOTER + "/Btn/Button/Gacha",
                            lambda: "Scene loaded: Gacha" in gui.log(), "the lottery scene")
            gui.wait_still(FIRST_SINGLE)
            gui.click_until(FIRST_SINGLE, lambda: gui.shown(CHECK + "/NoButton", alpha=0.9),
                            "the draw confirmation")
            self.assertTrue(gui.text_of(CHECK + "/StoneLabel").startswith(stones + " "),
                            gui.text_of(CHECK + "/StoneLabel"))
            if OUT_DIR:
                gui.screenshot(pathlib.Path(OUT_DIR) / "gui_lottery_check.png")
            gui.click_until(CHECK + "/NoButton", lambda: not gui.shown(CHECK + "/NoButton"),
                            "back to the list")
            gui.wait_still(FIRST_SINGLE)
            gui.click_until(FOOTER + "/Info/Back",
                            lambda: gui.log().count("Scene loaded: MainMenu") >= 2, "back home")


if __name__ == "__main__":
    main(globals())
