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


class ShopItemsTest(SampleTablesTest):
    def test_one_item_per_group_and_the_marked_ones(self):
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
            "shortening_end": str(now + hour), "rewardup_end": str(now - hour)}}})
        _, shop = self.client.post("shop_data", {})
        self.assertGreater(clk.from_text(shop["shortening_end"]), now)
        self.assertNotIn("rewardup_end", shop, "an ended effect is left out")


if __name__ == "__main__":
    unittest.main()
