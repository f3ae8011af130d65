#!/usr/bin/env python3
"""GUI test: the dig scene in a real window under Xvfb, against the local server. A player
past the tutorial, with an ended dig seeded through the control endpoint, goes from the
home's footer into the dig, collects the slot with a plain click (the server logs one
gacha_end and frees the slot, which the screen then shows free) and goes Back to the home.
With three heroes in the box, a free slot opens the hero-team selection: three heroes chosen
by taps on cards and box cells (the server logs each gacha_estimate with their box
sequences), then Back to the slots. The whole road: three heroes and Start by taps, the
confirmation's Yes (the server logs gacha_start), the server clock moved through control
until the slot ends, and the collection back to the slots with the slot free. A slot digging
under a shortening and a reward-up shows both on its item panels, and a click on them opens
the dialog of the items in use, whose close returns to the slots. A digging slot's
finish-at-once opens the dig shop: its gold row bought by clicks on the row and the dialog's
Yes, the success message's OK, and the slot collected; the server shows the stones spent."""
import contextlib
import json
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
TICKS_PER_SECOND = 10_000_000
FOOTER_DIG = "OverUIRoot/Camera/MenuInfomation/Btn/Button/Dig"
BACK = "OverUIRoot/Camera/MenuInfomation/Info/Back"
SLOT = "OverUIRoot/Camera/DigPanel/MainPanel/Scroll/Grid/0"
SELECT = "OverUIRoot/Camera/DigPanel/SelectPanel"
CARD = SELECT + "/MainPage/Heros/{}"
CELL = SELECT + "/BoxPage/ItemListPanel/Grid/{:03d}"
STATUS_CLOSE = SELECT + "/StatusPage/Close"
RESULT_OK = "OverUIRoot/Camera/DigPanel/AnimationPanel/ItemBox/BtnOK"
HOME_REACHED = "*** _state = Waiting"


def close_result(gui):
    """The result of a collection waits on its OK; OK hides it and the slots come back."""
    gui.wait(lambda: gui.shown(RESULT_OK), "the result's OK")
    gui.click_until(RESULT_OK, lambda: not gui.shown(RESULT_OK), "the result closed")


class DigGui(unittest.TestCase):
    def setUp(self):
        self.server = LocalServer(BUNDLES)
        self.assertIn("api", self.server.info, "the local server did not start")
        data = tempfile.TemporaryDirectory(prefix="qel_gui_dig_")
        self.addCleanup(data.cleanup)
        self.args = [*self.server.args(), "--scene", "MainMenu", "--data-dir", data.name]

    def tearDown(self):
        self.server.close()

    def prepare(self, fields):
        """Accounts the server registers from now on start with these fields of POST account:
        the device's first start registers one so."""
        self.server.control("POST", "settings", {"new_accounts": fields})

    def seed_ended_dig(self):
        """The device's account: past the tutorials, slot 1 ended."""
        now = self.server.control("GET", "clock")["now_ticks"]
        slot = {"gridid": 1, "expandtype": 1, "rental_end": None, "status": "digging",
                "end": now - 60 * TICKS_PER_SECOND, "heroes": [{"boxseq": "1", "heroid": 1}],
                "rank": "C", "grade": 2, "skillkind": 0, "skillid": 0, "recipe": 0,
                "timeitem": 0, "shortening": None, "rewardup": None}
        free = {"gridid": 2, "expandtype": 1, "rental_end": None, "status": "free"}
        self.prepare({
            "status": {"maintutorial": "19", "subtutorial": "1" * 15},
            "state": {"dig": {"slots": [slot, free], "next_digseq": 2}}})

    def seed_heroes(self):
        """Past the tutorials, both slots free; at the home, three heroes (901 to 903) put into
        the registered account's box, which the selection asks for as it opens."""
        self.prepare({"status": {"maintutorial": "19", "subtutorial": "1" * 15}})

        def heroes():
            box = self.server.control("GET", "account")["state"]["box"]
            box += [{"boxseq": str(900 + i), "boxkind": "1", "id": str(i), "lv": "1",
                     "favoriteflg": "0", "partyflg": "0", "getdate": "0"} for i in (1, 2, 3)]
            self.server.control("POST", "account", {"box": box})
        return heroes

    def estimates(self):
        return [json.loads(json.loads(r["json"])["herolist"]) for r in self.server.requests()
                if r["path"] == "gacha_estimate"]

    @contextlib.contextmanager
    def into_dig(self, seed):
        """seed() prepares the account the device's first start registers (and may return
        what to write into it once the home is reached); the run goes from the home's footer
        to the dig slots."""
        at_home = seed()
        with GuiSession(CLIENT, extra_args=self.args, timeout=180) as gui:
            gui.wait_log(HOME_REACHED)
            if at_home:
                at_home()
            gui.click_until(FOOTER_DIG, lambda: "Dig: waiting with" in gui.log(), "the dig slots")
            yield gui

    def test_select(self):
        with self.into_dig(self.seed_heroes) as gui:
            free = f"{SLOT}/Right"
            gui.click_until(free, lambda: gui.shown(CARD.format(0), alpha=0.99), "the selection")
            self.assertIn("box_data", self.server.paths())
            for card in range(3):
                self.choose(gui, card)
            self.assertEqual([[e["boxseq"] for e in team] for team in self.estimates()],
                             [["901"], ["901", "902"], ["901", "902", "903"]])
            if OUT_DIR:
                gui.screenshot(pathlib.Path(OUT_DIR) / "gui_dig_select.png")
            gui.click_until(BACK, lambda: gui.shown(free, alpha=0.99), "Back to the slots")
            self.assertNotIn("gacha_start", self.server.paths())

    def choose(self, gui, card):
        """A card, then its hero's cell, until the estimate is in the server's log."""
        gui.click_until(CARD.format(card), lambda: gui.shown(CELL.format(card), alpha=0.99),
                        "the box")
        sent = len(self.estimates())
        cell = CELL.format(card)
        # A cell pressed past half a second opens its hero's status sheet instead, and a press
        # held for a few frames of a slow client lasts that long: the cell gets plain clicks.
        gui.click_until(cell, lambda: len(self.estimates()) > sent or gui.shown(STATUS_CLOSE),
                        "gacha_estimate in the server's log", plain=True)
        self.assertFalse(gui.shown(STATUS_CLOSE), "a plain click on a cell opened the status sheet")
        gui.wait(lambda: gui.shown(CARD.format(card), alpha=0.99), "the main page again")

    def test_road(self):
        with self.into_dig(self.seed_heroes) as gui:
            free = f"{SLOT}/Right"
            gui.click_until(free, lambda: gui.shown(CARD.format(0), alpha=0.99), "the selection")
            for card in range(3):
                self.choose(gui, card)
            start, yes = f"{SELECT}/MainPage/Btn", f"{SELECT}/CheckPage/Check/BtnYes"
            gui.click_until(start, lambda: gui.shown(yes, alpha=0.99), "the confirmation")
            gui.click_until(yes, lambda: "gacha_start" in self.server.paths(), "gacha_start")
            gui.wait(lambda: gui.shown(f"{SLOT}/Center/DigObject/Timer"), "the slot digging")
            if OUT_DIR:
                gui.screenshot(pathlib.Path(OUT_DIR) / "gui_dig_started.png")
        slots = self.server.control("GET", "account")["state"]["dig"]["slots"]
        self.assertEqual(slots[0]["status"], "digging")
        self.assertEqual([h["boxseq"] for h in slots[0]["heroes"]], ["901", "902", "903"])
        # Past the dig's end on the server clock; the next run reads it at its login.
        self.server.control("POST", "clock", {"advance_seconds": 600})
        with GuiSession(CLIENT, extra_args=self.args, timeout=180) as gui:
            gui.wait_log(HOME_REACHED)
            gui.click_until(FOOTER_DIG, lambda: "Dig: waiting with" in gui.log(), "the dig slots")
            finish = f"{SLOT}/Center/EndObject/FinishButton"
            gui.click_until(finish, lambda: "gacha_end" in self.server.paths(), "gacha_end")
            close_result(gui)
            gui.wait(lambda: gui.text_of(f"{SLOT}/Center/Status") == "空き採掘枠",
                     "the slot shown free")
        self.assertEqual(self.server.control("GET", "account")["state"]["dig"]["slots"][0]
                         ["status"], "free")

    def seed_items(self):
        """Past the tutorials, slot 1 digging for an hour under both running items."""
        now = self.server.control("GET", "clock")["now_ticks"]
        hour = 3600 * TICKS_PER_SECOND
        slot = {"gridid": 1, "expandtype": 1, "rental_end": None, "status": "digging",
                "end": now + hour, "heroes": [{"boxseq": "1", "heroid": 1}],
                "rank": "C", "grade": 2, "skillkind": 0, "skillid": 0, "recipe": 0,
                "timeitem": 0,
                "shortening": {"effectnum": 30, "end": now + hour, "name": "時短ドリル"},
                "rewardup": {"effectnum": 1, "end": now + 2 * hour, "name": "報酬アップ"}}
        free = {"gridid": 2, "expandtype": 1, "rental_end": None, "status": "free"}
        self.prepare({
            "status": {"maintutorial": "19", "subtutorial": "1" * 15},
            "state": {"dig": {"slots": [slot, free], "next_digseq": 2}}})

    def test_items(self):
        with self.into_dig(self.seed_items) as gui:
            items = f"{SLOT}/Center/DigObject/Items"
            gui.wait(lambda: gui.text_of(f"{items}/Shortening/Button/Value") == "70％",
                     "the shortening panel")
            self.assertEqual(gui.text_of(f"{items}/Rewardup/Button/Value"), "2倍")
            if OUT_DIR:
                gui.screenshot(pathlib.Path(OUT_DIR) / "gui_dig_items.png")
            dialog = "OverUIRoot/Camera/DigPanel/MainPanel/ItemDialog/Dialog"
            # Whichever panel is in front opens the dialog.
            gui.click_until(f"{items}/Shortening/Button", lambda: gui.shown(
                f"{dialog}/Button", alpha=0.99), "the items in use")
            self.assertEqual(gui.text_of(f"{dialog}/Items/0/Name"), "時短ドリル")
            self.assertEqual(gui.text_of(f"{dialog}/Items/1/Name"), "報酬アップ")
            gui.click_until(f"{dialog}/Button", lambda: not gui.shown(f"{dialog}/Button"),
                            "the dialog closed")

    def seed_digging(self):
        """Past the tutorials with stones, slot 1 digging for another 1000 seconds."""
        now = self.server.control("GET", "clock")["now_ticks"]
        slot = {"gridid": 1, "expandtype": 1, "rental_end": None, "status": "digging",
                "end": now + 1000 * TICKS_PER_SECOND, "heroes": [{"boxseq": "1", "heroid": 1}],
                "rank": "C", "grade": 2, "skillkind": 0, "skillid": 0, "recipe": 0,
                "timeitem": 0, "shortening": None, "rewardup": None}
        free = {"gridid": 2, "expandtype": 1, "rental_end": None, "status": "free"}
        self.prepare({
            "status": {"maintutorial": "19", "subtutorial": "1" * 15, "freegold": "500",
                       "paygold": "0", "gold": "500"},
            "state": {"dig": {"slots": [slot, free], "next_digseq": 2}}})

    def test_shop(self):
        with self.into_dig(self.seed_digging) as gui:
            shop = "OverUIRoot/Camera/DigPanel/ShopPanel"
            row = f"{shop}/ItemList/ScrollView/Grid/0"
            finish = f"{SLOT}/Center/DigObject/Items/Shortening/Button"
            gui.click_until(finish, lambda: gui.shown(f"{row}/Button", alpha=0.99),
                            "the completion list")
            # 1000 seconds left: the stone table's 1800 s row, 2 gold.
            gui.wait(lambda: gui.text_of(f"{row}/Right/Stone/Num") == "2", "the row's price")
            if OUT_DIR:
                gui.screenshot(pathlib.Path(OUT_DIR) / "gui_dig_shop.png")
            yes = f"{shop}/Dialog/Btn/Yes"
            gui.click_until(f"{row}/Button", lambda: gui.shown(yes, alpha=0.99), "the dialog")
            ok = f"{shop}/Dialog/Btn/OK"
            gui.click_until(yes, lambda: gui.shown(ok, alpha=0.99), "the success message")
            self.assertEqual(self.server.paths().count("shop_buy"), 1)
            status = self.server.control("GET", "account")["state"]["status"]
            self.assertEqual(status["gold"], "498")
            end = f"{SLOT}/Center/EndObject/FinishButton"
            gui.click_until(ok, lambda: gui.shown(end, alpha=0.99), "the slot ended")
            gui.plain_click(end)
            gui.wait(lambda: "gacha_end" in self.server.paths(), "gacha_end in the server's log")
            close_result(gui)

    def test_collect(self):
        with self.into_dig(self.seed_ended_dig) as gui:
            finish = f"{SLOT}/Center/EndObject/FinishButton"
            gui.wait_still(finish)
            if OUT_DIR:
                gui.screenshot(pathlib.Path(OUT_DIR) / "gui_dig_slots.png")
            gui.plain_click(finish)
            gui.wait(lambda: "gacha_end" in self.server.paths(), "gacha_end in the server's log")
            close_result(gui)
            gui.wait(lambda: gui.text_of(f"{SLOT}/Center/Status") == "空き採掘枠", "the slot shown free")
            slots = self.server.control("GET", "account")["state"]["dig"]["slots"]
            self.assertEqual(slots[0]["status"], "free")
            self.assertEqual(self.server.paths().count("gacha_end"), 1)
            homes = gui.log().count(HOME_REACHED)
            gui.click_until(BACK, lambda: "Dig -> MainMenu" in gui.log(), "Back to the home")
            gui.wait(lambda: gui.log().count(HOME_REACHED) > homes, "the home again")


if __name__ == "__main__":
    main(globals())
