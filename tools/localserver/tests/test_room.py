"""The monster room's side of the server: the sample account's box after the party, and the
books' counts of monsters and heroes new since the books were last read, as box_data reports
them."""
import unittest

from gameserver import state as st
from gameserver.masterdata import MasterData
from tests.client import SAMPLE_MASTERDATA, GameClient, ServerProcess
from tests.test_session import ServerTest

BOX_BODY = {"boxkind": "1", "blocktype": "0"}
MASTER = MasterData(SAMPLE_MASTERDATA)


class RoomTest(ServerTest):
    """On the sample tables, whose monsters stand on every block level."""

    @classmethod
    def setUpClass(cls):
        cls.server = ServerProcess(masterdata=SAMPLE_MASTERDATA)

    def register(self, sample):
        self.server.control("settings", {"sample_account": sample})
        client = GameClient(self.server)
        reg, _ = client.register_and_login()
        return client, reg

    def box(self, client):
        env, answer = client.post("box_data", BOX_BODY)
        self.assertEqual(env["code"], "0000", env)
        return answer

    def state(self, reg):
        return self.server.control("account", {"user_id": reg["uid"]})["state"]

    def test_a_plain_account_holds_the_party_alone_and_counts_it_new_in_the_book(self):
        client, _ = self.register(False)
        box = self.box(client)
        self.assertEqual(box["num"], "5")
        self.assertEqual([e["boxseq"] for e in box["boxlist"]], ["1", "2", "3", "4", "5"])
        distinct = len({e["id"] for e in box["boxlist"]})
        self.assertEqual((box["newmonsterbook"], box["newherobook"]), (str(distinct), "0"))

    def test_the_sample_account_follows_the_party_with_every_kind_of_entry(self):
        client, reg = self.register(True)
        box = self.box(client)
        entries = box["boxlist"]
        self.assertEqual(box["num"], str(len(entries)))
        party, rest = entries[:5], entries[5:]
        self.assertTrue(all(e["partyflg"] == "1" for e in party))
        self.assertTrue(rest and all(e["partyflg"] == "0" for e in rest))
        self.assertEqual([e["boxseq"] for e in party], ["1", "2", "3", "4", "5"])
        kinds = [e["boxkind"] for e in rest]
        self.assertEqual(set(kinds), {"1", "2", "3"})
        self.assertEqual(kinds.count("3"), 3, "a bait of each kind")
        self.assertEqual(len({e["id"] for e in rest if e["boxkind"] == "3"}), 3)
        self.assertEqual([e["favoriteflg"] for e in rest].count("1"), 1)
        levels = {MASTER.monsters[int(e["id"])]["blockLv"] for e in rest if e["boxkind"] == "2"}
        self.assertEqual(levels, {1, 2, 3, 4, 5})
        state = self.state(reg)
        heroes = [int(e["id"]) for e in rest if e["boxkind"] == "1"]
        self.assertEqual(sorted(state["heroes"]), sorted(heroes))
        self.assertEqual(box["newherobook"], str(len(heroes)))
        self.assertEqual(box["newmonsterbook"],
                         str(len({e["id"] for e in entries if e["boxkind"] == "2"})))

    def test_a_box_confirmation_keeps_the_count_and_capacity_seen(self):
        client, reg = self.register(False)
        self.assertNotIn("box_confirmed", self.state(reg))
        self.server.control("account", {"user_id": reg["uid"], "state": {"maxbox": "5"}})
        env, answer = client.post("box_confirm")
        self.assertEqual((env["code"], answer), ("0000", None))
        self.assertEqual(self.state(reg)["box_confirmed"], {"num": "5", "maxbox": "5"})
        self.server.control("account", {"user_id": reg["uid"], "state": {"maxbox": "8"}})
        client.post("box_confirm")
        self.assertEqual(self.state(reg)["box_confirmed"], {"num": "5", "maxbox": "8"})

    def test_the_books_count_only_ids_not_seen_before(self):
        state = st.new_state(MASTER, "", 0)
        state["book_new"] = {"monsters": 0, "heroes": 0}
        party_id = state["box"][0]["id"]
        other = next(m for m in MASTER.monsters if str(m) not in state["book_monsters"])
        st.add_box_entry(state, "2", party_id, 0)
        st.add_box_entry(state, "3", 1, 0)
        self.assertEqual(st.box_data_record(state)["newmonsterbook"], "0")
        for _ in range(2):
            st.add_box_entry(state, "2", other, 0)
            st.capture_hero(state, 7)
        record = st.box_data_record(state)
        self.assertEqual((record["newmonsterbook"], record["newherobook"]), ("1", "1"))
        self.assertEqual(state["heroes"], [7])
        # An account stored before the books were kept counts from its next entry.
        old = st.new_state(MASTER, "", 0)
        del old["book_new"], old["book_monsters"]
        self.assertEqual(st.box_data_record(old)["newmonsterbook"], "0")
        st.add_box_entry(old, "2", other, 0)
        self.assertEqual(st.box_data_record(old)["newmonsterbook"], "1")

    def test_the_setting_is_reported_and_checked(self):
        self.assertTrue(self.server.control("settings", {"sample_account": True})["sample_account"])
        with self.assertRaises(AssertionError):
            self.server.control("settings", {"sample_account": "yes"})


if __name__ == "__main__":
    unittest.main()
