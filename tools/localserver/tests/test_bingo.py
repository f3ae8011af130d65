"""Bingo cards on the sample tables (event 103: card 1 of 3 x 3, card 2 of 4 x 4): cards made
on first listing with the free square cleared, variants drawn by rate from the seeded source,
progress from won battles (a re-sent result moves nothing twice), the control path and the
home's badge."""
import random
import unittest

from gameserver import bingo as bg
from tests.client import SampleTablesTest
from tests.test_mainroad import START, result_for


class BingoTest(SampleTablesTest):
    def post(self, path, payload=None, code="0000"):
        env, answer = self.client.post(path, payload or {})
        self.assertEqual(env["code"], code, (path, env))
        return answer

    def cards(self):
        return {c["cardId"]: c for c in self.post("bingo_data")["bingoCards"]}

    def square(self, card_id, square_no):
        card = self.cards()[card_id]
        return next(s for s in card["bingoSquares"] if s["squareNo"] == square_no)

    def account(self):
        return self.server.control("account", {"user_id": self.reg["uid"]})

    def test_cards_are_made_once_with_the_free_square_cleared(self):
        cards = self.cards()
        self.assertEqual(sorted(cards), [1, 2])
        one = cards[1]
        self.assertEqual(one["eventId"], 103)
        self.assertEqual([s["squareNo"] for s in one["bingoSquares"]], list(range(1, 10)))
        self.assertEqual([s["squareNo"] for s in cards[2]["bingoSquares"]], list(range(1, 17)))
        free = one["bingoSquares"][4]
        self.assertEqual((free["openKind"], free["clearStatus"]), (0, 1))
        stage = one["bingoSquares"][1]
        self.assertEqual((stage["dataId"], stage["openKind"], stage["value"],
                          stage["clearStatus"]), (1, 5, "0", 0))
        self.assertIn(one["bingoSquares"][7]["no"], (1, 2))
        # Made once: the drawn variant stays on every later listing.
        drawn = self.account()["state"]["bingo"]
        self.cards()
        self.assertEqual(self.account()["state"]["bingo"], drawn)
        # Both cards hold a cleared square the client has not confirmed.
        self.assertEqual(self.post("home_data", {"zublogin": "0"})["bingocnt"], "2")

    def test_won_battles_move_their_squares_and_a_resent_result_does_not(self):
        self.cards()
        start = self.post("stage_start", START)
        won = result_for(start["stageseq"], [], score=40000)
        won["combo"] = 12
        self.post("stage_result_reflect", won)
        self.post("stage_result_reflect", won)  # a retry after a lost answer
        combo = self.square(1, 6)  # 16: a combo of 10 in one battle
        self.assertEqual((combo["value"], combo["clearStatus"]), ("12", 1))
        score = self.square(2, 4)  # 22: a total score of 50000
        self.assertEqual((score["value"], score["clearStatus"]), ("40000", 0))
        heroes = int(self.square(2, 5)["value"])  # 29: heroes defeated
        self.assertGreater(heroes, 0)

        start = self.post("stage_start", START)
        self.post("stage_result_reflect", result_for(start["stageseq"], [], score=20000))
        score = self.square(2, 4)
        self.assertEqual((score["value"], score["clearStatus"]), ("60000", 1))
        self.assertEqual(int(self.square(2, 5)["value"]), 2 * heroes)
        self.assertEqual(self.square(1, 6)["value"], "12", "the best battle, not a sum")
        lost = self.post("stage_start", START)
        self.post("stage_result_reflect",
                  result_for(lost["stageseq"], [], rank="ResultRank_Z", score=90000))
        self.assertEqual(self.square(2, 4)["value"], "60000")

    def test_control_clears_squares_on_demand(self):
        self.cards()
        state = self.account()["state"]["bingo"]
        state["1"]["5"]["status"] = 2  # the free square confirmed
        state["2"]["7"]["status"] = 2
        self.server.control("account", {"user_id": self.reg["uid"], "state": {"bingo": state}})
        self.assertEqual(self.post("home_data", {"zublogin": "0"})["bingocnt"], "0")
        state["1"]["3"] = {"no": 1, "value": "30", "status": 1}
        self.server.control("account", {"user_id": self.reg["uid"], "state": {"bingo": state}})
        self.assertEqual(self.square(1, 3)["clearStatus"], 1)
        self.assertEqual(self.square(1, 3)["value"], "30")
        self.assertEqual(self.post("home_data", {"zublogin": "0"})["bingocnt"], "1")


class BingoUpdateTest(BingoTest):
    """bingo_update on card 1 (3 x 3, free square 5; rewards: 1 line, 3 lines, complete at 8)."""

    def clear(self, card_id, square_nos, status=1):
        state = self.account()["state"]["bingo"]
        for no in square_nos:
            state[str(card_id)][str(no)]["status"] = status
        self.server.control("account", {"user_id": self.reg["uid"], "state": {"bingo": state}})

    def update(self, card_id=1, code="0000"):
        return self.post("bingo_update", {"cardId": card_id}, code=code)

    def test_confirms_new_squares_and_pays_each_row_once(self):
        self.cards()
        self.clear(1, [1, 2, 3])
        before = self.account()["state"]
        answer = self.update()
        statuses = {s["squareNo"]: s["clearStatus"] for s in answer["bingoCard"]["bingoSquares"]}
        self.assertEqual([statuses[n] for n in (1, 2, 3, 5)], [2, 2, 2, 2])
        self.assertEqual(statuses[4], 0)
        self.assertEqual(answer["bingoRewards"], [{"reward": "3_11_2|5_1_1"}])
        after = self.account()["state"]
        self.assertEqual(len(after["box"]), len(before["box"]) + 2)
        self.assertEqual(int(after["status"]["axe"]), int(before["status"]["axe"]) + 1)
        # Re-sent (its answer was lost): the same answer, nothing paid again.
        self.assertEqual(self.update(), answer)
        self.assertEqual(self.account()["state"]["box"], after["box"])
        self.assertEqual(self.account()["state"]["status"], after["status"])
        self.assertEqual(self.post("home_data", {"zublogin": "0"})["bingocnt"], "1")

    def test_complete_card_pays_the_rows_not_paid_yet(self):
        self.cards()
        self.clear(1, [1, 2, 3])
        self.update()
        self.clear(1, range(1, 10))
        answer = self.update()
        self.assertEqual(answer["bingoRewards"], [{"reward": "3_12_1"},
                                                  {"reward": "2_44_1|7_7002_10"}])
        self.assertEqual(self.update(), answer, "re-sent: the same answer")
        self.assertEqual(self.account()["state"]["bingoPaid"]["1"], [1, 2, 3])

    def test_a_full_box_sends_monsters_to_the_presents(self):
        self.cards()
        state = self.account()["state"]
        self.server.control("account", {"user_id": self.reg["uid"],
                                         "state": {"maxbox": len(state["box"])}})
        self.clear(1, [1, 2, 3])
        self.update()
        after = self.account()["state"]
        self.assertEqual(len(after["box"]), len(state["box"]))
        self.assertEqual([(p["itemkind"], p["itemid"], p["num"]) for p in after["presents"]
                          if p["source"] == "ビンゴ報酬"], [(3, 11, 2)])

    def test_refuses_other_cards_and_closed_events(self):
        self.cards()
        self.update(card_id=99, code="9999")
        self.clear(1, [1, 2, 3])
        self.server.control("clock", {"offset_seconds": 20 * 365 * 86400})
        self.client.sid = self.post("login", {"pushdeviceid": "", "snsid": "", "language": "1",
                                              "appversion": 1000004})["sid"]
        self.update(code="9999")
        self.server.control("clock", {"offset_seconds": 0})
        self.assertEqual(self.square(1, 1)["clearStatus"], 1, "a refused update confirms nothing")


class BingoRulesTest(unittest.TestCase):
    def test_variants_follow_their_rates_from_a_seeded_source(self):
        variants = [{"no": 1, "rate": 60}, {"no": 2, "rate": 40}, {"no": 3, "rate": 0}]
        def twenty(seed):
            rng = random.Random(seed)
            return [bg._draw(rng, variants)["no"] for _ in range(20)]

        first, again = twenty(5), twenty(5)
        self.assertEqual(first, again, "the same seed draws the same variants")
        rng = random.Random(1)
        counts = {1: 0, 2: 0, 3: 0}
        for _ in range(2000):
            counts[bg._draw(rng, variants)["no"]] += 1
        self.assertEqual(counts[3], 0)
        self.assertAlmostEqual(counts[1] / 2000, 0.6, delta=0.05)

    def test_targets_by_open_kind(self):
        for kind, expected in ((1, 3), (4, 3), (5, 1), (15, 1), (16, 7), (21, 3), (22, 7),
                               (28, 7), (29, 3)):
            with self.subTest(kind=kind):
                self.assertEqual(bg.target_of({"openKind": kind, "param1": "7", "param2": "3"}),
                                 expected)

    def test_reward_texts_skip_malformed_entries(self):
        self.assertEqual(bg.reward_entries("7_1_300||3__12_2|x_1_1|4_5"), [(7, 1, 300), (3, 12, 2)])


if __name__ == "__main__":
    unittest.main()
