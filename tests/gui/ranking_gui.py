#!/usr/bin/env python3
"""GUI test: the guerrilla window and the hierarchy ranking in a real window under Xvfb,
against the local server. Past the tutorial the home shows the guerrilla events' time panel;
from the world map's event island into the hierarchy event, a tap opens its ranking, a tap the
next page (the server receives hierarchy_ranking_next with the last row's score), and the
rewards open and close again to the ranking."""
import json
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools" / "guitest"))
from guirun import DeviceCase, main  # noqa: E402

OUT_DIR = None
ISLAND = "UI Root/Camera/WorldPanel/WorldMap/Item005"
HOME_PANEL = "OverUIRoot/Camera/EventInfoGroup/EventGuerrillaInfoView"
PANEL = "OverUIRoot/Camera/EventMainPanel/"
ROWS = PANEL + "EventSelectView/ScrollView/Grid/"
RANKING = PANEL + "EventRankingView/"
REWARDS = PANEL + "EventRankingRewardView/"
BACK = "OverUIRoot/Camera/MenuInfomation/Info/Back"


class RankingGui(DeviceCase):
    def test_the_home_panel_then_the_ranking_its_next_page_and_the_rewards(self):
        # The device's first start registers an account the server makes past the tutorial.
        with self.at_home() as gui:
            gui.wait(lambda: gui.shown(HOME_PANEL + "/Labels/Info", 0.9), "the home's guerrilla window")
            self.assertEqual(gui.text_of(HOME_PANEL + "/Labels/Name"), "ゲリラ襲来！黄金盗賊団")
            self.assertEqual(gui.text_of(HOME_PANEL + "/Labels/Info"), "開催中")
            if OUT_DIR:
                gui.screenshot(pathlib.Path(OUT_DIR) / "gui_ranking_home.png")
        with self.session("WorldMapNew") as gui:
            gui.wait(lambda: gui.shown(ISLAND, 0.99), "the event island")
            gui.click_until(ISLAND, lambda: "EventScene: opened" in gui.log(), "the event list")
            row = ROWS + "EventSelectItem01/SelectButton"
            gui.wait(lambda: gui.shown(row, 0.99), "the hierarchy row")
            button = PANEL + "DungeonView/RankingButton"
            gui.click_until(row, lambda: gui.shown(button, 0.99), "the ranking button")
            last = RANKING + "ScrollView/Grid/99/Score"
            gui.click_until(button, lambda: gui.text_of(last), "the ranking's first page")
            score = int(gui.text_of(last))
            first_rank = gui.text_of(RANKING + "ScrollView/Grid/0/Rank")
            gui.click_until(RANKING + "NextButton",
                            lambda: gui.text_of(RANKING + "ScrollView/Grid/0/Rank") != first_rank,
                            "the next page")
            sent = [json.loads(r["json"]) for r in self.server.requests()
                    if r["path"] == "hierarchy_ranking_next"]
            self.assertTrue(sent)
            self.assertEqual(sent[0]["offsetScore"], score)
            gui.click_until(RANKING + "RewardButton",
                            lambda: gui.shown(REWARDS + "ScrollView/Top/1-1/Range", 0.9), "the rewards")
            self.assertEqual(gui.text_of(REWARDS + "ScrollView/Top/1-1/Range"), "1～1位")
            if OUT_DIR:
                gui.screenshot(pathlib.Path(OUT_DIR) / "gui_ranking_rewards.png")
            gui.click_until(BACK, lambda: gui.shown(RANKING + "NextButton", 0.9),
                            "back to the ranking")
            self.assertFalse(gui.shown(REWARDS + "ScrollView"))


if __name__ == "__main__":
    main(globals())
