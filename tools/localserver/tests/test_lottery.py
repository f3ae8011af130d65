"""The lottery list and the shop items from their sample files, the faults on both, and the
one price rule every purchase kind charges by."""
import base64
import unittest

from gameserver import clock as clk
from gameserver import lottery as lot
from gameserver import prices
from tests.client import SampleTablesTest


class PriceRuleTest(unittest.TestCase):
    CASES = [
        # (freegold, paygold, silver, charge gold, charge silver) -> code or (free, paid, silver)
        ((100, 50, 0, 30, 0), (70, 50, 0)),          # free stones first
        ((100, 50, 0, 120, 0), (0, 30, 0)),          # then paid ones
        ((100, 50, 0, 150, 0), (0, 0, 0)),           # exactly the balance
        ((100, 50, 0, 151, 0), prices.SHORT_GOLD),   # one short
        ((0, 0, 300, 0, 300), (0, 0, 0)),            # silver, exact
        ((0, 0, 299, 0, 300), prices.SHORT_SILVER),  # silver, one short
        ((500, 0, 10, 100, 20), prices.SHORT_SILVER),  # gold covered, silver not: nothing taken
    ]

    def test_table(self):
        for (free, paid, silver, gold_cost, silver_cost), want in self.CASES:
            status = {"freegold": str(free), "paygold": str(paid), "gold": str(free + paid),
                      "silver": str(silver)}
            before = dict(status)
            with self.subTest(case=(free, paid, silver, gold_cost, silver_cost)):
                if isinstance(want, str):
                    with self.assertRaises(prices.ShortBalance) as e:
                        prices.charge(status, gold_cost, silver_cost)
                    self.assertEqual(e.exception.code, want)
                    self.assertEqual(status, before, "a refused charge changes nothing")
                else:
                    prices.charge(status, gold_cost, silver_cost)
                    got = (int(status["freegold"]), int(status["paygold"]), int(status["silver"]))
                    self.assertEqual(got, want)
                    self.assertEqual(int(status["gold"]), got[0] + got[1])

    def test_draw_price_follows_the_discount_flag(self):
        catalogue = lot.Catalogue()
        for flag, want in (("1", (100, 1000)), ("0", (80, 800)), ("", (80, 800)), ("2", (80, 800))):
            lottery = {"discountflg": flag, "gold1": "100", "gold10": "1000",
                       "discountgold1": "80", "discountgold10": "800"}
            self.assertEqual((catalogue.draw_price(lottery, 1), catalogue.draw_price(lottery, 10)),
                             want, flag)
        self.assertIsNone(catalogue.draw_price(lottery, 5))


class LotteryListTest(SampleTablesTest):
    def test_three_lotteries_with_distinct_keys_prices_and_banners(self):
        env, info = self.client.post("gacha_info", {})
        self.assertEqual(env["code"], "0000")
        lots = info["speciallist"]
        self.assertEqual(len(lots), 3)
        self.assertEqual(len({g["sortkey"] for g in lots}), 3)
        self.assertEqual([g["gachaid"] for g in lots], ["1", "2", "3"], "the file's order")
        self.assertEqual([g["discountflg"] for g in lots].count("1"), 1)
        fixed = [g for g in lots if g["fixedlist"]]
        self.assertEqual(len(fixed), 1)
        self.assertGreater(int(fixed[0]["fixednum"]), 0)
        for g in lots:
            self.assertTrue(g["gold1"] and g["gold10"] and g["bannerfile"])
            rates = sum(float(i["rate"]) for i in g["itemlist"])
            self.assertAlmostEqual(rates, 100.0, msg=g["gachaid"])
            for i in g["itemlist"]:
                self.assertEqual(i["itemkind"], "2")
        self.assertIn("normallist", info, "the dig slots are still answered")

    def test_faults_on_the_list_and_the_shop(self):
        for path in ("gacha_info", "shop_data"):
            self.server.control("faults", {"path": path, "kind": "code", "code": "9001"})
            env, _ = self.client.post(path, {})
            self.assertEqual(env["code"], "9001")
            env, _ = self.client.post(path, {})
            self.assertEqual(env["code"], "0000", "the fault is spent")


class DrawTest(SampleTablesTest):
    """Lottery 1 costs 30 and 300 (discounted), lottery 2 guarantees its fixed list."""

    def set_account(self, **kw):
        self.server.control("account", dict(user_id=self.reg["uid"], **kw))

    def account(self):
        return self.server.control(f"account?user_id={self.reg['uid']}")

    def draw(self, gachaid="1", num=10, gold="0", key=None):
        body = {"gachaid": gachaid, "gachakind": "1", "gachanum": str(num), "gold": gold,
                "silver": "0"}
        if key:
            body["drawkey"] = key
        return self.client.post("gacha_draw", body)

    def test_the_listed_price_is_charged_whatever_gold_is_posted(self):
        self.set_account(status={"freegold": "100", "paygold": "400", "gold": "500"})
        env, got = self.draw(num=10, gold="1")
        self.assertEqual(env["code"], "0000")
        self.assertEqual((got["playerinfo"]["freegold"], got["playerinfo"]["paygold"]), ("0", "200"))
        self.assertEqual(len(got["itemlist"]), 10)
        self.assertEqual(len(self.account()["state"]["box"]), 5 + 10)

    def test_refusals_change_nothing(self):
        self.set_account(status={"freegold": "299", "paygold": "0", "gold": "299"})
        def kept(state):
            return (state["status"]["freegold"], state["status"]["paygold"], state["box"],
                    state.get("presents", []), state.get("draws"))

        before = kept(self.account()["state"])
        for body, code in (({"num": 10}, prices.SHORT_GOLD), ({"num": 5}, "9999"),
                           ({"gachaid": "77", "num": 1}, "9999")):
            env, _ = self.draw(**body)
            self.assertEqual(env["code"], code, body)
        self.assertEqual(kept(self.account()["state"]), before)

    def test_seeded_draws_repeat_and_follow_the_rates(self):
        self.set_account(status={"freegold": "100000", "gold": "100000"})
        runs = []
        for _ in range(2):
            self.server.control("seed", {"seed": 7})
            runs.append([i["itemid"] for i in self.draw(num=10)[1]["itemlist"]])
        self.assertEqual(runs[0], runs[1])
        rates = {i["itemid"]: float(i["rate"])
                 for i in self.client.post("gacha_info", {})[1]["speciallist"][0]["itemlist"]}
        counts = {}
        for _ in range(30):
            for i in self.draw(num=10)[1]["itemlist"]:
                counts[i["itemid"]] = counts.get(i["itemid"], 0) + 1
        self.assertLessEqual(set(counts), set(rates))
        top = max(rates, key=rates.get)
        self.assertEqual(max(counts, key=counts.get), top, (counts, rates))

    def test_the_fixed_list_is_guaranteed_in_a_ten_draw(self):
        self.set_account(status={"freegold": "100000", "gold": "100000"})
        lot2 = self.client.post("gacha_info", {})[1]["speciallist"][1]
        fixed_ids = {i["itemid"] for i in lot2["fixedlist"]}
        for seed in range(5):
            self.server.control("seed", {"seed": seed})
            items = self.draw(gachaid="2", num=10)[1]["itemlist"]
            got = sum(1 for i in items if i["itemid"] in fixed_ids)
            self.assertGreaterEqual(got, int(lot2["fixednum"]), seed)

    def test_a_full_box_sends_prizes_to_the_presents_and_the_check_counts_them(self):
        self.set_account(status={"freegold": "1000", "gold": "1000"}, state={"maxbox": "7"})
        env, check = self.client.post("gacha_present_check",
                                      {"gachaid": "1", "gachakind": "1", "gachanum": "10"})
        self.assertEqual((check["presentBoxCnt"], check["presentBoxOverCnt"]), (0, 8))
        _, got = self.draw(num=10)
        self.assertEqual(len(got["presentlist"]), 8)
        state = self.account()["state"]
        self.assertEqual(len(state["box"]), 7)
        self.assertEqual(len(state["presents"]), 8)
        self.assertEqual(got["playerinfo"]["presentcnt"], "8")
        _, check = self.client.post("gacha_present_check",
                                    {"gachaid": "1", "gachakind": "1", "gachanum": "1"})
        self.assertEqual((check["presentBoxCnt"], check["presentBoxOverCnt"]), (8, 1))

    def test_first_owned_monsters_are_marked_new_once(self):
        self.set_account(status={"freegold": "100000", "gold": "100000"})
        seen = {e["id"] for e in self.account()["state"]["box"]}
        for _ in range(3):
            for i in self.draw(num=10)[1]["itemlist"]:
                self.assertEqual(i["newflag"], "0" if i["itemid"] in seen else "1", i)
                seen.add(i["itemid"])

    def test_a_retried_draw_is_answered_again_and_never_charged_twice(self):
        self.set_account(status={"freegold": "1000", "gold": "1000"})
        self.server.control("faults", {"path": "gacha_draw", "kind": "drop"})
        with self.assertRaises(OSError):
            self.draw(num=10, key="k1")
        self.assertEqual(self.account()["state"]["status"]["freegold"], "1000", "dropped unread")
        _, first = self.draw(num=10, key="k1")
        _, again = self.draw(num=10, key="k1")
        self.assertEqual(again, first)
        state = self.account()["state"]
        self.assertEqual(state["status"]["freegold"], "700")
        self.assertEqual(len(state["box"]), 5 + 10)
        _, other = self.draw(num=10, key="k2")
        self.assertEqual(other["playerinfo"]["freegold"], "400", "a new key is a new draw")
        for _ in range(2):
            env, _ = self.client.post("gacha_draw", {"gachaid": "1", "gachakind": "1",
                                                     "gachanum": "1", "drawkey": None})
            self.assertEqual(env["code"], "0000")
        self.assertEqual(self.account()["state"]["status"]["freegold"], "340",
                         "without a key every draw is its own")

    def test_code_faults_on_both_kinds(self):
        for path in ("gacha_present_check", "gacha_draw"):
            self.server.control("faults", {"path": path, "kind": "code", "code": "9001"})
            env, _ = self.client.post(path, {"gachaid": "1", "gachakind": "1", "gachanum": "1"})
            self.assertEqual(env["code"], "9001")


class ShopItemsTest(SampleTablesTest):
    def test_one_item_per_group_and_the_marked_ones(self):
        # Past the main tutorial, whose lesson item is listed only while it runs.
        self.server.control("account", {"user_id": self.reg["uid"],
                                        "status": {"maintutorial": "19"}})
        env, shop = self.client.post("shop_data", {})
        self.assertEqual(env["code"], "0000")
        items = shop["list"]
        self.assertEqual(sorted(i["itemtype"] for i in items), ["1", "2", "3", "4", "5", "6"])
        both = [i for i in items if int(i["gold"]) > 0 and int(i["silver"]) > 0]
        self.assertEqual(len(both), 1)
        discounted = [i for i in items if i["discountflg"] == "1"]
        self.assertEqual(len(discounted), 1)
        self.assertIn("\u3000", base64.b64decode(discounted[0]["itemname"]).decode("utf-8"))
        limited = [i for i in items if i["limitflg"] == "1"]
        self.assertEqual(len(limited), 1)
        self.assertGreater(clk.from_text(limited[0]["saleend"]), clk.Clock().now_ticks())
        self.assertNotIn("shortening_end", shop)
        self.assertNotIn("rewardup_end", shop)

    def test_running_effects_only(self):
        now = clk.Clock().now_ticks()
        hour = 3600 * clk.TICKS_PER_SECOND
        self.server.control("account", {"user_id": self.reg["uid"], "state": {"effects": {
            "shortening": {"effectnum": 1, "end": now + hour, "name": "a"},
            "rewardup": {"effectnum": 2, "end": now - hour, "name": "b"}}}})
        _, shop = self.client.post("shop_data", {})
        self.assertGreater(clk.from_text(shop["shortening_end"]), now)
        self.assertNotIn("rewardup_end", shop, "an ended effect is left out")


if __name__ == "__main__":
    unittest.main()
