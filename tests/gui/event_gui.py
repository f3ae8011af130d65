#!/usr/bin/env python3
"""GUI test: the event scene in a real window under Xvfb, against the local server. Past the
tutorial, the world map's event island opens the event list: the guerrilla and hierarchy
events' rows, the guerrilla row counting down in its window; the header's Back returns to the
world map."""
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools" / "guitest"))
from guirun import DeviceCase, main  # noqa: E402

OUT_DIR = None
MAP_LOADED = "Scene loaded: WorldMapNew"
ISLAND = "UI Root/Camera/WorldPanel/WorldMap/Item005"
ROWS = "OverUIRoot/Camera/EventMainPanel/EventSelectView/ScrollView/Grid/"


class EventGui(DeviceCase):
    def test_the_island_opens_the_event_list_and_back_returns_to_the_map(self):
        # The first start registers the device's account; it is then past the tutorial.
        with self.session("MainMenu") as gui:
            gui.wait_log("MainMenu: home data applied")
        self.server.control("POST", "account", {"status": {"maintutorial": "19"}})
        with self.session("WorldMapNew") as gui:
            gui.wait(lambda: gui.shown(ISLAND, 0.99), "the event island")
            gui.click_until(ISLAND, lambda: "EventScene: opened" in gui.log(), "the event list")
            gui.wait(lambda: gui.shown(ROWS + "EventSelectItem01/SelectButton", 0.99), "both rows")
            self.assertEqual(gui.text_of(ROWS + "EventSelectItem00/Name"), "ゲリラ襲来！黄金盗賊団")
            self.assertEqual(gui.text_of(ROWS + "EventSelectItem01/Name"), "魔王城の試練")
            first = gui.text_of(ROWS + "EventSelectItem00/TimeLimit") or ""
            self.assertTrue(first.startswith("残り  "), first)
            gui.wait(lambda: gui.text_of(ROWS + "EventSelectItem00/TimeLimit") != first,
                     "the guerrilla countdown moving")
            if OUT_DIR:
                gui.screenshot(pathlib.Path(OUT_DIR) / "gui_event.png")
            maps = gui.log().count(MAP_LOADED)
            gui.click_until("OverUIRoot/Camera/MenuInfomation/Info/Back",
                            lambda: gui.log().count(MAP_LOADED) > maps, "back to the world map")


if __name__ == "__main__":
    main(globals())
