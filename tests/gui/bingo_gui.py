#!/usr/bin/env python3
"""GUI test: the bingo scene in a real window under Xvfb, against the local server. Past the
tutorial, the home's info column opens the bingo cards; the server sees bingo_data, the scene
opens, and the header's Back returns home. A line cleared through the server's control plays
its sequence on the next visit: taps go on at the bingo screen and the reward dialog, the
account shows the reward paid once, and a second visit plays nothing."""
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools" / "guitest"))
from guirun import DeviceCase, main  # noqa: E402

OUT_DIR = None
HOME_REACHED = "MainMenu: home screen reached"
HOME_LOADED = "Scene loaded: MainMenu"
BINGO_BUTTON = "OverUIRoot/Camera/Button/Bingo"
VIEW = "OverUIRoot/Camera/BingoPanel/BingoView"
SCREEN = VIEW + "/Animation/Parent/Screen"
DIALOG_BUTTON = VIEW + "/Animation/Parent/Dialog/Button"
BACK = "OverUIRoot/Camera/MenuInfomation/Info/Back"


class BingoGui(DeviceCase):
    def home_past_the_tutorial(self):
        """The home of an account past its tutorial, its news closed: the device's first
        start registers it, made so by the server."""
        return self.at_home()

    def test_open_the_cards_and_go_back_home(self):
        with self.home_past_the_tutorial() as gui:
            gui.click_until(BINGO_BUTTON, lambda: "BingoScene: opened" in gui.log(),
                            "the bingo cards open")
            self.assertIn("bingo_data", self.server.paths())
            if OUT_DIR:
                gui.screenshot(pathlib.Path(OUT_DIR) / "gui_bingo.png")
            homes = gui.log().count(HOME_LOADED)
            gui.click_until(BACK, lambda: gui.log().count(HOME_LOADED) > homes, "back home")
            gui.wait_log(HOME_REACHED)

    def test_a_cleared_line_plays_its_sequence_and_pays_once(self):
        with self.home_past_the_tutorial() as gui:
            # The home listed the bingo event, so the cards exist: clear row 1 of card 1.
            cards = self.server.control("GET", "account")["state"]["bingo"]
            for no in ("1", "2", "3"):
                cards["1"][no]["status"] = 1
            self.server.control("POST", "account", {"state": {"bingo": cards}})
            gui.click_until(BINGO_BUTTON, lambda: "BingoScene: opened" in gui.log(),
                            "the bingo cards open")
            gui.wait_log("##### ビンゴ 画面 アニメーション")
            gui.click_until(SCREEN, lambda: "##### ビンゴ アニメーション 終了" in gui.log(),
                            "past the bingo screen")
            # The row of one line pays two entries, one per tap.
            gui.wait_log("BingoRewardDialogGroup: ")
            gui.click_until(DIALOG_BUTTON,
                            lambda: gui.log().count("BingoRewardDialogGroup: ") >= 2,
                            "the second entry")
            gui.click_until(DIALOG_BUTTON,
                            lambda: "BingoAnimationGroup: sequence ended" in gui.log(),
                            "the sequence ends")
            self.assertEqual(self.server.paths().count("bingo_update"), 1)
            state = self.server.control("GET", "account")["state"]
            self.assertEqual(state["bingoPaid"], {"1": [1]})
            homes = gui.log().count(HOME_LOADED)
            gui.click_until(BACK, lambda: gui.log().count(HOME_LOADED) > homes, "back home")
            gui.wait_log(HOME_REACHED)
            opened = gui.log().count("BingoScene: opened")
            gui.click_until(BINGO_BUTTON, lambda: gui.log().count("BingoScene: opened") > opened,
                            "the bingo cards again")
            self.assertEqual(self.server.paths().count("bingo_update"), 1, "nothing plays again")


if __name__ == "__main__":
    main(globals())
