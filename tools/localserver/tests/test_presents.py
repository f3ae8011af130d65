"""Presents waiting in the account's box and owned decorations: listing, receiving one, all
or all but the held ones, refusal when the monster box is full, expiry, and the set one."""
import base64
import unittest

from tests.client import GameClient
from tests.test_session import ServerTest

TICKS = 10_000_000
EPOCH = 621355968000000000
KIND_MASK = (1 << 62) - 1


class AccountTest(ServerTest):
    def setUp(self):
        super().setUp()
        self.client = GameClient(self.server)
        self.reg, _ = self.client.register_and_login()


class PresentBoxTest(AccountTest):
    def setUp(self):
        super().setUp()
        self.now = self.server.control("clock")["now_ticks"]

    def seed(self, **state):
        self.server.control("account", {"user_id": self.reg["uid"], "state": state})

    def post(self, path, payload=None):
        env, answer = self.client.post(path, payload or {})
        self.assertEqual(env["code"], "0000", (path, env))
        return answer

    def presents(self):
        return self.post("present_data")

    def seed_three(self, **extra):
        self.seed(presents=[
            {"seq": 1, "itemkind": 7, "itemid": 1, "num": 10, "headline": "石", "limit": None},
            {"seq": 2, "itemkind": 2, "itemid": 1, "num": 1, "headline": "モンスター",
             "limit": self.now + 3600 * TICKS, "hold": 1},
            {"seq": 3, "itemkind": 9, "itemid": 3, "num": 1, "headline": "デコ", "limit": None}],
            **extra)

    def test_list_carries_limits_headlines_and_counts(self):
        self.seed_three(presentBoxMax=2)
        data = self.presents()
        rows = data["presentdata"]
        self.assertEqual([r["presentseq"] for r in rows], ["1", "2", "3"])
        self.assertEqual((data["presentcnt"], data["presentBoxMax"]), ("3", 2))
        self.assertEqual(rows[0]["receivelimit"], "")
        self.assertEqual(int(rows[1]["receivelimit"]) >> 62, 1, "marked as universal time")
        self.assertEqual(int(rows[1]["receivelimit"]) & KIND_MASK, self.now + 3600 * TICKS)
        self.assertEqual(base64.b64decode(rows[1]["headline"]).decode(), "モンスター")
        self.assertEqual([r["isTemporaryHold"] for r in rows], [0, 1, 0])
        self.assertEqual(data["receivedata"], [])

    def test_receiving_moves_items_to_the_account_and_the_history(self):
        self.seed_three()
        before = self.post("home_data", {"zublogin": "0"})["playerinfo"]
        gold = int(before["freegold"])
        got = self.post("present_get", {"presentseq": "1"})
        self.assertEqual(got["itemlist"], [{"itemid": "1", "itemkind": "7", "itemnum": "10",
                                            "newcollection": "0", "plus": "0"}])
        self.assertEqual(got["unreceivecnt"], "0")
        self.assertIn("recipeReleaseResponseParams", got)
        self.assertEqual(int(got["playerinfo"]["freegold"]), gold + 10)
        # All but the held one: the decoration joins the owned ones, unread.
        got = self.post("present_get_elseall")
        self.assertEqual([i["itemkind"] for i in got["itemlist"]], ["9"])
        decos = self.post("deco_data")["decoDetails"]
        self.assertIn(3, [d["decoId"] for d in decos])
        data = self.presents()
        self.assertEqual([r["presentseq"] for r in data["presentdata"]], ["2"])
        self.assertEqual([r["presentseq"] for r in data["receivedata"]], ["3", "1"])
        self.assertEqual(data["receivedata"][0]["receivelimit"], "")
        got = self.post("present_get_all")
        self.assertEqual([i["itemkind"] for i in got["itemlist"]], ["2"])
        self.assertEqual(self.presents()["presentdata"], [])

    def test_a_full_monster_box_refuses_and_keeps_the_present(self):
        self.seed_three()
        self.server.control("account", {"user_id": self.reg["uid"], "state": {"maxbox": "5"}})
        got = self.post("present_get_all")
        self.assertEqual(got["unreceivecnt"], "1")
        self.assertEqual([i["itemkind"] for i in got["itemlist"]], ["7", "9"])
        self.assertEqual([r["presentseq"] for r in self.presents()["presentdata"]], ["2"])
        # Nothing left that fits: nothing received, one refused.
        got = self.post("present_get", {"presentseq": "2"})
        self.assertEqual((got["itemlist"], got["unreceivecnt"]), ([], "1"))

    def test_expired_presents_leave_and_unknown_ones_are_refused(self):
        self.seed_three()
        self.server.control("clock", {"advance_seconds": 3601})
        data = self.presents()
        self.assertEqual([r["presentseq"] for r in data["presentdata"]], ["1", "3"])
        self.assertEqual(data["presentcnt"], "2")
        for seq in ("2", "99", ""):
            env, _ = self.client.post("present_get", {"presentseq": seq})
            self.assertEqual(env["code"], "9999", seq)

    def test_bonuses_arrive_in_the_list(self):
        self.post("loginbonus_get")
        rows = self.presents()["presentdata"]
        self.assertEqual(len(rows), 1)
        self.assertEqual(rows[0]["itemkind"], "7")


class DecorationTest(AccountTest):
    def post(self, path, payload=None):
        env, answer = self.client.post(path, payload or {})
        return env["code"], answer

    def home_decos(self):
        return {d["decoId"]: d["status"] for d in self.post("home_data", {"zublogin": "0"})[1]["decos"]}

    def test_list_reads_the_unread_count(self):
        self.server.control("account", {"user_id": self.reg["uid"], "state": {"home": {
            "decoUnreadCount": 2, "decos": [{"decoId": 4, "status": 0, "createdAt": "2026/01/02 03:04:05"}]}}})
        code, data = self.post("deco_data")
        self.assertEqual(code, "0000")
        self.assertEqual(data["decoDetails"], [{"decoId": 4, "status": 0, "createdAt": "2026/01/02 03:04:05"}])
        self.assertEqual(self.post("home_data", {"zublogin": "0"})[1]["decoUnreadCount"], 0)

    def test_set_and_take_off_reach_the_home(self):
        self.assertEqual(self.home_decos(), {1: 1, 2: 0})
        self.assertEqual(self.post("deco_set", {"decoId": 2})[0], "0000")
        self.assertEqual(self.home_decos(), {1: 0, 2: 1})
        self.assertEqual(self.post("deco_set", {"decoId": 0})[0], "0000")
        self.assertEqual(self.home_decos(), {1: 0, 2: 0})
        for bad in ({"decoId": "2"}, {"decoId": 77}, {}, {"decoId": True}):
            self.assertEqual(self.post("deco_set", bad)[0], "9999", bad)


if __name__ == "__main__":
    unittest.main()
