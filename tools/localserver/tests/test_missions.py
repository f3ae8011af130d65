"""Missions on the sample tables: progress from logins, won battles and the account, the
daily and monthly resets on the server clock, receiving one, all and the others, each
refusal, the full box and recipe releases."""
import calendar
import time
import unittest

from tests.client import SampleTablesTest
from tests.test_mainroad import START, result_for

JST = 9 * 3600


class MissionTest(SampleTablesTest):
    def at_japan_time(self, text):
        """Moves the server clock to a Japan-time "YYYY-MM-DD hh:mm"."""
        target = calendar.timegm(time.strptime(text, "%Y-%m-%d %H:%M")) - JST
        self.server.control("clock", {"offset_seconds": target - time.time()})

    def seed(self, **state):
        self.server.control("account", {"user_id": self.reg["uid"], "state": state})

    def post(self, path, payload=None, code="0000"):
        env, answer = self.client.post(path, payload or {})
        self.assertEqual(env["code"], code, (path, env))
        return answer

    def missions(self):
        return {m["missionid"]: m for m in self.post("mission_data")["dataMissions"]}

    def win(self, score, combo=3):
        start = self.post("stage_start", START)
        answer = result_for(start["stageseq"], [], score=score)
        answer["combo"] = combo
        self.post("stage_result_reflect", answer)

    def account(self):
        return self.server.control("account", {"user_id": self.reg["uid"]})

    def test_progress_counts_and_the_home_badge(self):
        self.at_japan_time("2026-05-10 12:00")
        self.client.register_and_login()
        self.win(score=40000, combo=12)
        got = self.missions()
        # Login (1), a stage cleared (2), best combo 12 of 10 (3), score of 30000 (7).
        self.assertEqual((got[1]["value"], got[1]["clearflg"]), ("1", 1))
        self.assertEqual((got[2]["value"], got[2]["clearflg"]), ("1", 1))
        self.assertEqual((got[3]["value"], got[3]["clearflg"]), ("12", 1))
        self.assertEqual((got[7]["value"], got[7]["clearflg"]), ("40000", 1))
        self.assertNotIn(5, got, "no record for a condition nothing moved")
        self.win(score=100, combo=2)
        got = self.missions()
        # A cleared mission stops counting: its row reads 1/1 as the client shows a dungeon's.
        self.assertEqual((got[2]["value"], got[3]["value"], got[7]["value"]), ("1", "12", "40000"))
        home = self.post("home_data", {"zublogin": "0"})
        waiting = sum(1 for m in got.values() if m["clearflg"] and not m["receiveflg"])
        self.assertEqual(home["missioncnt"], waiting)

    def test_daily_and_monthly_reset_at_four_in_japan_time(self):
        self.at_japan_time("2026-05-31 03:00")
        self.client.register_and_login()
        self.win(score=40000)
        self.assertTrue({1, 2, 7} <= set(self.missions()))
        self.at_japan_time("2026-05-31 03:59")
        self.assertTrue({1, 2, 7} <= set(self.missions()), "the day ends at 03:59:59")
        self.at_japan_time("2026-05-31 04:01")
        got = self.missions()
        self.assertNotIn(1, got)
        self.assertNotIn(2, got)
        self.assertIn(7, got, "the month goes on")
        self.at_japan_time("2026-06-01 03:30")
        self.client.register_and_login()  # a day later the session has run out
        self.assertIn(7, self.missions())
        self.at_japan_time("2026-06-01 04:00")
        self.assertNotIn(7, self.missions())

    def test_receive_pays_once_and_refuses_the_rest(self):
        self.at_japan_time("2026-05-10 12:00")
        self.client.register_and_login()
        axe = int(self.account()["state"]["status"]["axe"])
        got = self.post("mission_get", {"missionid": 1})
        self.assertEqual(got["itemlist"], [{"missionid": 1, "itemid": 2, "itemkind": 5,
                                            "itemnum": 1, "newcollection": 0, "plus": 0}])
        self.assertEqual(int(self.account()["state"]["status"]["axe"]), axe + 1)
        self.assertEqual(self.missions()[1]["receiveflg"], 1)
        # Mission 9 received after it: mission 1 named again is no retry any more.
        records = self.account()["state"]["missions"]
        records["9"] = {"value": "99", "clear": 1, "received": 0, "period": ""}
        self.seed(missions=records)
        self.post("mission_get", {"missionid": 9})
        for mission_id, why in ((1, "received"), (2, "not cleared"), (999, "unknown")):
            with self.subTest(why=why):
                self.post("mission_get", {"missionid": mission_id}, code="9999")
        self.assertEqual(int(self.account()["state"]["status"]["axe"]), axe + 1)
        self.assertEqual(self.post("mission_get_all", {"missiontype": 1})["itemlist"], [])

    def test_full_box_keeps_box_rewards_and_the_others_skip_them(self):
        self.at_japan_time("2026-05-10 12:00")
        self.client.register_and_login()
        box = len(self.account()["state"]["box"])
        # 15: a hero reward, 8: a monster reward, 9: stones; all cleared.
        self.seed(maxbox=str(box), missions={
            str(i): {"value": "99", "clear": 1, "received": 0, "period": ""} for i in (8, 9, 15)})
        self.assertEqual(self.post("mission_get", {"missionid": 15})["itemlist"], [])
        self.assertEqual(self.missions()[15]["receiveflg"], 0)
        got = self.post("mission_get_elseall", {"missiontype": 3})
        self.assertEqual([i["missionid"] for i in got["itemlist"]], [9])
        self.seed(maxbox="100")
        got = self.post("mission_get_all", {"missiontype": 3})
        self.assertEqual([i["missionid"] for i in got["itemlist"]], [8, 15])
        self.assertEqual(len(self.account()["state"]["box"]), box + 2)

    def test_found_recipe_clears_its_mission_and_receiving_releases_it(self):
        self.at_japan_time("2026-05-10 12:00")
        self.client.register_and_login()
        self.assertNotIn(11, self.missions())
        self.seed(recipes=[1])
        self.assertEqual(self.missions()[11]["clearflg"], 1)
        self.assertNotIn(12, self.missions())
        got = self.post("mission_get", {"missionid": 11})
        self.assertEqual(got["recipeReleaseResponseParams"], [{"recipeId": 1}])
        self.assertEqual(got["itemlist"][0]["itemkind"], 7)


if __name__ == "__main__":
    unittest.main()
