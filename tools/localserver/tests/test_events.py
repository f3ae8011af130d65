"""The events played on stages of their own, on the sample tables: the guerrilla event 101
(windows to 2034/12/31, then 2035/01/01 to 2035/06/30) and the hierarchy event 102, both on
the event island (land 5); their dungeon lists, starts and results."""
import calendar
import time
import unittest

from tests.client import SampleTablesTest
from tests.test_mainroad import result_for

ISLAND = "5"


def start_body(event, dungeon, stage, party="1"):
    return {"landid": ISLAND, "dungeonid": str(dungeon), "eventid": str(event),
            "stageid": str(stage), "darkstageflg": "0", "partyno": party}


class EventsTest(SampleTablesTest):
    def call(self, path, payload=None):
        env, data = self.client.post(path, payload)
        return env["code"], data

    def listing(self, event):
        code, data = self.call("dungeon_event_list", {"landId": 5, "eventId": event})
        self.assertEqual(code, "0000")
        self.assertEqual(len(data["playerinfo"]), 25)
        return data

    def stages(self, event):
        """(dungeon, stage) -> (openflg, newflg, clearrank, hiscore, item count)."""
        return {(d["dungeonid"], s["stageid"]): (s["openflg"], s["newflg"], s["clearrank"],
                                                 s["hiscore"], len(s["itemlist"]))
                for d in self.listing(event)["dungeonlist"] for s in d["stagelist"]}

    def account(self):
        return self.server.control("account?uid=" + self.client.guid)["state"]

    def set_state(self, **state):
        self.server.control("account", {"uid": self.client.guid, "state": state})

    def set_status(self, **status):
        self.server.control("account", {"uid": self.client.guid, "status": status})

    def at_japan_time(self, text):
        """Moves the server clock to that Japan time ("Y/M/D h:m:s")."""
        t = calendar.timegm(time.strptime(text, "%Y/%m/%d %H:%M:%S")) - 9 * 3600
        self.server.control("clock", {"offset_seconds": int(t - time.time())})
        self.client.register_and_login()  # a session does not live across years

    def play(self, path, event, dungeon, stage, rank="ResultRank_S", score=5000):
        code, start = self.call(path, start_body(event, dungeon, stage))
        self.assertEqual(code, "0000")
        kind = path.replace("_start", "_result_reflect")
        return self.call(kind, result_for(start["stageseq"], start["herolist"], rank, score))

    def test_stages_open_one_after_another_and_new_marks_what_opened_since_the_last_listing(self):
        first = self.stages(102)
        self.assertEqual(first[("1", "1")], ("1", "1", "", "0", 0))
        self.assertEqual(first[("1", "2")][:2], ("0", "0"))
        self.assertEqual(first[("1", "3")][4], 1)  # its first-clear reward, while not cleared
        self.assertEqual(self.listing(102)["dungeonlist"][1]["openflg"], "0")
        self.assertEqual(self.stages(102)[("1", "1")][1], "0")  # listed once: no longer new

        code, answer = self.play("hierarchy_start", 102, 1, 1, score=7000)
        self.assertEqual(code, "0000")
        after = self.stages(102)
        self.assertEqual(after[("1", "1")], ("1", "0", "S", "7000", 0))
        self.assertEqual(after[("1", "2")][:2], ("1", "1"))
        # A lost battle records the try, opens nothing and keeps the best score.
        self.play("hierarchy_start", 102, 1, 2, rank="ResultRank_Z", score=100)
        self.assertEqual(self.stages(102)[("1", "3")][0], "0")
        # The dungeon opens with its first stage, new on the listing after it opened.
        self.set_state(event_clears={"102_5_1_1": {"rank": "S", "hiscore": 1},
                                     "102_5_1_2": {"rank": "A", "hiscore": 1},
                                     "102_5_1_3": {"rank": "B", "hiscore": 1}})
        d2 = self.listing(102)["dungeonlist"][1]
        self.assertEqual((d2["dungeonid"], d2["openflg"], d2["newflg"]), ("2", "1", "1"))
        # Featured heroes: the encounter list and the boss last, found by capture.
        self.server.control("account", {"uid": self.client.guid, "heroes": [10]})
        heroes = self.listing(102)["dungeonlist"][1]["stagelist"][0]["herolist"]
        self.assertEqual([(h["heroid"], h["status"], h["bossflg"]) for h in heroes],
                         [("10", "1", "0"), ("11", "0", "0"), ("24", "0", "1")])

    def test_the_first_clear_pays_the_stage_reward_once_and_a_resent_result_is_not_applied_twice(self):
        self.set_state(event_clears={"102_5_1_1": {"rank": "S", "hiscore": 1},
                                     "102_5_1_2": {"rank": "S", "hiscore": 1}})
        code, start = self.call("hierarchy_start", start_body(102, 1, 3))
        self.assertEqual(code, "0000")
        report = result_for(start["stageseq"], start["herolist"], score=9000)
        code, answer = self.call("hierarchy_result_reflect", report)
        self.assertEqual(code, "0000")
        self.assertEqual([(r["itemKind"], r["itemId"], r["itemNum"])
                          for r in answer["firstClearRewards"]], [(3, 12, 2)])
        box = len(self.account()["box"])
        self.assertEqual(self.call("hierarchy_result_reflect", report), (code, answer))
        self.assertEqual(
            len(self.account()["box"]), box)
        self.assertEqual(self.stages(102)[("1", "3")][2:], ("S", "9000", 0))
        # A second clear pays nothing more.
        self.assertEqual(self.play("hierarchy_start", 102, 1, 3)[1]["firstClearRewards"], [])

    def test_a_hierarchy_result_ranks_the_account_by_its_best_score(self):
        pid = self.server.control("account", {"uid": self.client.guid})["pid"]
        near = {"eventId": 102, "pid": pid}
        self.assertNotIn("rankingMyself", self.call("hierarchy_ranking_near", near)[1])
        self.play("hierarchy_start", 102, 1, 1, score=7000)
        self.play("hierarchy_start", 102, 1, 1, score=3000)  # a worse battle keeps the best
        mine = self.call("hierarchy_ranking_near", near)[1]["rankingMyself"]
        self.assertEqual(str(mine["score"]), "7000")

    def test_starts_refuse_closed_events_stages_windows_short_picks_and_a_full_box(self):
        for path, body, code in (
                ("hierarchy_start", start_body(102, 1, 2), "2002"),   # not open yet
                ("hierarchy_start", start_body(102, 9, 1), "2002"),   # unknown
                ("hierarchy_start", start_body(101, 1, 1), "0251"),   # another kind's start
                ("guerrilla_start", start_body(104, 1, 1), "0251"),   # a ranking event
                ("guerrilla_start", start_body(999, 1, 1), "0251"),
                ("guerrilla_start", start_body(101, 1, 1, party="9"), "2002")):
            with self.subTest(path=path, body=body):
                self.assertEqual(self.call(path, body)[0], code)
        self.assertEqual(self.call("dungeon_event_list", {"landId": 5, "eventId": 104})[0],
                         "0251")
        self.set_status(axe="2", axe_plus="0")
        self.assertEqual(self.call("guerrilla_start", start_body(101, 1, 1))[0], "8002")
        self.set_status(axe="2", axe_plus="1")
        self.set_state(maxbox="1")
        self.assertEqual(self.call("guerrilla_start", start_body(101, 1, 1))[0], "8001")
        self.set_state(maxbox="100")
        self.assertEqual(self.call("guerrilla_start", start_body(101, 1, 1))[0], "0000")
        status = self.account()["status"]
        self.assertEqual((status["axe"], status["axe_plus"]), ("0", "0"))  # bonus picks first

    def test_a_guerrilla_event_starts_only_inside_a_window_and_is_listed_outside(self):
        for when, code in (("2034/12/31 23:00:00", "0000"), ("2035/03/01 12:00:00", "0000"),
                           ("2035/07/15 12:00:00", "0251")):
            with self.subTest(when=when):
                self.at_japan_time(when)
                self.assertEqual(self.call("guerrilla_start", start_body(101, 1, 1))[0], code)
                self.assertEqual(self.listing(101)["dungeonlist"][0]["openflg"], "1")

    def test_a_result_settles_only_the_open_battle_of_its_own_kind(self):
        code, first = self.call("guerrilla_start", start_body(101, 1, 1))
        self.assertEqual(code, "0000")
        report = result_for(first["stageseq"], first["herolist"])
        self.assertEqual(self.call("hierarchy_result_reflect", report)[0], "2003")
        self.assertEqual(self.call("stage_result_reflect", report)[0], "2003")
        self.assertEqual(self.call("hierarchy_start", start_body(102, 1, 1))[0], "0000")
        self.assertEqual(self.call("guerrilla_result_reflect", report)[0], "2003")  # replaced

    def test_faults_arm_on_the_event_kinds(self):
        for path in ("dungeon_event_list", "guerrilla_start"):
            with self.subTest(path=path):
                self.server.control("faults", {"path": path, "kind": "code", "code": "9001"})
                body = ({"landId": 5, "eventId": 101} if path == "dungeon_event_list"
                        else start_body(101, 1, 1))
                self.assertEqual(self.call(path, body)[0], "9001")
                self.assertEqual(self.call(path, body)[0], "0000")


if __name__ == "__main__":
    unittest.main()
