#!/usr/bin/env python3
"""GUI test: the lottery list in a real window under Xvfb, against the local server. From the
home's footer into the list of the sample lotteries, the first entry's single draw opens the
confirmation with the stones the server holds for the account, No returns to the list, and
the footer's Back leads to the home; and a single draw by Yes, its result page and OK back to
the list, with the header showing the stones the server left."""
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
RESULT = PANELS + "/AnimationPanel"
HEADER_GOLD = FOOTER + "/Info/Infomation/Gold"


class LotteryGui(unittest.TestCase):
    def setUp(self):
        self.server = LocalServer(BUNDLES)
        self.assertIn("api", self.server.info, "the local server did not start")

    def tearDown(self):
        self.server.close()

    def registered(self, status):
        """Client arguments on a fresh data folder whose first start registers an account the
        server makes with the status, past the main tutorial (state 19)."""
        data = tempfile.TemporaryDirectory(prefix="qel_gui_lottery_")
        self.addCleanup(data.cleanup)
        self.server.control("POST", "settings", {"new_accounts": {"status": dict(status, maintutorial="19")}})
        return [*self.server.args(), "--scene", "MainMenu", "--data-dir", data.name]

    def open_confirmation(self, gui):
        # Past the tutorial the home opens on its news; the footer leads on from there.
        gui.click_until(FOOTER + "/Btn/Button/Gacha",
                        lambda: "Scene loaded: Gacha" in gui.log(), "the lottery scene")
        gui.click_until(FIRST_SINGLE, lambda: gui.shown(CHECK + "/NoButton", alpha=0.9),
                        "the draw confirmation")

    def test_single_draw_confirmation_no_and_back_home(self):
        args = self.registered({})
        with GuiSession(CLIENT, extra_args=args, timeout=120) as gui:
            self.open_confirmation(gui)
            stones = str(self.server.control("GET", "account")["state"]["status"]["gold"])
            self.assertTrue(gui.text_of(CHECK + "/StoneLabel").startswith(stones + "["),
                            gui.text_of(CHECK + "/StoneLabel"))
            if OUT_DIR:
                gui.screenshot(pathlib.Path(OUT_DIR) / "gui_lottery_check.png")
            gui.click_until(CHECK + "/NoButton", lambda: not gui.shown(CHECK + "/NoButton"),
                            "back to the list")
            gui.wait_still(FIRST_SINGLE)
            gui.click_until(FOOTER + "/Info/Back",
                            lambda: gui.log().count("Scene loaded: MainMenu") >= 2, "back home")

    def test_yes_draws_once_and_ok_returns_with_the_servers_stones(self):
        # The first entry's single draw costs 100: 150 free stones leave 50.
        args = self.registered({"freegold": "150", "paygold": "0", "gold": "150"})
        with GuiSession(CLIENT, extra_args=args, timeout=120) as gui:
            self.open_confirmation(gui)
            gui.click_until(CHECK + "/YesButton", lambda: gui.shown(RESULT + "/Mask"),
                            "the draw's animation")
            # Taps run the flourishes and open the capsule up to the final screen.
            gui.click_until(RESULT + "/Mask", lambda: gui.shown(RESULT + "/Camera03/OkButton", alpha=0.9),
                            "the final screen")
            self.assertTrue(gui.shown(RESULT + "/Camera03/Items/Item00/Window"))
            if OUT_DIR:
                gui.screenshot(pathlib.Path(OUT_DIR) / "gui_lottery_result.png")
            gui.click_until(RESULT + "/Camera03/OkButton", lambda: not gui.shown(RESULT + "/Camera03/OkButton"),
                            "back to the list")
            gui.wait_still(FIRST_SINGLE)
            status = self.server.control("GET", "account")["state"]["status"]
            self.assertEqual(status["gold"], "50")
            self.assertEqual(gui.text_of(HEADER_GOLD), status["gold"])
        draws = [e for e in self.server.control("GET", "requests")["requests"]
                 if e["path"] == "gacha_draw"]
        self.assertEqual(len(draws), 1, "drawn once")


if __name__ == "__main__":
    main(globals())
