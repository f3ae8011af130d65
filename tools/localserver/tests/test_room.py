"""The monster room's side of the server: the sample account's box after the party, the
books' counts of monsters, heroes and recipes new since the books were last read, as box_data
reports them, and the books' answers from the account."""
import unittest

from gameserver import state as st
from gameserver.masterdata import MasterData, evolution_routes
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
        # Last, the monster at its limit with its first route's pieces (monster 1: baits 1, 11).
        rest, evolution = rest[:-3], rest[-3:]
        self.assertEqual([(e["boxkind"], e["id"], e["lv"]) for e in evolution],
                         [("2", "1", "10"), ("3", "1", "1"), ("3", "11", "1")])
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

    def test_the_books_answer_the_owned_enabled_ids_and_reset_their_new_counts(self):
        client, reg = self.register(True)
        box = self.box(client)
        self.assertNotEqual((box["newmonsterbook"], box["newherobook"]), ("0", "0"))
        monsters = self.ok(client, "collection_monster_data")
        owned = sorted({int(e["id"]) for e in box["boxlist"] if e["boxkind"] == "2"})
        enabled = sorted(i for i, m in MASTER.monsters.items() if m["enabled"])
        self.assertEqual(monsters, {"getedNum": len(owned), "allNum": MASTER.monster_book_size(),
                                    "monsterIds": owned})
        self.assertEqual(MASTER.monster_book_size(), len(enabled))
        self.assertLess(len(owned), len(enabled), "the sample owns part of the book")
        box = self.box(client)
        self.assertEqual((box["newmonsterbook"], box["newherobook"]), ("0", str(2)))
        heroes = self.ok(client, "collection_hero_data")
        self.assertEqual(heroes["heroIds"], sorted(self.state(reg)["heroes"]))
        self.assertEqual(heroes["allNum"], MASTER.hero_book_size())
        self.assertEqual(self.box(client)["newherobook"], "0")
        # A monster new to the box joins the book and counts as new until the book is read.
        state = self.state(reg)
        other = next(i for i in enabled if i not in owned)
        st.add_box_entry(state, "2", other, 0)
        self.server.control("account", {"user_id": reg["uid"], "state": state})
        self.assertEqual(self.box(client)["newmonsterbook"], "1")
        self.assertIn(other, self.ok(client, "collection_monster_data")["monsterIds"])
        self.assertEqual(self.box(client)["newmonsterbook"], "0")

    def test_a_book_leaves_out_ids_the_tables_do_not_enable(self):
        state = st.new_state(MASTER, "", 0)
        disabled = next((i for i, m in MASTER.monsters.items() if not m["enabled"]), 999999)
        state["book_monsters"] = [str(disabled)] + state["book_monsters"]
        state["heroes"] = [999999]
        monsters = st.collection_monster_record(state, MASTER)
        self.assertNotIn(disabled, monsters["monsterIds"])
        self.assertEqual(monsters["getedNum"], len(monsters["monsterIds"]))
        self.assertEqual(st.collection_hero_record(state, MASTER)["heroIds"], [])

    def test_the_recipe_book_answers_the_known_recipes_and_counts_the_new_ones(self):
        client, reg = self.register(True)
        self.assertEqual(self.box(client)["newrecipebook"], 2)
        recipes = self.ok(client, "collection_newrecipe_data")["newRecipes"]
        captured = set(self.state(reg)["heroes"])
        self.assertEqual([r["isSuccess"] for r in recipes], [0, 1])
        first = recipes[0]
        heroes = MASTER.recipes[first["recipeId"]]["heroes"]
        self.assertTrue(any(h > 0 and h not in captured for h in heroes), "a hero not captured")
        self.assertEqual(first["heroIds"], [h for h in heroes if h in captured])
        self.assertEqual(self.box(client)["newrecipebook"], 0)
        # A release joins as not succeeded and counts as new; the control endpoint marks the
        # open recipe succeeded, which the next answer shows.
        other = next(i for i in sorted(MASTER.recipes) if i not in {r["recipeId"] for r in recipes})
        state = self.state(reg)
        state["recipeReleases"] = [{"recipeId": other}]
        state["recipes"][str(first["recipeId"])] = True
        self.server.control("account", {"user_id": reg["uid"], "state": state})
        self.assertEqual(self.box(client)["newrecipebook"], 1)
        again = {r["recipeId"]: r["isSuccess"] for r in
                 self.ok(client, "collection_newrecipe_data")["newRecipes"]}
        self.assertEqual(again[first["recipeId"]], 1)
        self.assertEqual(again[other], 0)
        self.assertEqual(self.box(client)["newrecipebook"], 0)

    def test_recipes_kept_as_a_list_of_ids_read_as_not_succeeded(self):
        state = st.new_state(MASTER, "", 0)
        state["recipes"] = [3, "5"]
        st.know_recipe(state, 5, success=True)
        st.know_recipe(state, 5)
        self.assertEqual(state["recipes"], {"3": False, "5": True})
        self.assertEqual(st.new_recipe_count(state), 2)
        self.assertEqual([r["recipeId"] for r in
                          st.collection_newrecipe_record(state, MASTER)["newRecipes"]], [3, 5])
        self.assertEqual(st.new_recipe_count(state), 0)

    def ok(self, client, path):
        env, answer = client.post(path)
        self.assertEqual(env["code"], "0000", env)
        return answer

    def test_the_setting_is_reported_and_checked(self):
        self.assertTrue(self.server.control("settings", {"sample_account": True})["sample_account"])
        with self.assertRaises(AssertionError):
            self.server.control("settings", {"sample_account": "yes"})


def _entry(seq, kind, item_id, lv="1", favourite="0"):
    return {"boxseq": str(seq), "boxkind": kind, "id": str(item_id), "lv": lv, "lvlimit": "10",
            "exp": "0", "skilllv": "1", "pskilllv": "1", "plus": "0", "plusexp": "0",
            "partyflg": "0", "getdate": "2026/04/01 12:00:00", "favoriteflg": favourite}


class EvolutionTest(ServerTest):
    """synthesis_evolution_exec on the sample tables: monster 1 (stage 0) becomes 2 with baits
    1 and 11 (route 1) or 4 with hero 1 and baits 1, 11, 11 (route 2); monster 2 (stage 1,
    block level 1: 1100 power) becomes 3 with baits 1, 1 and 12."""

    @classmethod
    def setUpClass(cls):
        cls.server = ServerProcess(masterdata=SAMPLE_MASTERDATA)

    def account(self, extra, status=None, state=None):
        client = GameClient(self.server)
        reg, _ = client.register_and_login()
        uid = reg["uid"]
        box = self.server.control("account", {"user_id": uid})["state"]["box"]
        args = {"user_id": uid, "box": box + extra,
                "status": dict({"maintutorial": "19", "power": "5000"}, **(status or {}))}
        if state:
            args["state"] = state
        self.server.control("account", args)
        return client, uid

    def state(self, uid):
        return self.server.control("account", {"user_id": uid})["state"]

    def evolve(self, client, seq, number="0"):
        return client.post("synthesis_evolution_exec", {"boxseq": seq, "evolutionno": number})

    def test_the_base_becomes_the_route_and_the_first_non_favourite_pieces_go(self):
        client, uid = self.account([_entry(900, "2", 1, lv="10"), _entry(901, "3", 1, favourite="1"),
                                    _entry(902, "3", 1), _entry(903, "3", 11), _entry(904, "3", 11),
                                    _entry(905, "1", 1), _entry(906, "3", 11)])
        books = self.state(uid)["book_new"]["monsters"]
        env, answer = self.evolve(client, "900", "1")
        self.assertEqual(env["code"], "0000", env)
        self.assertEqual(answer["iscostover"], "0")
        seqs = {e["boxseq"]: e for e in answer["boxlist"]}
        self.assertEqual({k: seqs[k]["id"] for k in ("900", "901", "906")},
                         {"900": "4", "901": "1", "906": "11"})
        for gone in ("902", "903", "904", "905"):
            self.assertNotIn(gone, seqs)
        self.assertEqual((seqs["900"]["lv"], seqs["900"]["lvlimit"], seqs["900"]["skilllv"]),
                         ("1", "10", "1"))
        self.assertEqual(answer["num"], str(len(answer["boxlist"])))
        self.assertEqual(answer["newmonsterbook"], str(books + 1))
        self.assertIn("4", self.state(uid)["book_monsters"])
        self.assertEqual(int(answer["levelupexp"]), MASTER.monster_level(4, 0, 10)[2])
        self.assertEqual(answer["playerinfo"]["power"], "5000", "stage 0 costs nothing")
        self.assertEqual(self.state(uid)["box"], answer["boxlist"])

    def test_the_power_of_the_bases_stage_and_block_level_is_taken_and_a_resend_is_not(self):
        client, uid = self.account([_entry(900, "2", 2, lv="10"), _entry(901, "3", 1),
                                    _entry(902, "3", 1), _entry(903, "3", 12), _entry(904, "3", 1)])
        env, first = self.evolve(client, "900")
        self.assertEqual(env["code"], "0000", env)
        self.assertEqual(first["playerinfo"]["power"], "3900")
        env, again = self.evolve(client, "900")
        self.assertEqual((env["code"], again), ("0000", first))
        state = self.state(uid)
        self.assertEqual(state["status"]["power"], "3900")
        self.assertEqual([e["boxseq"] for e in state["box"] if int(e["boxseq"]) >= 900], ["900", "904"])

    def test_a_request_the_box_or_the_power_does_not_allow_changes_nothing(self):
        base = [_entry(900, "2", 2, lv="10"), _entry(901, "3", 1), _entry(902, "3", 1),
                _entry(903, "3", 12)]
        cases = [("unknown entry", base, {}, "999", "0"),
                 ("below its level limit", [dict(base[0], lv="9")] + base[1:], {}, "900", "0"),
                 ("no such route", base, {}, "900", "1"),
                 ("not a number", base, {}, "900", "x"),
                 ("a piece missing", base[:3], {}, "900", "0"),
                 ("a piece a favourite", base[:3] + [dict(base[3], favoriteflg="1")], {}, "900", "0"),
                 ("power short", base, {"power": "1099"}, "900", "0"),
                 ("its last stage", [_entry(900, "2", 3, lv="10")] + base[1:], {}, "900", "0"),
                 ("a hero", [_entry(900, "1", 1, lv="10")], {}, "900", "0")]
        for name, extra, status, seq, number in cases:
            with self.subTest(name):
                client, uid = self.account(extra, status)
                before = self.state(uid)
                env, _ = self.evolve(client, seq, number)
                self.assertEqual(env["code"], "9999")
                after = self.state(uid)
                self.assertEqual((after["box"], after["status"]["power"]),
                                 (before["box"], before["status"]["power"]))

    def test_the_sample_accounts_monster_at_its_limit_evolves_with_what_it_holds(self):
        self.server.control("settings", {"sample_account": True})
        try:
            client = GameClient(self.server)
            client.register_and_login()
        finally:
            self.server.control("settings", {"sample_account": False})
        box = client.post("box_data", BOX_BODY)[1]["boxlist"]
        base = [e for e in box if e["boxkind"] == "2" and e["lv"] == e["lvlimit"]][-1]
        env, answer = self.evolve(client, base["boxseq"])
        self.assertEqual(env["code"], "0000", env)
        self.assertEqual(next(e["id"] for e in answer["boxlist"] if e["boxseq"] == base["boxseq"]),
                         str(evolution_routes(MASTER)[int(base["id"])][0]["evoId"]))

    def test_a_party_pushed_past_its_cost_answers_the_party_and_the_excess(self):
        client, uid = self.account([_entry(901, "3", 1), _entry(902, "3", 11)])
        state = self.state(uid)
        party = state["parties"][0]
        seq = party["members"][0]
        box = [dict(e, id="1", lv="10") if e["boxseq"] == seq else e for e in state["box"]]
        costs = {int(r[0]): int(r[12]) for r in
                 (line.split(",") for line in
                  (SAMPLE_MASTERDATA / "monster.csv").read_text(encoding="utf-8").splitlines()[1:])}
        total = sum(costs[int(e["id"])] for e in box if e["boxseq"] in party["members"])
        self.server.control("account", {"user_id": uid, "box": box,
                                        "state": {"maxcost": str(total)}})
        env, answer = self.evolve(client, seq)
        self.assertEqual(env["code"], "0000", env)
        self.assertEqual(answer["iscostover"], "1")
        over = [o for o in answer["costoverlist"] if o["partyname"] == party["partyname"]]
        self.assertEqual(over, [{"partyname": party["partyname"],
                                 "overcost": str(costs[2] - costs[1])}])
        self.assertEqual(self.state(uid)["box"], box)


if __name__ == "__main__":
    unittest.main()
