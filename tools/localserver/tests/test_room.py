"""The monster room's side of the server: the sample account's box after the party, the
books' counts of monsters, heroes and recipes new since the books were last read, as box_data
reports them, and the books' answers from the account."""
import json
import unittest

from gameserver import inheritance as inh
from gameserver import state as st
from gameserver.masterdata import MasterData, change_powers, evolution_routes, inheritance_tables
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
        baits = [MASTER.bait_table()[int(e["id"])]["kind"] for e in rest if e["boxkind"] == "3"]
        self.assertEqual(set(baits), {1, 2, 3}, "a bait of each kind")
        # And the skill baits of the skill inheritance base.
        self.assertGreaterEqual(kinds.count("3"), 5)
        self.assertEqual([e["favoriteflg"] for e in rest].count("1"), 1)
        levels = {MASTER.monsters[int(e["id"])]["blockLv"] for e in rest if e["boxkind"] == "2"}
        self.assertEqual(levels, {1, 2, 3, 4, 5})
        state = self.state(reg)
        # The book counts each captured hero once, however many the box holds.
        heroes = {int(e["id"]) for e in rest if e["boxkind"] == "1"}
        self.assertEqual(sorted(state["heroes"]), sorted(heroes))
        self.assertEqual(box["newherobook"], str(len(heroes)))
        self.assertEqual(box["newmonsterbook"],
                         str(len({e["id"] for e in entries if e["boxkind"] == "2"})))

    def test_every_sample_monster_holds_experience_within_its_level(self):
        client, _ = self.register(True)
        monsters = [e for e in self.box(client)["boxlist"] if e["boxkind"] == "2"]
        self.assertTrue(any(e["lv"] != "1" for e in monsters))
        for e in monsters:
            level, exp = int(e["lv"]), int(e["exp"])
            limit = max(level, int(e["lvlimit"]))
            with self.subTest(boxseq=e["boxseq"], lv=level, exp=exp):
                self.assertEqual(MASTER.monster_level(int(e["id"]), exp, limit)[0], level)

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
        # The hero book is not read yet: every captured hero still counts as new.
        self.assertEqual((box["newmonsterbook"], box["newherobook"]),
                         ("0", str(len(self.state(reg)["heroes"]))))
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

    def test_the_profile_rates_count_the_books_entries(self):
        client, _ = self.register(True)
        monsters = self.ok(client, "collection_monster_data")
        heroes = self.ok(client, "collection_hero_data")
        self.assertGreater(monsters["getedNum"], 0)
        info = self.ok(client, "user_info")
        self.assertEqual(info["monsterrate"], str(monsters["getedNum"] * 100 // monsters["allNum"]))
        self.assertEqual(info["herorate"], str(heroes["getedNum"] * 100 // heroes["allNum"]))

    def test_a_book_leaves_out_ids_the_tables_do_not_enable(self):
        state = st.new_state(MASTER, "", 0)
        disabled = next((i for i, m in MASTER.monsters.items() if not m["enabled"]), 999999)
        state["book_monsters"] = [str(disabled)] + state["book_monsters"]
        state["heroes"] = [999999]
        monsters = st.collection_monster_record(state, MASTER)
        self.assertNotIn(disabled, monsters["monsterIds"])
        self.assertEqual(monsters["getedNum"], len(monsters["monsterIds"]))
        self.assertEqual(st.collection_hero_record(state, MASTER)["heroIds"], [])

    def test_the_sample_account_holds_a_bonus_monster_of_each_bonus_dungeon_of_the_event(self):
        client, _ = self.register(True)
        owned = {int(e["id"]) for e in self.box(client)["boxlist"] if e["boxkind"] == "2"}
        specials = MASTER.event_special_monsters()
        self.assertIn(102, specials)
        for dungeon, monsters in specials[102].items():
            self.assertIn(monsters[0], owned, f"dungeon {dungeon}")
        # A plain account is left as it was.
        plain, _ = self.register(False)
        self.assertEqual(self.box(plain)["num"], "5")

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

    # -- conversion --------------------------------------------------------------------------

    def exchange(self, client, seqs):
        items = json.dumps([{"boxseq": q} for q in seqs])
        return client.post("box_item_exchange", {"itemlist": items})

    def test_a_conversion_takes_the_entries_and_gives_power_and_experience_by_their_levels(self):
        client, reg = self.register(True)
        rest = [e for e in self.box(client)["boxlist"][5:] if e["favoriteflg"] == "0"]
        monster = next(e for e in rest if e["boxkind"] == "2")
        bait = next(e for e in rest if e["boxkind"] == "3")
        heroes = [e for e in rest if e["boxkind"] == "1" and e["lv"] == str(st.CONVERT_HERO_LEVEL)]
        self.assertEqual(len(heroes), 3, "the sample's seasoned heroes")
        powers = change_powers(MASTER)
        power = sum(powers[(e["boxkind"], int(e["id"]))] * int(e["lv"]) for e in (monster, bait))
        self.assertGreater(power, 0)
        status = self.state(reg)["status"]
        seqs = [monster["boxseq"], heroes[0]["boxseq"], bait["boxseq"]]
        env, answer = self.exchange(client, seqs)
        self.assertEqual(env["code"], "0000", env)
        player = answer["player"]
        self.assertEqual((player["getpower"], player["getexp"]), (str(power), str(st.CONVERT_HERO_LEVEL)))
        self.assertEqual(player["before"]["power"], status["power"])
        self.assertEqual(player["after"]["power"], str(int(status["power"]) + power))
        self.assertEqual(player["after"]["exp"], str(int(status["exp"]) + st.CONVERT_HERO_LEVEL))
        self.assertEqual(set(player["before"]), {"level", "power", "exp", "exp_prev", "exp_next",
                                                 "axe", "cost"})
        self.assertEqual(answer["playerinfo"]["power"], player["after"]["power"])
        left = {e["boxseq"] for e in self.box(client)["boxlist"]}
        self.assertFalse(left & set(seqs))
        # The answer lost and the list sent again: the same answer, nothing granted twice.
        env, again = self.exchange(client, seqs)
        self.assertEqual((env["code"], again), ("0000", answer))
        self.assertEqual(self.state(reg)["status"]["power"], player["after"]["power"])
        # The other two heroes pass the first rank.
        _, up = self.exchange(client, [h["boxseq"] for h in heroes[1:]])
        self.assertEqual((up["player"]["before"]["level"], up["player"]["after"]["level"]), ("1", "2"))
        self.assertEqual(up["playerinfo"]["lv"], "2")

    def test_a_conversion_holding_an_entry_it_may_not_take_is_refused_and_takes_nothing(self):
        client, reg = self.register(True)
        entries = self.box(client)["boxlist"]
        free = next(e["boxseq"] for e in entries[5:] if e["favoriteflg"] == "0")
        favourite = next(e["boxseq"] for e in entries if e["favoriteflg"] == "1")
        # A hero in a digging team (its dig ended, not collected: still in the team).
        digger = next(e for e in entries if e["boxkind"] == "1" and e["favoriteflg"] == "0")
        self.server.control("account", {"user_id": reg["uid"], "state": {"dig": {
            "next_digseq": 2, "slots": [{"gridid": 1, "expandtype": 1, "rental_end": None,
                                         "status": "digging", "end": 0, "digseq": 1,
                                         "heroes": [{"boxseq": digger["boxseq"],
                                                     "heroid": int(digger["id"])}]}]}}})
        cases = {"a party member": [free, entries[0]["boxseq"]], "a favourite": [free, favourite],
                 "a missing entry": [free, "99999"], "a repeated entry": [free, free],
                 "a digging hero": [free, digger["boxseq"]], "nothing": []}
        for what, seqs in cases.items():
            with self.subTest(what):
                env, _ = self.exchange(client, seqs)
                self.assertEqual(env["code"], "9999")
        for what, body in {"no list": {}, "not JSON": {"itemlist": "[{"},
                           "not a list": {"itemlist": '{"boxseq": "6"}'}}.items():
            with self.subTest(what):
                self.assertEqual(client.post("box_item_exchange", body)[0]["code"], "9999")
        self.assertEqual(self.box(client)["boxlist"], entries)


class ComposeTest(ServerTest):
    """synthesis_reinforce_exec on the sample account's base (level 3) and baits 11, 11, 12."""

    @classmethod
    def setUpClass(cls):
        cls.server = ServerProcess(masterdata=SAMPLE_MASTERDATA)

    def setUp(self):
        super().setUp()
        self.client, self.reg = RoomTest.register(self, True)
        # Past the main tutorial, where composition is free.
        self.server.control("account", {"user_id": self.reg["uid"],
                                         "status": {"maintutorial": "19"}})
        entries = RoomTest.box(self, self.client)["boxlist"]
        self.base = next(e for e in entries if e["boxkind"] == "2" and e["lv"] == "3")
        self.baits = {i: [e["boxseq"] for e in entries if e["boxkind"] == "3" and e["id"] == i]
                      for i in ("1", "11", "12")}

    def compose(self, base, *baits):
        items = json.dumps([{"boxseq": b} for b in baits], separators=(",", ":"))
        return self.client.post("synthesis_reinforce_exec", {"monsterseq": base, "itemlist": items})

    def state(self):
        return RoomTest.state(self, self.reg)

    def set_entry(self, seq, **fields):
        box = self.state()["box"]
        for e in box:
            if e["boxseq"] == seq:
                e.update(fields)
        self.server.control("account", {"user_id": self.reg["uid"], "box": box})

    def level_of(self, exp, limit=10):
        return MASTER.monster_level(int(self.base["id"]), exp, limit)[0]

    def test_the_baits_are_eaten_and_the_base_levels_up_for_its_power(self):
        power = int(self.state()["status"]["power"])
        seqs = [self.baits["11"][0], self.baits["12"][0]]
        env, answer = self.compose(self.base["boxseq"], *seqs)
        self.assertEqual(env["code"], "0000", env)
        exp = int(self.base["exp"]) + 100 + 1000
        cost = 1100 * 3 * 3
        self.assertEqual(answer["power"], str(power - cost))
        self.assertEqual(answer["playerinfo"]["power"], str(power - cost))
        state = self.state()
        self.assertEqual(answer["boxlist"], state["box"])
        self.assertEqual((answer["num"], answer["maxbox"]), (str(len(state["box"])), state["maxbox"]))
        left = {e["boxseq"] for e in state["box"]}
        self.assertFalse(left & set(seqs), "the baits are gone")
        self.assertIn(self.baits["11"][1], left, "the bait not sent stays")
        base = st.box_entry(state, self.base["boxseq"])
        self.assertEqual((base["exp"], base["lv"]), (str(exp), str(self.level_of(exp))))
        self.assertGreater(int(base["lv"]), 3)

    def test_experience_past_the_limit_is_neither_kept_nor_paid_for(self):
        self.set_entry(self.base["boxseq"], lvlimit="4")
        power = int(self.state()["status"]["power"])
        env, answer = self.compose(self.base["boxseq"], self.baits["12"][0])
        self.assertEqual(env["code"], "0000", env)
        cap = MASTER.limit_exp(int(self.base["id"]), 4)
        gained = cap - int(self.base["exp"])
        self.assertLess(gained, 1000)
        base = st.box_entry(self.state(), self.base["boxseq"])
        self.assertEqual((base["lv"], base["exp"]), ("4", str(cap)))
        self.assertEqual(answer["power"], str(power - gained * 3 * 3))

    def test_what_the_box_or_the_power_does_not_allow_is_refused_and_changes_nothing(self):
        hero = next(e["boxseq"] for e in self.state()["box"] if e["boxkind"] == "1")
        bait = self.baits["11"][0]
        cases = [
            ("base at its limit", {"seq": self.base["boxseq"], "lv": "10"}, [bait]),
            ("a hero as base", None, [bait], hero),
            ("a favourite bait", {"seq": bait, "favoriteflg": "1"}, [bait]),
            ("an evolution bait", None, [self.baits["1"][0]]),
            ("an unknown entry", None, ["99999"]),
            ("no bait", None, []),
            ("the same bait twice", None, [bait, bait]),
            ("six baits", None, [bait] * 6),
        ]
        for name, change, baits, *base in cases:
            with self.subTest(name):
                before = self.state()
                if change:
                    self.set_entry(change.pop("seq"), **change)
                env, _ = self.compose(base[0] if base else self.base["boxseq"], *baits)
                self.assertEqual(env["code"], "9999")
                self.assertEqual(self.state()["status"], before["status"])
                self.server.control("account", {"user_id": self.reg["uid"], "box": before["box"]})
        for name, body in (("not JSON", "[{"), ("not a list", '{"boxseq":"1"}')):
            with self.subTest(name):
                env, _ = self.client.post("synthesis_reinforce_exec",
                                          {"monsterseq": self.base["boxseq"], "itemlist": body})
                self.assertEqual(env["code"], "9999")
        with self.subTest("power short"):
            self.server.control("account", {"user_id": self.reg["uid"], "status": {"power": "899"}})
            env, _ = self.compose(self.base["boxseq"], bait)
            self.assertEqual(env["code"], "9999", "100 experience at level 3 costs 900")
            self.assertIn(bait, {e["boxseq"] for e in self.state()["box"]})

    def test_the_cost_and_level_are_the_previews_from_the_entries_sent(self):
        # The preview adds up the experience the bait entries carry and prices it in single
        # precision: 5592407 x 1 x 3 = 16777221 is 16777220 there. (A limit past the rows
        # caps nothing.)
        self.set_entry(self.base["boxseq"], lv="1", exp="0", lvlimit="99")
        self.set_entry(self.baits["11"][0], exp="5592407")
        self.server.control("account", {"user_id": self.reg["uid"],
                                         "status": {"power": "16777220"}})
        env, answer = self.compose(self.base["boxseq"], self.baits["11"][0])
        self.assertEqual(env["code"], "0000", env)
        self.assertEqual(answer["power"], "0", "charged the previewed 16777220, not 16777221")
        base = st.box_entry(self.state(), self.base["boxseq"])
        self.assertEqual((base["lv"], base["exp"]), ("10", "5592407"), "the last row's level")
        # An entry carrying less than its table's experience gives what it carries.
        self.set_entry(self.base["boxseq"], lv="1", exp="0", lvlimit="10")
        self.set_entry(self.baits["11"][1], exp="60")
        self.server.control("account", {"user_id": self.reg["uid"], "status": {"power": "180"}})
        env, answer = self.compose(self.base["boxseq"], self.baits["11"][1])
        self.assertEqual((env["code"], answer["power"]), ("0000", "0"), "60 x 1 x 3")
        self.assertEqual(st.box_entry(self.state(), self.base["boxseq"])["lv"],
                         str(self.level_of(60)))

    def test_the_main_tutorials_composition_is_free(self):
        self.server.control("account", {"user_id": self.reg["uid"],
                                         "status": {"maintutorial": "6", "power": "0"}})
        env, answer = self.compose(self.base["boxseq"], self.baits["12"][0])
        self.assertEqual((env["code"], answer["power"]), ("0000", "0"))
        self.assertGreater(int(st.box_entry(self.state(), self.base["boxseq"])["lv"]), 3)

    def test_a_resent_composition_is_answered_again_and_not_charged_twice(self):
        first = self.compose(self.base["boxseq"], self.baits["11"][0])
        again = self.compose(self.base["boxseq"], self.baits["11"][0])
        self.assertEqual((first[0]["code"], again[0]["code"]), ("0000", "0000"))
        self.assertEqual(again[1], first[1])
        self.assertEqual(self.state()["status"]["power"], first[1]["power"])


def items(*seqs):
    return json.dumps([{"boxseq": s} for s in seqs], separators=(",", ":"))


class InheritanceTest(ServerTest):
    """Skill inheritance on the sample account: base B (block level 2, skill level 1) with two
    more of its species S1, S2 (S2 carrying plus experience) and two skill baits K1, K2."""

    @classmethod
    def setUpClass(cls):
        cls.server = ServerProcess(masterdata=SAMPLE_MASTERDATA)

    def setUp(self):
        self.server.control("settings", {"sample_account": True})
        self.client = GameClient(self.server)
        self.reg, _ = self.client.register_and_login()
        box = self.client.post("box_data", BOX_BODY)[1]["boxlist"]
        # Its five entries run in a row around the one species entry fed before.
        fed = next(i for i, e in enumerate(box) if e["plusexp"] == "30")
        self.base, self.s1, self.s2, self.k1, self.k2 = [e["boxseq"] for e in box[fed - 2:fed + 3]]
        self.party = box[0]["boxseq"]

    def state(self):
        return self.server.control("account", {"user_id": self.reg["uid"]})["state"]

    def post(self, path, *seqs, base=None):
        return self.client.post(path, {"monsterseq": base or self.base, "itemlist": items(*seqs)})

    def test_the_sample_holds_a_base_below_its_highest_skill_its_species_and_skill_baits(self):
        box = {e["boxseq"]: e for e in self.state()["box"]}
        base = box[self.base]
        monster = MASTER.monsters[int(base["id"])]
        tables = inheritance_tables(MASTER)
        top = inh.max_skill_level(tables["skills"][monster["activeSkill"]]["turns"])
        self.assertLess(int(base["skilllv"]), top)
        self.assertEqual((box[self.s1]["id"], box[self.s2]["id"]), (base["id"], base["id"]))
        self.assertEqual(box[self.s2]["plusexp"], "30")
        for bait in (self.k1, self.k2):
            record = tables["baits"][int(box[bait]["id"])]
            self.assertEqual((record["kind"], record["blockLv"]),
                             (inh.SKILL_BAIT_KIND, monster["blockLv"]))
        self.assertTrue(all(box[s]["partyflg"] == "0" and box[s]["favoriteflg"] == "0"
                            for s in (self.base, self.s1, self.s2, self.k1, self.k2)))

    def test_the_cost_is_the_clients_formula(self):
        # The same values as the client's GameFormula tests.
        for args, power in [((1, 1, 0, 0, 0), 6000), ((5, 1, 0, 0, 0), 11200),
                            ((0, 3, 0, 0, 0), 15000), ((0, 1, 100, 1, 1), 85000),
                            ((3, 2, 50, 2, 0), 106800), ((9, 5, 700, 7, 3), 35930000),
                            ((12, 4, 250, 3, 2), 2496800)]:
            with self.subTest(args=args):
                self.assertEqual(inh.inheritance_power1(*args), power)
        self.assertEqual((inh.inheritance_power2(10, 1, 0, 1), inh.inheritance_power2(3, 2, 1, 2)),
                         (4000, 8100))
        self.assertEqual(inh.max_skill_level([10, 9, 9, 8, 8, 8, 0, 0, 0, 0]), 6)

    def test_data_and_estimate_change_nothing_and_follow_the_rule(self):
        env, data = self.client.post("synthesis_inheritance_data")
        self.assertEqual((env["code"], data["pluslimit"]), ("0000", "10"))
        records = {r["boxseq"]: r for r in data["expdatalist"]}
        box = self.state()["box"]
        self.assertEqual(set(records), {e["boxseq"] for e in box if e["boxkind"] == "2"})
        self.assertEqual(records[self.base],
                         {"boxseq": self.base, "lv": "1", "exp_n": "0", "exp_d": "100",
                          "plusexp_n": "0", "plusexp_d": "100"})
        before = self.state()
        base = next(e for e in box if e["boxseq"] == self.base)
        skill = MASTER.monsters[int(base["id"])]["activeSkill"]
        t = inheritance_tables(MASTER)
        step = t["skills"][skill]["materialExp"]
        plus_exp = t["plus_exps"][int(base["id"])]
        env, one = self.post("synthesis_inheritance_estimate", self.k1)
        self.assertEqual(env["code"], "0000")
        self.assertEqual((one["skilllv"], one["exp_n"], one["exp_d"], one["plus"]),
                         ("1" if step < 100 else "2", str(step % 100), "100" if step < 100 else "200",
                          "0"))
        self.assertEqual(one["needpower"], str(inh.inheritance_power1(0, 1, 100, 1, 0)))
        env, two = self.post("synthesis_inheritance_estimate", self.s1, self.k1)
        self.assertEqual(two["plus"], str(min(10, plus_exp // 100)))
        self.assertEqual(two["plusexp_n"], str(0 if plus_exp // 100 >= 10 else plus_exp % 100))
        self.assertEqual(two["needpower"], str(inh.inheritance_power1(0, 2, 100, 1, 1)))
        turns = t["skills"][skill]["turns"]
        self.assertEqual(two["skillturn"], str(turns[int(two["skilllv"]) - 1]))
        self.assertEqual(self.state(), before)

    def test_an_execution_applies_the_estimate_once(self):
        _, est = self.post("synthesis_inheritance_estimate", self.s1, self.k1)
        power = int(self.state()["status"]["power"])
        env, answer = self.post("synthesis_inheritance_exec", self.s1, self.k1)
        self.assertEqual(env["code"], "0000", env)
        state = self.state()
        seqs = [e["boxseq"] for e in state["box"]]
        self.assertNotIn(self.s1, seqs)
        self.assertNotIn(self.k1, seqs)
        self.assertEqual([e["boxseq"] for e in answer["boxlist"]], seqs)
        self.assertEqual(answer["num"], str(len(seqs)))
        base = next(e for e in state["box"] if e["boxseq"] == self.base)
        self.assertEqual((base["skilllv"], base["plus"], base["plusexp"]),
                         (est["skilllv"], est["plus"], est["plusexp_n"]))
        self.assertEqual(int(answer["playerinfo"]["power"]), power - int(est["needpower"]))
        self.assertEqual(answer["power"], answer["playerinfo"]["power"])
        record = next(r for r in answer["expdatalist"] if r["boxseq"] == self.base)
        self.assertEqual((record["lv"], record["exp_n"]), (est["skilllv"], est["exp_n"]))
        _, data = self.client.post("synthesis_inheritance_data")
        self.assertIn(record, data["expdatalist"])
        # The same request again is answered as before and takes nothing more.
        env, again = self.post("synthesis_inheritance_exec", self.s1, self.k1)
        self.assertEqual((env["code"], again), ("0000", answer))
        self.assertEqual(self.state()["status"]["power"], state["status"]["power"])

    def test_what_the_box_or_the_power_does_not_allow_is_refused(self):
        state = self.state()
        # An evolution stone of the base's block level beside the sample's entries.
        plain_bait = st.add_box_entry(state, "3", 2, 0)["boxseq"]
        # S2 made a favourite: otherwise a fine material.
        next(e for e in state["box"] if e["boxseq"] == self.s2)["favoriteflg"] = "1"
        favourite = self.s2
        self.server.control("account", {"user_id": self.reg["uid"],
                                        "state": {"box": state["box"],
                                                  "next_boxseq": state["next_boxseq"]}})
        other_level = next(e["boxseq"] for e in state["box"]
                           if e["boxkind"] == "2" and e["favoriteflg"] == "0"
                           and e["partyflg"] == "0"
                           and MASTER.monsters[int(e["id"])]["blockLv"] != 2)
        hero = next(e["boxseq"] for e in state["box"] if e["boxkind"] == "1")
        cases = [("no material", [], None), ("six", [self.s1] * 6, None),
                 ("twice", [self.s1, self.s1], None), ("the base", [self.base], None),
                 ("unknown", ["99999"], None), ("a hero", [hero], None),
                 ("a party member", [self.party], None), ("another block level", [other_level], None),
                 ("a favourite", [favourite], None), ("another bait kind", [plain_bait], None),
                 ("a bait as base", [self.s1], self.k1), ("no such base", [self.s1], "99999")]
        for name, seqs, base in cases:
            for path in ("synthesis_inheritance_estimate", "synthesis_inheritance_exec"):
                with self.subTest(name=name, path=path):
                    env, _ = self.post(path, *seqs, base=base)
                    self.assertEqual(env["code"], "9999")
        env, _ = self.client.post("synthesis_inheritance_estimate",
                                  {"monsterseq": self.base, "itemlist": "not json"})
        self.assertEqual(env["code"], "9999")
        self.server.control("account", {"user_id": self.reg["uid"],
                                        "state": {"status": dict(self.state()["status"],
                                                                 power="10")}})
        box = self.state()["box"]
        env, _ = self.post("synthesis_inheritance_exec", self.s1)
        self.assertEqual(env["code"], "9999")
        self.assertEqual(self.state()["box"], box)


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
