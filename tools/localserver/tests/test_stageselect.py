"""The stage selection's lists: the daily land on the days its dungeons open, the dark
dungeons behind the account's flags with clears of their own, the open events of the land
list, and the stage start of a daily and of a dark stage."""
import time
import unittest

from tests.client import SampleTablesTest
from tests.test_mainroad import result_for

DAY = 24 * 3600


def weekday_now():
    """Today's day kind in Japan time: 1 Monday .. 7 Sunday."""
    return time.gmtime(time.time() + 9 * 3600).tm_wday + 1


class StageSelectTest(SampleTablesTest):
    def on_day(self, day):
        """Moves the server clock to the next day of that kind, a little after noon."""
        # Noon keeps the test clear of midnight while it runs.
        now = time.time() + 9 * 3600
        noon = now - now % DAY + DAY // 2
        offset = noon - now + ((day - weekday_now()) % 7) * DAY
        self.server.control("clock", {"offset_seconds": offset})
        # Days on, the session has expired: a fresh account logs in.
        self.reg, _ = self.client.register_and_login()

    def call(self, path, payload=None):
        env, data = self.client.post(path, payload)
        return env["code"], data

    def lands(self):
        code, data = self.call("dungeon_land_list")
        self.assertEqual(code, "0000")
        return data

    def test_the_daily_land_is_listed_on_the_days_of_its_dungeons(self):
        # The sample's daily dungeons open on Monday (dungeon 1) and Thursday (dungeon 2).
        for day, dungeons in ((1, ["1"]), (4, ["2"]), (2, [])):
            self.on_day(day)
            daily = [l for l in self.lands()["landlist"] if l["datakind"] == "1"]
            if not dungeons:
                self.assertEqual(daily, [], f"day {day}")
                continue
            self.assertEqual([(l["dailykind"], l["openflg"]) for l in daily], [(str(day), "1")])
            code, data = self.call("dungeon_list", {"landid": daily[0]["landid"],
                                                    "darkstageflg": "0", "datakind": "1"})
            self.assertEqual(code, "0000")
            self.assertEqual([d["dungeonid"] for d in data["dungeonlist"]], dungeons, f"day {day}")
            self.assertEqual({d["eventid"] for d in data["dungeonlist"]}, {"201"})
            stages = data["dungeonlist"][0]["stagelist"]
            self.assertEqual({s["openflg"] for s in stages}, {"1"})
        # A daily stage starts only on its day.
        self.on_day(1)
        start = {"landid": "1", "dungeonid": "1", "eventid": "201", "stageid": "2",
                 "darkstageflg": "0", "partyno": "1"}
        self.assertEqual(self.call("stage_start", start)[0], "0000")
        self.on_day(4)
        self.assertEqual(self.call("stage_start", start)[0], "2002")

    def test_dark_dungeons_follow_the_account_flags_and_keep_their_own_clears(self):
        lands = self.lands()
        self.assertEqual({l["darkstageflg"] for l in lands["landlist"]}, {"0"})
        self.assertEqual((lands["darkstagevisibleflg"], lands["darkstageopenflg"]), ("0", "0"))
        dark = {"landid": "1", "darkstageflg": "1", "datakind": "0"}
        self.assertEqual(self.call("dungeon_list", dark)[1]["dungeonlist"], [])

        self.server.control("account", {"user_id": self.reg["uid"], "flags": {
            "darkstagevisibleflg": "1", "darkstageopenflg": "1"},
            "clears": {"1_1_1": {"rank": "A", "hiscore": 10}}})
        lands = self.lands()
        self.assertEqual((lands["darkstagevisibleflg"], lands["darkstageopenflg"]), ("1", "1"))
        darkland = [l for l in lands["landlist"] if l["darkstageflg"] == "1" and l["landid"] == "1"]
        self.assertEqual([l["openflg"] for l in darkland], ["1"])
        normal = self.call("dungeon_list", dict(dark, darkstageflg="0"))[1]["dungeonlist"][0]
        darklist = self.call("dungeon_list", dark)[1]["dungeonlist"][0]
        # The normal clear opens normal stage 2; the dark list has no clear yet.
        self.assertEqual([s["openflg"] for s in normal["stagelist"][:2]], ["1", "1"])
        self.assertEqual([s["openflg"] for s in darklist["stagelist"][:2]], ["1", "0"])
        self.assertEqual(darklist["stagelist"][0]["clearrank"], "")

        code, started = self.call("stage_start", {"landid": "1", "dungeonid": "1", "eventid": "0",
                                                  "stageid": "1", "darkstageflg": "1",
                                                  "partyno": "1"})
        self.assertEqual(code, "0000")
        battles = self.server.control("account", {"user_id": self.reg["uid"]})
        battle = battles["state"]["battles"][started["stageseq"]]
        self.assertTrue(battle["dark"])
        # A closed dark stage does not start.
        code, _ = self.call("stage_start", {"landid": "1", "dungeonid": "1", "eventid": "0",
                                            "stageid": "2", "darkstageflg": "1", "partyno": "1"})
        self.assertEqual(code, "2002")

    def news(self):
        """(dungeon, newflg, [stage newflg ...]) of land 1's open dungeons."""
        data = self.call("dungeon_list", {"landid": "1", "darkstageflg": "0", "datakind": "0"})[1]
        return [(d["dungeonid"], d["newflg"], [s["newflg"] for s in d["stagelist"]])
                for d in data["dungeonlist"] if d["openflg"] == "1"]

    def start(self, dungeon, stage):
        code, start = self.call("stage_start", {"landid": "1", "dungeonid": str(dungeon),
                                                "eventid": "0", "stageid": str(stage),
                                                "darkstageflg": "0", "partyno": "1"})
        self.assertEqual(code, "0000")
        return start

    def clear(self, dungeon, stage, rank="ResultRank_S"):
        start = self.start(dungeon, stage)
        code, _ = self.call("stage_result_reflect",
                            result_for(start["stageseq"], start["herolist"], rank))
        self.assertEqual(code, "0000")

    def test_the_dark_stage_tutorial_is_flagged_while_the_dark_dungeons_show_until_reported(self):
        info = self.lands()["subtutorialinfo"]
        self.assertEqual(info, {"landid": "1", "dungeonid": "1", "stageid": "1", "datakind": "0",
                                "subtutorial11flg": "0"})
        self.server.control("account", {"user_id": self.reg["uid"], "flags": {
            "darkstagevisibleflg": "1", "darkstageopenflg": "1"}})
        self.assertEqual(self.lands()["subtutorialinfo"]["subtutorial11flg"], "1")
        # Another sub-tutorial's report leaves it; its own ends it.
        self.call("tutorial_update", {"tutorialkind": 12, "progress": 1})
        self.assertEqual(self.lands()["subtutorialinfo"]["subtutorial11flg"], "1")
        self.call("tutorial_update", {"tutorialkind": 11, "progress": 1})
        self.assertEqual(self.lands()["subtutorialinfo"]["subtutorial11flg"], "0")

    def test_a_first_clear_marks_what_it_opened_new_until_the_next_start(self):
        last = len(self.news()[0][2])
        self.clear(1, 1, "Z")  # a lost battle opens nothing
        self.assertEqual(self.news(), [("1", "0", ["0"] * last)])
        self.clear(1, 1)
        self.assertEqual(self.news()[0][2][:2], ["0", "1"])
        self.assertEqual(self.news()[0][:2], ("1", "0"))
        # Asked again before a battle (the client does after a clear), still new.
        self.assertEqual(self.news()[0][2][:2], ["0", "1"])
        self.start(1, 2)
        self.assertEqual(self.news()[0][2][:2], ["0", "0"])  # gone on to a battle: no longer new
        self.clear(1, 1)  # a second clear opens nothing new
        self.assertEqual(self.news()[0][2][:2], ["0", "0"])

        clears = {f"1_1_{i}": {"rank": "A", "hiscore": 10} for i in range(1, last)}
        self.server.control("account", {"user_id": self.reg["uid"], "clears": clears})
        self.clear(1, last)
        for _ in range(2):
            news = self.news()
            self.assertEqual([(d, flag, stages[:1]) for d, flag, stages in news],
                             [("1", "0", ["0"]), ("2", "1", ["1"])])
        self.server.control("account", {"user_id": self.reg["uid"], "status": {"axe": "30"}})
        self.start(2, 1)
        self.assertEqual([flag for _, flag, _ in self.news()], ["0", "0"])

    def test_the_land_list_names_the_events_open_at_the_server_clock(self):
        self.assertEqual([e["eventId"] for e in self.lands()["openEventInfos"]],
                         [101, 102, 103, 104, 201])
        self.server.control("clock", {"offset_seconds": 20 * 365 * DAY})
        self.client.register_and_login()
        self.assertEqual(self.lands()["openEventInfos"], [])
        self.assertEqual([l for l in self.lands()["landlist"] if l["datakind"] == "1"], [])


if __name__ == "__main__":
    unittest.main()
