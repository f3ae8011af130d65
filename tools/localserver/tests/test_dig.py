"""The dig slots: their states across a move of the server clock, the start of a dig on a
free slot and its refusals, the collection of an ended slot (box first, the rest to the presents, seeded prizes, paid once), refusals, and
the delay fault, and the running effects a dig keeps."""
import base64
import json
import threading
import time
import unittest

from gameserver import clock as clk
from tests.client import GameClient, SampleTablesTest

HOUR = 3600


class DigTest(SampleTablesTest):
    def call(self, path, payload=None):
        env, data = self.client.post(path, payload)
        return env["code"], data

    def account(self):
        return self.server.control("account?uid=" + self.client.guid)["state"]

    def set_state(self, **state):
        self.server.control("account", {"uid": self.client.guid, "state": state})

    def now_ticks(self):
        return self.server.control("clock", method="GET")["now_ticks"]

    def digging(self, grid, seconds_left, **extra):
        slot = {"gridid": grid, "expandtype": 1, "rental_end": None, "status": "digging",
                "end": self.now_ticks() + seconds_left * clk.TICKS_PER_SECOND,
                "heroes": [{"boxseq": "9", "heroid": 3}], "rank": "B", "grade": 2,
                "skillkind": 1, "skillid": 4, "recipe": 0, "timeitem": 0,
                "shortening": None, "rewardup": None}
        slot.update(extra)
        return slot

    def seed_slots(self, *slots):
        self.set_state(dig={"slots": list(slots), "next_digseq": 7})

    def info(self):
        code, data = self.call("gacha_info")
        self.assertEqual(code, "0000")
        return data

    def test_a_new_account_has_two_free_slots_and_four_rentable_ones(self):
        data = self.info()
        self.assertEqual(data["maxnormallist"], "6")
        slots = data["normallist"]
        self.assertEqual([s["gridid"] for s in slots], ["1", "2", "3", "4", "5", "6"])
        self.assertEqual([s["digexpandtype"] for s in slots], [1, 1, 2, 2, 2, 2])
        self.assertEqual({s["digstatus"] for s in slots}, {"0"})
        self.assertTrue(all("rental_endtime" not in s for s in slots))
        self.assertEqual(data["boxfullflg"], "0")
        self.assertTrue(data["speciallist"], "the lottery list stays the canned one")

    def test_slot_states_follow_the_server_clock(self):
        rented_until = self.now_ticks() + 48 * HOUR * clk.TICKS_PER_SECOND
        self.seed_slots(self.digging(2, 90, rank="A"),
                        dict(self.digging(1, 0), status="free", heroes=[]),
                        {"gridid": 3, "expandtype": 2, "rental_end": rented_until,
                         "status": "free"})
        slots = self.info()["normallist"]
        self.assertEqual([s["gridid"] for s in slots], ["1", "2", "3"], "grid order")
        free, digging, rented = slots
        self.assertEqual((free["digstatus"], free["herolist"]), ("0", []))
        self.assertEqual((digging["digstatus"], digging["rank"], digging["grade"]), ("1", "A", "2"))
        self.assertEqual(digging["herolist"], [{"heroid": "3"}])
        self.assertEqual(int(digging["enddate"]) & clk.KIND_UTC, clk.KIND_UTC)
        self.assertEqual(clk.from_text(rented["rental_endtime"]), rented_until)
        self.server.control("clock", {"advance_seconds": 91})
        self.assertEqual(self.info()["normallist"][1]["digstatus"], "2")

    def test_a_collection_pays_once_and_frees_the_slot(self):
        self.server.control("seed", {"seed": 5})
        self.seed_slots(self.digging(1, -1, recipe=12), self.digging(2, 60))
        before = self.account()
        code, first = self.call("gacha_end", {"gridid": "1"})
        self.assertEqual(code, "0000")
        self.assertEqual((first["digseq"], first["recipeID"]), ("7", 12))
        self.assertTrue(1 <= len(first["itemlist"]) + len(first["presentlist"]) <= 10)
        self.assertTrue({i["itemkind"] for i in first["itemlist"]} <= {"2", "3", "7"})
        after = self.account()
        self.assertEqual(after["recipes"], {"12": True})
        self.assertEqual(after["dig"]["slots"][0]["status"], "free")
        boxed = sum(1 for i in first["itemlist"] if i["itemkind"] in ("2", "3"))
        self.assertEqual(len(after["box"]), len(before["box"]) + boxed)
        # The retried collection answers the same prizes and pays nothing more.
        code, again = self.call("gacha_end", {"gridid": "1"})
        self.assertEqual(code, "0000")
        self.assertEqual({k: again[k] for k in ("itemlist", "presentlist", "digseq")},
                         {k: first[k] for k in ("itemlist", "presentlist", "digseq")})
        self.assertEqual(self.account()["box"], after["box"])
        self.assertEqual(self.account()["status"]["gold"], after["status"]["gold"])
        self.assertEqual(self.info()["normallist"][0]["digstatus"], "0")

    def test_the_same_seed_draws_the_same_prizes(self):
        drawn = []
        for _ in range(2):
            self.client = GameClient(self.server)
            self.client.register_and_login()
            self.server.control("seed", {"seed": 11})
            self.seed_slots(self.digging(1, -5))
            drawn.append(self.call("gacha_end", {"gridid": "1"})[1]["itemlist"])
        self.assertEqual(drawn[0], drawn[1])

    def test_refusals_change_nothing(self):
        self.seed_slots(self.digging(1, 30), dict(self.digging(2, 0), status="free", heroes=[]))
        before = self.account()
        for body in ({"gridid": "1"}, {"gridid": "2"}, {"gridid": "9"}, {"gridid": "x"}, {}):
            with self.subTest(body=body):
                self.assertEqual(self.call("gacha_end", body)[0], "9999")
        after = self.account()
        for key in ("box", "dig", "heroes", "presents"):
            self.assertEqual(after.get(key), before.get(key), key)
        self.assertEqual(after["status"]["gold"], before["status"]["gold"])

    def test_a_full_box_sends_the_rest_to_the_presents(self):
        box = self.account()["box"]
        self.server.control("account", {"uid": self.client.guid, "state": {"maxbox": str(len(box))}})
        # A seed that draws at least one monster or bait.
        for seed in range(50):
            self.server.control("seed", {"seed": seed})
            self.seed_slots(self.digging(1, -1))
            code, data = self.call("gacha_end", {"gridid": "1"})
            self.assertEqual(code, "0000")
            if data["presentlist"]:
                break
        self.assertTrue(data["presentlist"])
        self.assertTrue({p["itemkind"] for p in data["presentlist"]} <= {"2", "3"})
        state = self.account()
        self.assertEqual(len(state["box"]), len(box))
        self.assertTrue(len(state["presents"]) >= len(data["presentlist"]))
        self.assertEqual(data["playerinfo"]["boxfull"], "1")
        self.assertEqual(self.info()["boxfullflg"], "1")

    def test_a_delayed_answer_does_not_hold_other_requests(self):
        self.server.control("faults", {"path": "gacha_info", "kind": "delay", "seconds": 2})
        got = {}
        t = threading.Thread(target=lambda: got.update(r=self.call("gacha_info")))
        start = time.monotonic()
        t.start()
        time.sleep(0.3)
        other = GameClient(self.server)
        other.register_and_login()
        self.assertEqual(other.post("user_info")[0]["code"], "0000")
        self.assertLess(time.monotonic() - start, 1.9, "answered while the delay ran")
        t.join(10)
        self.assertGreaterEqual(time.monotonic() - start, 2)
        self.assertEqual(got["r"][0], "0000")
        self.assertEqual(len(got["r"][1]["normallist"]), 6)

    def test_a_start_stores_the_dig_and_refuses_what_it_cannot_take(self):
        # Sample heroes 22 to 25 share dig skill 4 (rank A); 1 and 3 do not share one.
        box = [{"boxseq": str(100 + h), "boxkind": "1", "id": str(h), "favoriteflg": "0"}
               for h in (1, 3, 4, 9, 10, 22, 23, 24, 25)]
        box += [{"boxseq": "150", "boxkind": "1", "id": "2", "favoriteflg": "1"},
                {"boxseq": "151", "boxkind": "1", "id": "3", "favoriteflg": "0"},
                {"boxseq": "200", "boxkind": "2", "id": "1", "favoriteflg": "0"}]
        self.set_state(box=box)
        now = self.now_ticks()
        rented = now + HOUR * clk.TICKS_PER_SECOND
        self.seed_slots(dict(self.digging(1, 0), status="free", heroes=[]),
                        self.digging(2, 600, heroes=[{"boxseq": "101", "heroid": 1}]),
                        dict(self.digging(3, 0), status="free", heroes=[], expandtype=2,
                             rental_end=None),
                        dict(self.digging(4, 0), status="free", heroes=[], expandtype=2,
                             rental_end=rented))
        before = self.account()["dig"]

        def team(*seqs):
            return json.dumps([{"boxseq": str(q)} for q in seqs])
        refused = [("1", team(), "empty team"), ("1", "[101]", "not box sequences"),
                   ("1", team(200), "a monster"), ("1", team(999), "not in the box"),
                   ("1", team(150), "locked"), ("1", team(101), "digging in grid 2"),
                   ("1", team(103, 103), "named twice"), ("2", team(103), "slot digging"),
                   ("3", team(103), "rental not rented"), ("9", team(103), "unknown grid"),
                   ("", team(103), "no grid"), ("1", team(103, 104, 122, 123, 124), "five")]
        # Recipe 1: key hero 3 and hero 4 (the table's other places 0); recipe 2: key hero 9
        # with heroes 10 and 12.
        refused += [("1", team(103, 104), 99, "an unknown recipe"),
                    ("1", team(103), 1, "the key hero alone"),
                    ("1", team(103, 101), 1, "an outsider beside the key hero"),
                    ("1", team(103, 104, 101), 1, "an outsider beside the whole recipe"),
                    ("1", team(104, 110), 1, "no key hero"),
                    ("1", team(103, 151, 104), 1, "the key hero twice"),
                    ("1", team(109, 110), 1, "another recipe's team"),
                    ("1", team(103, 104), 2, "another recipe named")]
        for gridid, herolist, *rest in refused:
            recipe, why = rest if len(rest) == 2 else (0, rest[0])
            code, _ = self.call("gacha_start", {"gridid": gridid, "herolist": herolist,
                                                "recipeID": recipe})
            self.assertEqual(code, "9999", why)
        self.assertEqual(self.account()["dig"], before, "a refusal changes nothing")

        code, data = self.call("gacha_start", {"gridid": "1", "recipeID": 0,
                                               "herolist": team(122, 123, 124, 125)})
        self.assertEqual(code, "0000")
        self.assertEqual((data["skillid"], data["digseq"]), ("4", "7"))
        self.assertIn("playerinfo", data)
        end = clk.from_text(data["enddate"])
        slot = next(x for x in self.account()["dig"]["slots"] if x["gridid"] == 1)
        self.assertEqual((slot["status"], slot["rank"], slot["skillid"], slot["end"]),
                         ("digging", "A", 4, end))
        self.assertEqual([h["boxseq"] for h in slot["heroes"]], ["122", "123", "124", "125"])
        self.assertAlmostEqual((end - slot["start"]) / clk.TICKS_PER_SECOND, 6 * 60)
        # The same team again: its heroes dig now, and the slot is taken.
        code, _ = self.call("gacha_start", {"gridid": "4", "herolist": team(122),
                                            "recipeID": 0})
        self.assertEqual(code, "9999")
        # A rented slot takes a recipe team for the recipe's time (recipe 1: key 3, partner 4).
        code, data = self.call("gacha_start", {"gridid": "4", "herolist": team(104, 103),
                                               "recipeID": 1})
        self.assertEqual(code, "0000")
        slot4 = next(x for x in self.account()["dig"]["slots"] if x["gridid"] == 4)
        self.assertEqual((slot4["end"] - slot4["start"]) / clk.TICKS_PER_SECOND, 3600)
        self.assertEqual(slot4["recipe"], 1)
        # Across a clock move the stored dig lists as ended, and collects.
        self.server.control("clock", {"advance_seconds": 6 * 60 + 5})
        listed = {s["gridid"]: s for s in self.info()["normallist"]}
        self.assertEqual((listed["1"]["digstatus"], listed["1"]["rank"]), ("2", "A"))
        self.assertEqual(listed["4"]["digstatus"], "1")
        code, data = self.call("gacha_end", {"gridid": "1"})
        self.assertEqual((code, data["digseq"]), ("0000", "7"))

    def test_running_effects_ride_with_a_started_dig(self):
        # Sample heroes 22 to 25: rank A, six minutes.
        box = [{"boxseq": str(100 + h), "boxkind": "1", "id": str(h), "favoriteflg": "0"}
               for h in (1, 22, 23, 24, 25)]
        now = self.now_ticks()
        hour = HOUR * clk.TICKS_PER_SECOND
        self.set_state(box=box, effects={
            "shortening": {"effectnum": 30, "end": now + hour, "name": "時短"},
            "rewardup": {"effectnum": 1, "end": now + 2 * hour, "name": "倍増"}})
        self.seed_slots(dict(self.digging(1, 0), status="free", heroes=[]),
                        dict(self.digging(2, 0), status="free", heroes=[]))
        team = json.dumps([{"boxseq": str(q)} for q in (122, 123, 124, 125)])
        code, data = self.call("gacha_start", {"gridid": "1", "herolist": team, "recipeID": 0})
        self.assertEqual(code, "0000")
        self.assertEqual((data["shortening_effectnum"], data["rewardup_effectnum"]), ("30", "1"))
        slot = next(x for x in self.account()["dig"]["slots"] if x["gridid"] == 1)
        self.assertAlmostEqual((slot["end"] - slot["start"]) / clk.TICKS_PER_SECOND,
                               6 * 60 * 0.7)
        listed = {s["gridid"]: s for s in self.info()["normallist"]}
        self.assertEqual((listed["1"]["shortening_effectnum"], listed["1"]["rewardup_effectnum"]),
                         ("30", "1"))
        self.assertEqual(clk.from_text(listed["1"]["shortening_endtime"]), now + hour)
        self.assertEqual(base64.b64decode(listed["1"]["shortening_name"]).decode(), "時短")
        self.assertEqual(base64.b64decode(listed["1"]["rewardup_name"]).decode(), "倍増")
        info = self.info()
        self.assertEqual(clk.from_text(info["rewardup_endtime"]), now + 2 * hour)
        self.assertEqual(base64.b64decode(info["shortening_name"]).decode(), "時短")
        # The free slot's estimate offers the account's items, which a start there would keep.
        code, est = self.call("gacha_estimate", {"gridid": "2", "herolist": "[]"})
        self.assertEqual(code, "0000")
        self.assertEqual(clk.from_text(est["rewardup_endtime"]), now + 2 * hour)
        self.assertEqual(est["digtime"], str(int(2 * 60 * 0.7)), "the running 30 % cut told")
        self.assertEqual(base64.b64decode(est["shortening_name"]).decode(), "時短")
        # An effect that has ended rides with no dig.
        self.set_state(effects={"shortening": {"effectnum": 30, "end": now - 1, "name": "x"},
                                "rewardup": None})
        code, _ = self.call("gacha_start", {"gridid": "2", "recipeID": 0,
                                            "herolist": json.dumps([{"boxseq": "101"}])})
        self.assertEqual(code, "0000")
        code, est = self.call("gacha_estimate", {"gridid": "2", "herolist": "[]"})
        self.assertEqual((est["shortening_endtime"], est["shortening_name"]), ("0", ""),
                         "an ended item is not offered")
        slot = next(x for x in self.account()["dig"]["slots"] if x["gridid"] == 2)
        self.assertEqual((slot["shortening"], slot["rewardup"]), (None, None))
        self.assertAlmostEqual((slot["end"] - slot["start"]) / clk.TICKS_PER_SECOND, 3 * 60)  # "D", uncut
        self.assertEqual((self.info()["shortening_endtime"], self.info()["rewardup_name"]),
                         ("0", ""))

    def test_a_reward_up_dig_pays_its_prizes_twice(self):
        # The same seed draws the same prizes: a plain collection against a reward-up one.
        paid = []
        for rewardup in (None, {"effectnum": 1, "end": 0, "name": "x"}):
            self.seed_slots(self.digging(1, -10, rewardup=rewardup))
            self.set_state(box=[], maxbox="500", presents=[])
            self.server.control("seed", {"seed": 11})
            code, data = self.call("gacha_end", {"gridid": "1"})
            self.assertEqual(code, "0000")
            paid.append([(i["itemid"], i["itemkind"], i["itemnum"]) for i in data["itemlist"]])
        self.assertTrue(paid[0])
        self.assertEqual(paid[1], paid[0] * 2)

    def test_an_estimate_ranks_and_grades_the_box_heroes(self):
        # Sample heroes: 1 and 2 skill 1 (levels 1, 2); 3 skill 2; 19 R and 28 SR of
        # skills 3 and 5 (levels 8, 32); 22 to 25 skill 4 (levels 18, 19, 20, 34).
        box = [{"boxseq": str(100 + h), "boxkind": "1", "id": str(h), "favoriteflg": "0"}
               for h in (1, 2, 3, 19, 22, 23, 24, 25, 28)]
        box.append({"boxseq": "200", "boxkind": "2", "id": "1", "favoriteflg": "0"})
        self.set_state(box=box)
        self.seed_slots(self.digging(1, 60, shortening={"effectnum": 1, "end": 0, "name": "x"}),
                        dict(self.digging(2, 0), status="free", heroes=[]))
        cases = [([101, 102], "D", "1"),            # common skill 1
                 ([101, 103], "E", "1"),            # no common skill, two N: mean 0
                 ([128, 119], "C", "2"),            # (2 + 1) / 2 rounded half up
                 ([122, 123, 124, 125], "A", "4"),  # skill 4; levels 91
                 ([101, 200, 999], "E", "1")]       # a monster and a stranger count as none
        for seqs, rank, grade in cases:
            herolist = json.dumps([{"boxseq": str(q)} for q in seqs])
            code, data = self.call("gacha_estimate", {"gridid": "2", "herolist": herolist})
            self.assertEqual(code, "0000", seqs)
            self.assertEqual((data["rank"], data["grade"]), (rank, grade), seqs)
            self.assertEqual(data["shortening_endtime"], "0")
            # the length a start would give: the rank's minutes, nothing running to cut it
            minutes = {"E": 2, "D": 3, "C": 4, "B": 5, "A": 6}[rank]
            self.assertEqual(data["digtime"], str(minutes * 60), seqs)
        for gridid, herolist in [("2", "x"), ("2", '{"boxseq": "101"}'), ("2", "[101]"),
                                 ("2", '[{"boxseq": 101}]'), ("9", '[{"boxseq": "101"}]'),
                                 ("", '[{"boxseq": "101"}]')]:
            code, _ = self.call("gacha_estimate", {"gridid": gridid, "herolist": herolist})
            self.assertEqual(code, "9999", (gridid, herolist))


if __name__ == "__main__":
    unittest.main()
