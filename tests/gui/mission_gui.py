#!/usr/bin/env python3
"""GUI test: the mission scene in a real window under Xvfb, against the local server. With a
cleared regular mission seeded through control, the home's info column opens the missions;
a click on the row's receive button and on the confirmation's receive takes the reward, the
result dialog is closed, the account on the server holds the reward, and Back returns home."""
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools" / "guitest"))
from guirun import DeviceCase, main  # noqa: E402

OUT_DIR = None
PANEL = "OverUIRoot/Camera/MissionPanel"
HOME_REACHED = "MainMenu: home screen reached"
HOME_LOADED = "Scene loaded: MainMenu"
MISSION_BUTTON = "OverUIRoot/Camera/Button/Mission"
# Regular mission 9 pays three paid stones; it is the second regular row (8 comes first).
ROW = f"{PANEL}/ScrollView/Page_3/Row01"


class MissionGui(DeviceCase):
    def account(self):
        return self.server.control("GET", "account")["state"]

    def stones(self):
        status = self.account()["status"]
        return int(status["freegold"]) + int(status["paygold"])

    def test_receive_a_reward_and_go_back_home(self):
        # The device's first start registers an account the server makes past the tutorial
        # with a cleared mission.
        cleared = {"9": {"value": "10", "clear": 1, "received": 0, "period": ""}}
        with self.at_home(state={"missions": cleared}) as gui:
            before = self.stones()
            gui.click_until(MISSION_BUTTON,
                            lambda: "Scene loaded: Mission" in gui.log(), "the missions open")
            gui.click_until(f"{PANEL}/TabBar/Tab_3/TabSprite",
                            lambda: gui.shown(f"{ROW}/ReceiveButton"), "the regular tab")
            gui.click_until(f"{ROW}/ReceiveButton",
                            lambda: gui.shown(f"{PANEL}/ConfirmDialog/ReceiveButton", 0.9),
                            "the confirmation")
            gui.click_until(f"{PANEL}/ConfirmDialog/ReceiveButton",
                            lambda: gui.shown(f"{PANEL}/ResultDialog/CloseButton", 0.9),
                            "the result")
            if OUT_DIR:
                gui.screenshot(pathlib.Path(OUT_DIR) / "gui_mission_result.png")
            gui.click_until(f"{PANEL}/ResultDialog/CloseButton",
                            lambda: not gui.shown(f"{PANEL}/ResultDialog/CloseButton"),
                            "the result closed")
            self.assertEqual(self.account()["missions"]["9"]["received"], 1)
            self.assertEqual(self.stones(), before + 3)
            homes = gui.log().count(HOME_LOADED)
            gui.click_until("OverUIRoot/Camera/MenuInfomation/Info/Back",
                            lambda: gui.log().count(HOME_LOADED) > homes, "back home")
            gui.wait_log(HOME_REACHED)


if __name__ == "__main__":
    main(globals())
