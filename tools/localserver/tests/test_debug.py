"""The debug profile (--debug-kinds): every "debug_*" kind answers and acts on the account;
the production profile's refusal is in test_mainroad."""
import unittest

from gameserver.masterdata import MasterData
from tests.client import GameClient, ServerProcess
from tests.test_mainroad import DEBUG, PAYLOADS
from tests.test_session import ServerTest


class DebugProfile(ServerTest):
    @classmethod
    def setUpClass(cls):
        cls.server = ServerProcess(extra=["--debug-kinds"])

    def state_owner(self, c):
        return self.server.control(f"account?uid={c.guid}")["user_id"]

    @staticmethod
    def server_master():
        return MasterData(None)

    def state(self, c):
        return self.server.control(f"account?uid={c.guid}")["state"]

    def test_every_debug_kind_answers_without_a_payload(self):
        c = self.logged_in()
        for path in DEBUG:
            with self.subTest(path=path):
                env, data = c.post(path, PAYLOADS.get(path, {}))
                self.assertEqual(env["code"], "0000")
                self.assertNotIn("data", env)

    def test_gifts_wait_in_the_present_box_and_bad_ones_are_refused(self):
        c = self.logged_in()
        before = len(self.state(c).get("presents", []))
        for item_id, kind, num in (("7002", "7", "10"), ("7003", "7", "1"), ("6001", "6", "1000"),
                                   ("1", "1", "1"), ("12", "3", "2")):
            env, _ = c.post("debug_add_item", {"itemid": item_id, "itemkind": kind, "itemnum": num})
            self.assertEqual(env["code"], "0000", item_id)
        for bad in ({"itemid": "7002", "itemkind": "7", "itemnum": "0"},
                    {"itemid": "7002", "itemkind": "7", "itemnum": "-3"},
                    {"itemid": "7002", "itemkind": "4", "itemnum": "1"}, {}):
            env, _ = c.post("debug_add_item", bad)
            self.assertEqual(env["code"], "9999", bad)
        presents = self.state(c)["presents"][before:]
        self.assertEqual([(p["itemkind"], p["itemid"], p["num"]) for p in presents],
                         [(7, 7002, 10), (7, 7003, 1), (6, 6001, 1000), (1, 1, 1), (3, 12, 2)])
        _, box = c.post("present_data", {})
        self.assertEqual(int(box["presentcnt"]), before + 5)

    def test_the_books_open_completely(self):
        c = self.logged_in()
        for path in ("debug_collection_monster", "debug_collection_hero"):
            env, _ = c.post(path, {})
            self.assertEqual(env["code"], "0000", path)
        state = self.state(c)
        master = self.server_master()
        self.assertTrue(master.monsters and master.heroes)
        self.assertEqual(sorted(int(i) for i in state["book_monsters"]), sorted(master.monsters))
        self.assertEqual(sorted(state["heroes"]), sorted(master.heroes))

    def test_freeze_and_offset_are_stored_and_reported_by_the_next_login(self):
        c = self.logged_in()
        c.post("debug_set_freeze_time", {"freezeTime": "2016-3-5 7:4:0"})
        c.post("debug_set_offset_sec", {"offsetSec": -90})
        _, login = c.register_and_login()
        self.assertEqual((login["freezeTime"], login["offsetSec"]), ("2016-3-5 7:4:0", -90))
        c.post("debug_set_freeze_time", {"freezeTime": None})
        _, login = c.register_and_login()
        self.assertEqual(login["freezeTime"], "")

    def test_stage_clear_clears_every_stage_up_to_the_given_one(self):
        c = self.logged_in()
        env, _ = c.post("debug_stage_clear", {"landId": 1, "dungeonId": 1, "stageId": 2})
        self.assertEqual(env["code"], "0000")
        clears = self.state(c)["clears"]
        self.assertEqual(sorted(k for k, v in clears.items() if v["rank"] != "Z"),
                         ["1_1_1", "1_1_2"])
        env, _ = c.post("debug_stage_clear", {"landId": 9, "dungeonId": 1, "stageId": 1})
        self.assertNotEqual(env["code"], "0000")

    def test_a_tutorial_update_may_name_the_user_id_of_its_session(self):
        c = self.logged_in()
        user_id = self.state_owner(c)
        other = self.logged_in()
        for sid, code in ((c.sid, "0000"), (other.sid, "0013")):
            with self.subTest(code=code):
                device = GameClient(self.server, guid=str(user_id))
                device.sid = sid
                env, _ = device.post("tutorial_update", {"tutorialkind": "0", "progress": "12"})
                self.assertEqual(env["code"], code)
        self.assertEqual(self.state(c)["status"]["maintutorial"], "12")

    def test_deleting_the_user_ends_its_session_and_its_guid_is_unknown(self):
        c = self.logged_in()
        env, _ = c.post("debug_delete_user")
        self.assertEqual(env["code"], "0000")
        env, _ = c.post("home_data", {"zublogin": "0"})
        self.assertNotEqual(env["code"], "0000")
        env, _ = c.post("login", {"pushdeviceid": "", "snsid": "", "language": "1",
                                  "appversion": 1000004})
        self.assertEqual(env["code"], "1001")
        other = GameClient(self.server)
        other.register_and_login()  # the server goes on serving other accounts


if __name__ == "__main__":
    unittest.main()
