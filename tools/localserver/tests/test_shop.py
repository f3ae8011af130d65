"""The shop's quotes and purchases of every item group against the account: what each
changes, each refusal (which changes nothing), the server's own price whatever is posted,
a purchase sent again with its key, the rental's end across a clock move and the dig
completion for one slot and for every slot."""
import unittest

from gameserver import clock as clk
from gameserver import dig
from gameserver import shop
from tests.client import SampleTablesTest

MINUTE = 60 * clk.TICKS_PER_SECOND
# The sample items (shop_items.json) by group.
LEVEL_UP, RECOVERY, BOX, RENTAL, REWARD, ENDING = "1", "2", "3", "4", "5", "6"
TUTORIAL_ENDING = "7"  # the first dig lesson's free completion


class ShopTest(SampleTablesTest):
    def setUp(self):
        super().setUp()
        self.set(status={"freegold": "500", "paygold": "0", "gold": "500", "silver": "1000"})

    def set(self, **args):
        self.server.control("account", {"uid": self.client.guid, **args})

    def account(self):
        return self.server.control("account?uid=" + self.client.guid)["state"]

    def now(self):
        return self.server.control("clock", method="GET")["now_ticks"]

    def quote(self, item, **extra):
        env, data = self.client.post("shop_buy", {"itemid": item, "itemtype": item, "buykind": "0",
                                                  **extra})
        self.assertEqual(env["code"], "0000", env)
        return data

    def buy(self, item, gold="1", silver="0", gridid="0", **extra):
        env, data = self.client.post("shop_buy", {"itemid": item, "itemtype": item, "gold": gold,
                                                  "silver": silver, "buykind": "1",
                                                  "gridid": gridid, **extra})
        return env["code"], data

    def stones(self):
        status = self.account()["status"]
        return int(status["gold"]), int(status["silver"])

    def digging(self, grid, seconds_left, expandtype=1, rental_end=None):
        return {"gridid": grid, "expandtype": expandtype, "rental_end": rental_end,
                "status": "digging", "end": self.now() + seconds_left * clk.TICKS_PER_SECOND,
                "heroes": [{"boxseq": "9", "heroid": 3}], "rank": "B", "grade": 2,
                "skillkind": 1, "skillid": 4, "recipe": 0, "timeitem": 0,
                "shortening": None, "rewardup": None}

    def test_quotes_answer_their_group_from_the_account(self):
        self.set(status={"axelv": "2", "axe": "4"}, state={"maxbox": "120"})
        q = self.quote(LEVEL_UP)
        self.assertEqual(q["maxaxelv"], str(len(shop.AXE_LEVELS)))
        self.assertEqual((q["before"]["level"], q["after"]["level"]), ("2", "3"))
        self.assertEqual(q["after"]["maxnum"], str(shop.AXE_LEVELS[3][0]))
        q = self.quote(RECOVERY)
        self.assertEqual((q["beforeaxenum"], q["afteraxenum"]), ("4", "10"))
        q = self.quote(BOX)
        self.assertEqual((q["nowgridnum"], q["maxgridnum"], q["expandnum"]), ("120", "300", "5"))
        q = self.quote(RENTAL)
        self.assertEqual((q["nowgridnum"], q["maxgridnum"], q["expandnum"]), ("2", "5", "1"))
        q = self.quote(REWARD)
        self.assertEqual((q["effectnum"], q["effecttime"]), ("2", "60"))
        for item in (LEVEL_UP, RECOVERY, BOX, RENTAL, REWARD, ENDING):
            q = self.quote(item)
            self.assertIn("gold", q["priceinfo"], item)
            self.assertEqual(q["playerinfo"]["gold"], "500", item)
        self.assertEqual(self.stones(), (500, 1000), "a quote charges nothing")

    def test_purchases_apply_their_group_and_charge_the_server_price(self):
        now = self.now()
        self.set(status={"axelv": "0", "axe": "3"}, state={"maxbox": "100"})
        # Posted prices are only the chosen currency: a tampered 1 stone pays the listed 120.
        code, data = self.buy(LEVEL_UP, gold="1")
        self.assertEqual(code, "0000")
        status = self.account()["status"]
        self.assertEqual((status["axelv"], status["maxaxe"]), ("1", str(shop.AXE_LEVELS[1][0])))
        self.assertEqual(data["playerinfo"]["gold"], "380")
        code, _ = self.buy(LEVEL_UP, gold="0", silver="1")
        self.assertEqual((code, self.stones()), ("0000", (380, 700)))
        self.assertEqual(self.buy(RECOVERY)[0], "0000")
        self.assertEqual(self.account()["status"]["axe"], "13")
        self.assertEqual(self.buy(BOX)[0], "0000")
        self.assertEqual(self.account()["maxbox"], "105")
        self.assertEqual(self.buy(RENTAL)[0], "0000")
        slot = next(s for s in self.account()["dig"]["slots"] if s["gridid"] == 3)
        self.assertEqual(slot["rental_itemid"], "4")
        self.assertGreaterEqual(slot["rental_end"], now + 1440 * MINUTE)
        self.assertEqual(self.buy(REWARD)[0], "0000")
        _, data = self.client.post("shop_data", {})
        self.assertGreaterEqual(clk.from_text(data["rewardup_end"]), now + 60 * MINUTE)
        _, info = self.client.post("gacha_info", {})
        self.assertTrue(all(clk.from_text(r["rewardup_endtime"]) >= now + 60 * MINUTE
                            for r in info["normallist"]))
        _, home = self.client.post("home_data", {})
        self.assertEqual(home["itemlist"]["digrewardplusdate"], data["rewardup_end"])
        self.assertEqual([e["itemid"] for e in home["digexpandlist"]], ["4"])
        self.assertEqual(self.stones(), (380 - 50 - 80 - 100 - 60, 700))

    def test_refusals_change_nothing(self):
        now = self.now()
        top = str(len(shop.AXE_LEVELS) - 1)
        rented = [{"gridid": g, "expandtype": 2, "rental_end": now + 60 * MINUTE, "status": "free",
                   "end": None, "heroes": [], "timeitem": 0} for g in (3, 4, 5)]
        normal = [{"gridid": g, "expandtype": 1, "rental_end": None, "status": "free",
                   "end": None, "heroes": [], "timeitem": 0} for g in (1, 2)]
        cases = [
            # (what is set, item, posted gold, posted silver, code)
            ({"status": {"freegold": "49"}}, RECOVERY, "1", "0", "8005"),
            ({"status": {"silver": "299"}}, LEVEL_UP, "0", "1", "9999"),
            ({}, RECOVERY, "0", "1", "9999"),  # not sold for silver: never for nothing
            ({"status": {"axe": "10"}}, RECOVERY, "1", "0", "0206"),
            ({"status": {"axelv": top}}, LEVEL_UP, "1", "0", "9999"),
            ({"state": {"maxbox": "300"}}, BOX, "1", "0", "9999"),
            ({"state": {"dig": {"slots": normal + rented, "next_digseq": 1}}}, RENTAL, "1", "0",
             "9999"),
            ({"state": {"effects": {"rewardup": {"effectnum": 2, "end": now + MINUTE,
                                                 "name": "x"}}}}, REWARD, "1", "0", "9999"),
            ({}, ENDING, "1", "0", "9999"),  # nothing digging
        ]
        for args, item, gold, silver, want in cases:
            with self.subTest(item=item, args=args):
                self.set(status={"freegold": "500", "paygold": "0", "gold": "500",
                                 "silver": "1000", "axe": "3", "axelv": "0"},
                         state={"maxbox": "100", "effects": {}, "dig": dig.new_dig()})
                if args:
                    self.set(**args)
                before = self.account()
                code, _ = self.buy(item, gold=gold, silver=silver)
                self.assertEqual(code, want)
                after = self.account()
                for key in ("gold", "freegold", "silver", "axe", "axelv", "maxaxe"):
                    self.assertEqual(after["status"][key], before["status"][key], key)
                for key in ("maxbox", "dig", "effects"):
                    self.assertEqual(after.get(key), before.get(key), key)

    def test_a_purchase_sent_again_with_its_key_is_granted_once(self):
        self.set(state={"maxbox": "100"})
        first = self.buy(BOX, buykey="k1")
        again = self.buy(BOX, buykey="k1")
        self.assertEqual((first[0], again[0]), ("0000", "0000"))
        self.assertEqual(self.account()["maxbox"], "105")
        self.assertEqual(self.stones(), (420, 1000))
        self.assertEqual(self.buy(BOX, buykey="k2")[0], "0000")
        self.assertEqual(self.account()["maxbox"], "110")

    def test_a_rental_is_locked_again_once_its_time_has_passed_unless_it_digs(self):
        self.assertEqual(self.buy(RENTAL)[0], "0000")
        self.assertEqual(self.buy(RENTAL)[0], "0000")
        slots = self.account()["dig"]["slots"]
        # Both rentals end in a minute; grid 4 digs past that and keeps its rental until it
        # is collected.
        soon = self.now() + MINUTE
        for s in slots:
            if s["gridid"] == 3:
                s["rental_end"] = soon
            if s["gridid"] == 4:
                s.update(self.digging(4, 3600, 2, soon), rental_itemid=s["rental_itemid"])
        self.set(state={"dig": {"slots": slots, "next_digseq": 1}})
        _, home = self.client.post("home_data", {})
        self.assertEqual(len(home["digexpandlist"]), 2)
        self.server.control("clock", {"advance_seconds": 120})
        self.client.post("gacha_info", {})
        by_grid = {s["gridid"]: s for s in self.account()["dig"]["slots"]}
        self.assertIsNone(by_grid[3]["rental_end"])
        self.assertIsNotNone(by_grid[4]["rental_end"])
        self.assertEqual(self.quote(RENTAL)["nowgridnum"], "3")
        _, home = self.client.post("home_data", {})
        self.assertEqual(home["digexpandlist"], [], "an ended rental is not listed")

    def test_dig_completion_ends_one_grid_or_every_digging_slot(self):
        for gridid, ended in (("2", {2}), ("0", {1, 2})):
            with self.subTest(gridid=gridid):
                # Longest remaining 1000 s: the 1800 s row of the stone table, 2 gold.
                self.set(status={"freegold": "500", "gold": "500"},
                         state={"effects": {}, "dig": {"slots": [self.digging(1, 1000),
                                                                 self.digging(2, 500)],
                                                       "next_digseq": 1}})
                want = 2 if gridid == "0" else 1
                self.assertEqual(self.quote(ENDING, gridid=gridid)["priceinfo"]["gold"], str(want))
                code, _ = self.buy(ENDING, gold="40", gridid=gridid)
                self.assertEqual(code, "0000")
                now = self.now()
                slots = {s["gridid"]: s for s in self.account()["dig"]["slots"]}
                for grid in (1, 2):
                    done = slots[grid]["end"] <= now
                    self.assertEqual(done, grid in ended, grid)
                    self.assertEqual(slots[grid]["timeitem"], 1 if grid in ended else 0)
                    self.assertEqual(slots[grid]["rank"], "B", "kept for the collection")
                self.assertEqual(self.stones()[0], 500 - want)
        _, end = self.client.post("gacha_end", {"gridid": "1"})
        self.assertIsNotNone(end)

    def test_an_every_slot_completion_is_priced_by_the_longest_slot_wherever_it_stands(self):
        # 500 s on grid 1 (1 gold alone) and 5000 s on grid 2: the 10800 s row, 5 gold.
        for stones, code in ((5, "0000"), (4, "8005")):
            with self.subTest(stones=stones):
                self.set(status={"freegold": str(stones), "paygold": "0", "gold": str(stones)},
                         state={"effects": {}, "dig": {"slots": [self.digging(1, 500),
                                                                 self.digging(2, 5000)],
                                                       "next_digseq": 1}})
                self.assertEqual(self.quote(ENDING, gridid="0")["priceinfo"]["gold"], "5")
                self.assertEqual(self.quote(ENDING, gridid="1")["priceinfo"]["gold"], "1")
                before = self.account()["dig"]
                got, _ = self.buy(ENDING, gold="1", gridid="0")
                self.assertEqual(got, code)
                self.assertEqual(self.stones()[0], 0 if code == "0000" else stones)
                slots = self.account()["dig"]["slots"]
                if code == "0000":
                    self.assertEqual([s["timeitem"] for s in slots], [1, 1])
                else:
                    self.assertEqual(self.account()["dig"], before, "refused: nothing ends")

    def test_the_lessons_free_completion_is_sold_only_during_the_main_tutorial(self):
        listed = lambda: [i for i in self.client.post("shop_data", {})[1]["list"]
                          if i["itemid"] == TUTORIAL_ENDING]
        for tutorial, sold in (("8", True), ("19", False)):
            with self.subTest(maintutorial=tutorial):
                self.set(status={"maintutorial": tutorial, "freegold": "500", "gold": "500",
                                 "silver": "1000"},
                         state={"effects": {}, "dig": {"slots": [self.digging(1, 1000),
                                                                 self.digging(2, 500)],
                                                       "next_digseq": 1}})
                before = self.account()
                code, data = self.buy(TUTORIAL_ENDING, gold="0", silver="0", gridid="1")
                slots = {s["gridid"]: s for s in self.account()["dig"]["slots"]}
                if sold:
                    self.assertEqual(len(listed()), 1)
                    self.assertNotIn("tutorial", listed()[0], "the server's own flag")
                    self.assertEqual(self.quote(TUTORIAL_ENDING)["priceinfo"]["silver"], "0")
                    self.assertEqual(code, "0000")
                    self.assertEqual((data["priceinfo"]["gold"], data["priceinfo"]["silver"]),
                                     ("0", "0"))
                    self.assertEqual(slots[1]["timeitem"], 1)
                    self.assertEqual(slots[2]["timeitem"], 0, "effectnum 0: this slot only")
                else:
                    self.assertEqual(listed(), [])
                    self.assertEqual(code, "9999")
                    self.assertEqual(self.account()["dig"], before["dig"])
                self.assertEqual(self.stones(), (500, 1000))

    def test_faults_on_both_kinds(self):
        for path in ("shop_data", "shop_buy"):
            self.server.control("faults", {"path": path, "kind": "code", "code": "9001"})
            env, _ = self.client.post(path, {"itemid": BOX, "buykind": "1", "gold": "1"})
            self.assertEqual(env["code"], "9001")
        self.assertEqual(self.account()["maxbox"], "100", "a faulted purchase changes nothing")


if __name__ == "__main__":
    unittest.main()
