#!/usr/bin/env python3
"""GUI test: the event scene in a real window under Xvfb, against the local server. Past the
tutorial, the world map's event island opens the event list: the guerrilla and hierarchy
events' rows, the guerrilla row counting down in its window; the header's Back returns to the
world map. Taps then choose the hierarchy event, its first dungeon and stage and Go: the server
receives the hierarchy start and the battle's introduction loads; each page on the way is checked
for what hides or blurs it (guirun's screen_problems)."""
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools" / "guitest"))
from guirun import DeviceCase, main  # noqa: E402

OUT_DIR = None
MAP_LOADED = "Scene loaded: WorldMapNew"
ISLAND = "UI Root/Camera/WorldPanel/WorldMap/Item005"
PANEL = "OverUIRoot/Camera/EventMainPanel/"
ROWS = PANEL + "EventSelectView/ScrollView/Grid/"
DUNGEON = PANEL + "DungeonView/ScrollView/Grid/EventDungeonItem01/DungeonButton"
STAGE = PANEL + "StageView/ScrollView/Grid/EventStageItem01/StageButton"
GO = PANEL + "PartyView/Party/StartButton"
# A bonus monster's two-line effect ("攻撃UP" over "+100") prints small to fit the mark on its
# cell; it needs the mark made larger with the cell.
KNOWN_ON_THE_PARTY = ("event-party: too small: */EventSpecialEffectView/Param/Label",)


class EventGui(DeviceCase):
    def past_the_tutorial(self):
        """The device's first start (on the world map) registers an account the server makes
        past the tutorial."""
        self.new_accounts()

    def open_the_event_list(self, gui):
        gui.wait(lambda: gui.shown(ISLAND, 0.99), "the event island")
        gui.click_until(ISLAND, lambda: "EventScene: opened" in gui.log(), "the event list")

    def test_the_island_opens_the_event_list_and_back_returns_to_the_map(self):
        self.past_the_tutorial()
        with self.session("WorldMapNew") as gui:
            self.open_the_event_list(gui)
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

    def test_taps_go_from_the_hierarchy_event_to_the_battles_introduction(self):
        self.past_the_tutorial()
        with self.session("WorldMapNew") as gui:
            self.open_the_event_list(gui)
            row = ROWS + "EventSelectItem01/SelectButton"
            gui.wait(lambda: gui.shown(row, 0.99), "the hierarchy row")
            # Each page reads: names and times clear of their pictures, nothing over anything.
            self.assert_screen_reads(gui, "event-list")
            gui.click_until(row, lambda: gui.shown(DUNGEON, 0.99), "its dungeon list")
            self.assert_screen_reads(gui, "event-dungeons")
            gui.click_until(DUNGEON, lambda: gui.shown(STAGE, 0.99), "its stage list")
            self.assert_screen_reads(gui, "event-stages")
            gui.click_until(STAGE, lambda: gui.shown(GO, 0.99), "the party view")
            self.assert_screen_reads(gui, "event-party", KNOWN_ON_THE_PARTY)
            gui.click_until(GO, lambda: "Scene loaded: Introduction" in gui.log(),
                            "the introduction")
        self.assertIn("hierarchy_start", self.server.paths())


if __name__ == "__main__":
    main(globals())
