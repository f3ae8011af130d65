"""Hierarchy rankings: the seeded field of each event, paging by score at both ends and across
equal scores, the unranked player, the account joining with its best score, the own-pid check
and the reward bands (sample tables: event 102 is the hierarchy event, 104 a ranking one)."""
import unittest

from gameserver import ranking as rk
from tests.client import SampleTablesTest

HIERARCHY, OTHER = 102, 104


def ranks(answer):
    return [r["rank"] for r in answer["rankingList"]]


def row(pid, score):
    return (pid, f"p{pid}", score)


class PagingTest(unittest.TestCase):
    def test_the_field_is_fixed_by_seed_and_event(self):
        one = rk.field(0, HIERARCHY)
        self.assertEqual(one, rk.field(0, HIERARCHY))
        self.assertNotEqual(one, rk.field(1, HIERARCHY))
        self.assertNotEqual(one, rk.field(0, HIERARCHY + 1))
        self.assertTrue(rk.FIELD_SIZE[0] <= len(one) <= rk.FIELD_SIZE[1])
        pids = [p for p, _, _ in one]
        self.assertEqual(len(set(pids)), len(pids))
        # Eight digits: no account pid (nine digits) can meet one.
        self.assertTrue(all(10_000_000 <= p < 100_000_000 for p in pids))

    def test_pages_run_from_the_top_to_both_ends(self):
        rows = rk.standings(row(1000 + i, 10 * (300 - i)) for i in range(250))
        top = rk.page("top", rows, 1)
        self.assertEqual(ranks(top), list(range(1, 101)))
        self.assertNotIn("rankingMyself", top)
        cases = [  # kind, offset taken from the row of this rank, ranks answered
            ("next", 100, list(range(101, 201))),
            ("next", 200, list(range(201, 251))),
            ("next", 250, []),
            ("prev", 101, list(range(1, 101))),
            ("prev", 30, list(range(1, 30))),
            ("prev", 1, []),
        ]
        for kind, at, want in cases:
            with self.subTest(kind=kind, at=at):
                offset = rows[at - 1]["score"]
                self.assertEqual(ranks(rk.page(kind, rows, 1, offset)), want)

    def test_an_offset_between_two_equal_scores_pages_past_both(self):
        # Ranks 100 and 101 share a score: ties run by pid, and a page edge between them
        # leaves the tied rows out of the pages on both sides of that score.
        others = [row(1000 + i, 10 * (300 - i)) for i in range(150)]
        others[100] = row(1100, others[99][2])
        rows = rk.standings(others)
        self.assertEqual([(r["pid"], r["rank"]) for r in rows[99:101]], [(1099, 100), (1100, 101)])
        tied = rows[99]["score"]
        self.assertEqual(ranks(rk.page("next", rows, 1, tied))[0], 102)
        self.assertEqual(ranks(rk.page("prev", rows, 1, tied))[-1], 99)

    def test_near_is_the_top_page_while_unranked_and_around_the_player_once_ranked(self):
        others = [row(1000 + i, 10 * (400 - i)) for i in range(350)]
        me_pid = 123456789
        cases = [  # the player's score, its rank, the ranks near answers
            (None, None, list(range(1, 101))),
            (10 * 400, 2, list(range(1, 101))),  # tied with the first row, after it by pid
            (10 * 200 + 5, 201, list(range(151, 251))),
            (1, 351, list(range(252, 352))),
        ]
        for score, rank, want in cases:
            with self.subTest(score=score):
                me = None if score is None else (me_pid, "me", score)
                answer = rk.page("near", rk.standings(others, me), me_pid)
                self.assertEqual(ranks(answer), want)
                if me is None:
                    self.assertNotIn("rankingMyself", answer)
                else:
                    self.assertEqual(answer["rankingMyself"],
                                     {"pid": me_pid, "name": "me", "rank": rank, "score": score})

    def test_the_best_score_only_rises(self):
        state = {}
        self.assertIsNone(rk.best_of(state, HIERARCHY))
        self.assertTrue(rk.record_best(state, HIERARCHY, 500))
        self.assertFalse(rk.record_best(state, HIERARCHY, 300))  # a worse battle
        self.assertFalse(rk.record_best(state, HIERARCHY, 500))  # a re-sent result
        self.assertTrue(rk.record_best(state, HIERARCHY, 800))
        self.assertEqual((rk.best_of(state, HIERARCHY), rk.best_of(state, OTHER)), (800, None))


class RankingKindsTest(SampleTablesTest):
    def pid(self):
        return self.server.control("account", {"uid": self.client.guid})["pid"]

    def post(self, path, payload, code="0000"):
        env, answer = self.client.post(path, payload)
        self.assertEqual(env["code"], code, (path, env))
        return answer

    def test_only_the_sessions_own_pid_is_answered(self):
        for path in ("hierarchy_ranking_near", "hierarchy_ranking_top", "hierarchy_ranking_prev",
                     "hierarchy_ranking_next", "hierarchy_reward_info"):
            for pid in ("100000000", "", None):
                with self.subTest(path=path, pid=pid):
                    payload = {"eventId": HIERARCHY, "offsetScore": 0}
                    if pid is not None:
                        payload["pid"] = pid
                    self.assertIsNone(self.post(path, payload, code="9999"))

    def test_the_account_joins_its_events_field_with_its_best_score(self):
        pid = self.pid()
        ask = {"eventId": HIERARCHY, "pid": pid}
        unranked = self.post("hierarchy_ranking_near", ask)
        self.assertNotIn("rankingMyself", unranked)
        self.assertEqual(ranks(unranked), list(range(1, 101)))
        self.server.control("account", {"uid": self.client.guid,
                                        "state": {rk.BEST_KEY: {str(HIERARCHY): 55555}}})
        near = self.post("hierarchy_ranking_near", ask)
        mine = near["rankingMyself"]
        self.assertEqual((mine["pid"], mine["name"], mine["score"]), (int(pid), "テスト", 55555))
        self.assertIn(mine, near["rankingList"])
        above = [r for r in rk.field(0, HIERARCHY) if r[2] > 55555]
        self.assertEqual(mine["rank"], len(above) + 1)
        nxt = self.post("hierarchy_ranking_next", dict(ask, offsetScore=55555))
        self.assertTrue(all(r["score"] < 55555 for r in nxt["rankingList"]))
        self.assertEqual(nxt["rankingList"][0]["rank"], mine["rank"] + 1)
        # Another event's ranking holds neither the field nor the account.
        self.assertEqual(self.post("hierarchy_ranking_top", dict(ask, eventId=OTHER)),
                         {"rankingList": []})

    def test_the_reward_bands_come_from_the_sample_file(self):
        answer = self.post("hierarchy_reward_info", {"eventId": HIERARCHY, "pid": self.pid()})
        self.assertEqual(answer, rk.load_rewards())
        bands = answer["rewards"]
        self.assertEqual(bands[0]["rankFrom"], 1)
        self.assertEqual(bands[-1]["rankTo"], 99999999)
        for before, after in zip(bands, bands[1:]):
            self.assertEqual(after["rankFrom"], before["rankTo"] + 1)
        for band in bands:
            self.assertEqual(len(band["reward"].split("|")),
                             len(band["featuredRewardFlags"].split("|")))
        self.assertTrue(answer["rewardSendDate"])


if __name__ == "__main__":
    unittest.main()
