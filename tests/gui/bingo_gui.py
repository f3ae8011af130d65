#!/usr/bin/env python3
"""GUI test: the bingo scene in a real window under Xvfb, against the local server. Past the
tutorial, the home's info column opens the bingo cards; the server sees bingo_data, the scene
opens, and the header's Back returns home."""
import pathlib
import sys
import time

ROOT = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools" / "guitest"))
from guirun import DeviceCase, main  # noqa: E402

OUT_DIR = None
HOME_REACHED = "MainMenu: home screen reached"
HOME_LOADED = "Scene loaded: MainMenu"
BINGO_BUTTON = "OverUIRoot/Camera/Button/Bingo"
NEWS_CLOSE = "OverUIRoot/Camera/NewsPanel/MenuWebView/TitleBar/Close"


class BingoGui(DeviceCase):
    def test_open_the_cards_and_go_back_home(self):
        # The first start registers the device's account; it is then past the tutorial.
        with self.session("MainMenu") as gui:
            gui.wait_log("MainMenu: home data applied")
        self.server.control("POST", "account", {"status": {"maintutorial": "19"}})
        with self.session("MainMenu") as gui:
            gui.wait_log("MainMenu: home data applied")
            # The day's first visit past the tutorial shows the news; the back key closes it.
            gui.wait(lambda: gui.shown(NEWS_CLOSE, 0.9), "the news page")
            deadline = time.time() + 60
            while gui.shown(NEWS_CLOSE):
                self.assertLess(time.time(), deadline, "the home's info column after the news")
                gui.key("Escape")
                time.sleep(1.5)
            gui.click_until(BINGO_BUTTON, lambda: "BingoScene: opened" in gui.log(),
                            "the bingo cards open")
            self.assertIn("bingo_data", self.server.paths())
            if OUT_DIR:
                gui.screenshot(pathlib.Path(OUT_DIR) / "gui_bingo.png")
            homes = gui.log().count(HOME_LOADED)
            gui.click_until("OverUIRoot/Camera/MenuInfomation/Info/Back",
                            lambda: gui.log().count(HOME_LOADED) > homes, "back home")
            gui.wait_log(HOME_REACHED)


if __name__ == "__main__":
    main(globals())
