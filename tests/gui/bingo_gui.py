#!/usr/bin/env python3
"""GUI test: the bingo scene in a real window under Xvfb, against the local server. Past the
tutorial, the home's info column opens the bingo cards; the server sees bingo_data, the scene
opens, and the header's Back returns home."""
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools" / "guitest"))
from guirun import DeviceCase, main  # noqa: E402

OUT_DIR = None
HOME_REACHED = "MainMenu: home screen reached"
HOME_LOADED = "Scene loaded: MainMenu"
BINGO_BUTTON = "OverUIRoot/Camera/Button/Bingo"


class BingoGui(DeviceCase):
    def test_open_the_cards_and_go_back_home(self):
        # The first start registers the device's account; it is then past the tutorial.
        with self.session("MainMenu") as gui:
            gui.wait_log("MainMenu: home data applied")
        self.server.control("POST", "account", {"status": {"maintutorial": "19"}})
        with self.session("MainMenu") as gui:
            gui.wait_log("MainMenu: home data applied")
            self.close_the_news(gui)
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
