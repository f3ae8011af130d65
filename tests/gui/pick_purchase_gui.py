#!/usr/bin/env python3
"""GUI test: the pick purchase in a real window under Xvfb, against the local server. With
the picks set short, the party choice's Go shows the purchase; gold is chosen, the
confirmation's Yes buys the recovery, the success text is closed, and Go again starts the
stage; once more with the purchase's answer lost and sent again from the error dialog."""
import sys
import tempfile
import unittest
import pathlib

ROOT = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools" / "guitest"))
from guirun import GuiSession, LocalServer, main  # noqa: E402

CLIENT = None
BUNDLES = None
OUT_DIR = None
OVER = "OverUIRoot/Camera/"
ISLAND = "UI Root/Camera/WorldPanel/WorldMap/Item000"
DUNGEON = OVER + "DungeonPanel/Scroll/Grid/item00"
STAGE = OVER + "StagePanel/Scroll/Grid/item00"
GO = OVER + "PartyPanel/Party/Button"
BUY = OVER + "PartyPanel/PickBuyDialog/PickBuyDialog/"
ERROR_DIALOG = "GlobalInstance/ApiView/Dialog/Body"
FULL = 0.9


class PickPurchaseGui(unittest.TestCase):
    def setUp(self):
        self.server = LocalServer(BUNDLES)
        self.assertIn("api", self.server.info, "the local server did not start")

    def tearDown(self):
        self.server.close()

    def registered(self, status):
        """Client arguments on a fresh data folder whose first start registers an account the
        server makes with the status, past the main tutorial and the lessons."""
        data = tempfile.TemporaryDirectory(prefix="qel_gui_picks_")
        self.addCleanup(data.cleanup)
        self.server.control("POST", "settings", {"new_accounts": {
            "status": dict(status, maintutorial="19", subtutorial="1" * 15)}})
        return [*self.server.args(), "--scene", "MainMenu", "--data-dir", data.name]

    def buy_then_start(self, lost_answer):
        """Party choice with no picks, Go, gold, Yes: the success text's OK closes the purchase
        and Go then starts the stage. With lost_answer the purchase's answer is dropped once
        and the request error dialog's Retry sends it again: charged once all the same, and
        its success text must take the tap just as the first try's does."""
        # The sample recovery restores 10 picks for 50 gold stones.
        args = self.registered({"axe": "0", "axe_plus": "0", "freegold": "500", "paygold": "0",
                                "gold": "500", "silver": "0"})
        with GuiSession(CLIENT, extra_args=args, timeout=180) as gui:
            gui.click_until(OVER + "MenuInfomation/Btn/Button/Dungeon",
                            lambda: "Scene loaded: WorldMapNew" in gui.log(), "the world map")
            for tapped, then in ((ISLAND, DUNGEON), (DUNGEON, STAGE), (STAGE, GO)):
                gui.click_until(tapped, lambda: gui.shown(then, FULL), then)
            gui.click_until(GO, lambda: gui.shown(BUY + "Panel/YesBtn", FULL), "the pick purchase")
            self.assertEqual(gui.text_of(BUY + "Panel/YesBtn/SubLabel"), "×50")
            gui.click_until(BUY + "Panel/YesBtn", lambda: gui.shown(BUY + "BuyCheckPanel/Btn/Yes", FULL),
                            "the confirmation")
            self.assertEqual(gui.text_of(BUY + "BuyCheckPanel/Dialog/Center/ResultLabel/AfterNum"), "10")
            if OUT_DIR and not lost_answer:
                gui.screenshot(pathlib.Path(OUT_DIR) / "gui_pick_purchase.png")
            if lost_answer:
                # Armed now: the quote before it went through.
                self.server.control("POST", "faults", {"path": "shop_buy", "kind": "drop", "count": 1})
                gui.click_until(BUY + "BuyCheckPanel/Btn/Yes", lambda: self.retry_of(gui),
                                "the request error dialog")
                gui.click_until(self.retry_of(gui), lambda: gui.shown(BUY + "Panel/EtcBtn", FULL),
                                "the success text after Retry")
            else:
                gui.click_until(BUY + "BuyCheckPanel/Btn/Yes", lambda: gui.shown(BUY + "Panel/EtcBtn", FULL),
                                "the success text")
            status = self.server.control("GET", "account")["state"]["status"]
            self.assertEqual(status["gold"], "450")
            self.assertGreaterEqual(int(status["axe"]), 10)
            gui.wait_still(BUY + "Panel/EtcBtn")
            self.assertFalse(gui.shown(BUY + "Panel/EtcBtn/DisableMask", 0.1), "the OK is greyed")
            gui.click_until(BUY + "Panel/EtcBtn", lambda: not gui.shown(BUY + "Panel/EtcBtn", 0.1),
                            "the purchase closed")
            gui.click_until(GO, lambda: "Scene loaded: Introduction" in gui.log(), "the stage's start")
        requests = self.server.control("GET", "requests")["requests"]
        starts = [e for e in requests if e["path"] == "stage_start"]
        self.assertEqual(len(starts), 1)
        self.assertEqual(starts[0]["code"], "0000")
        buys = [e for e in requests if e["path"] == "shop_buy"]
        self.assertEqual(len(buys), 3 if lost_answer else 2, "the quote, the purchase and its retry")

    @staticmethod
    def retry_of(gui):
        """The request error dialog's Retry button, when it shows one."""
        for side in ("ButtonLeft", "ButtonRight"):
            if gui.text_of(f"{ERROR_DIALOG}/{side}/Label") == "リトライ":
                return f"{ERROR_DIALOG}/{side}"
        return None

    def test_short_picks_bought_with_gold_then_the_stage_starts(self):
        self.buy_then_start(lost_answer=False)

    def test_a_lost_purchase_answer_retried_then_the_stage_starts(self):
        self.buy_then_start(lost_answer=True)

if __name__ == "__main__":
    main(globals())
