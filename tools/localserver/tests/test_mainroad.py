"""The main road on the stand-in tables (one land, one dungeon, stages 1-3, each costing a
pick, giving 10 experience and 5 power, 5 free stones on the first clear, heroes 1 and 2
and the boss 3): lands, dungeons, stage start and result, box and parties, and that every
path of the protocol is answered in the shape its record needs."""
import json
import unittest

from gameserver import state as st
from tests.test_session import ServerTest

START = {"landid": "1", "dungeonid": "1", "eventid": "0", "stageid": "1", "darkstageflg": "0",
         "partyno": "1"}


def result_for(seq, heroes, rank="ResultRank_S", score=1234, treasure=0.0):
    catches = [{"heroid": int(h["heroid"]), "getratio": 1.0, "gettreasureratio": treasure}
               for h in heroes]
    return {"stageseq": seq, "score": score, "combo": 3, "rank": rank, "time": 95,
            "herolist": json.dumps(catches, separators=(",", ":")), "spawnmonsternum": 4,
            "skillusenum": 1, "nutrientBreakNum": 0}


class MainRoad(ServerTest):
    def stages(self, c):
        d = c.post("dungeon_list", {"landid": "1", "darkstageflg": "0", "datakind": "0"})[1]
        return {s["stageid"]: s for s in d["dungeonlist"][0]["stagelist"]}

    def test_lands_dungeons_and_stage_opening(self):
        c = self.logged_in()
        lands = c.post("dungeon_land_list")[1]["landlist"]
        self.assertEqual([(l["landid"], l["openflg"]) for l in lands], [("1", "1")])
        stages = self.stages(c)
        self.assertEqual([(k, s["openflg"], s["clearrank"]) for k, s in stages.items()],
                         [("1", "1", ""), ("2", "0", ""), ("3", "0", "")])
        self.assertEqual(stages["1"]["itemlist"], [{"itemid": "7002", "itemkind": "7",
                                                    "itemnum": "5"}])
        self.assertEqual([h["bossflg"] for h in stages["1"]["herolist"]], ["0", "0", "1"])

    def test_fixed_stage_heroes_replace_the_draw_and_are_the_ones_a_result_may_catch(self):
        c = self.logged_in()
        self.server.control("settings", {"capture": "all", "stage_heroes": [2, 2, 1]})
        start = c.post("stage_start", START)[1]
        self.assertEqual(start["herolist"], [{"heroid": "2"}, {"heroid": "2"}, {"heroid": "1"}])
        claimed = [{"heroid": "3"}, {"heroid": "2"}]  # the stage's own boss was not drawn
        res = c.post("stage_result_reflect", result_for(start["stageseq"], claimed))[1]
        self.assertEqual([h["heroId"] for h in res["herolist"] if h["captureFlag"] == 1], [2])
        self.server.control("settings", {"stage_heroes": None})
        again = c.post("stage_start", START)[1]
        self.assertEqual(again["herolist"][2], {"heroid": "3"})

    def test_start_and_first_clear(self):
        c = self.logged_in()
        self.server.control("settings", {"capture": "all"})
        before = c.post("home_data", {"zublogin": "0"})[1]["playerinfo"]
        env, start = c.post("stage_start", START)
        self.assertEqual(env["code"], "0000")
        self.assertEqual(len(start["herolist"]), 3)
        self.assertEqual(start["herolist"][2], {"heroid": "3"})  # the boss comes last
        self.assertEqual(len(start["monsters"]), 5)
        picks = c.post("home_data", {"zublogin": "0"})[1]["playerinfo"]["axe"]
        self.assertEqual(int(picks), int(before["axe"]) - 1)

        env, res = c.post("stage_result_reflect", result_for(start["stageseq"], start["herolist"]))
        self.assertEqual(env["code"], "0000")
        self.assertEqual(res["firstClearRewards"],
                         [{"itemKind": 7, "itemId": 7002, "itemNum": 5, "isPresent": 0}])
        self.assertEqual((res["player"]["getexp"], res["player"]["getpower"]), ("10", "5"))
        self.assertEqual(res["finalRank"], 5)
        self.assertTrue(all(h["captureFlag"] == 1 for h in res["herolist"]))
        info = res["playerinfo"]
        self.assertEqual(int(info["freegold"]), int(before["freegold"]) + 5)
        self.assertEqual(int(info["exp"]), int(before["exp"]) + 10)
        heroes = [e for e in res["boxlist"]["boxlist"] if e["boxkind"] == "1"]
        self.assertEqual(len(heroes), 3)
        self.assertTrue(all(m["getexp"] == "10" for m in res["monsterlist"]))
        stages = self.stages(c)
        self.assertEqual((stages["1"]["clearrank"], stages["1"]["hiscore"]), ("S", "1234"))
        self.assertEqual(stages["2"]["openflg"], "1")

        # The same report again (a retry after a time-out) changes nothing.
        env, again = c.post("stage_result_reflect",
                            result_for(start["stageseq"], start["herolist"]))
        self.assertEqual(again, res)
        self.assertEqual(c.post("home_data", {"zublogin": "0"})[1]["playerinfo"]["freegold"],
                         info["freegold"])

        # A second clear gives no first-clear reward and keeps the better rank.
        _, start2 = c.post("stage_start", START)
        _, res2 = c.post("stage_result_reflect", result_for(start2["stageseq"],
                                                            start2["herolist"], "ResultRank_B", 5))
        self.assertEqual(res2["firstClearRewards"], [])
        self.assertEqual(self.stages(c)["1"]["clearrank"], "S")

    def test_a_won_battle_of_the_main_tutorial_catches_at_least_its_first_hero(self):
        c = self.logged_in()
        self.server.control("settings", {"stage_heroes": [2, 1, 3]})
        # (main tutorial, rank, capture setting): the first hero caught or not.
        for tutorial, rank, setting, caught in (("2", "ResultRank_S", "random", [2]),
                                                ("2", "Z", "random", []),
                                                ("2", "ResultRank_S", "none", []),
                                                ("19", "ResultRank_S", "random", [])):
            with self.subTest(tutorial=tutorial, rank=rank, setting=setting):
                self.server.control("account", {"uid": c.guid, "status": {
                    "maintutorial": tutorial, "axe": "10"}})
                self.server.control("settings", {"capture": setting})
                start = c.post("stage_start", START)[1]
                report = result_for(start["stageseq"], start["herolist"], rank=rank)
                report["herolist"] = report["herolist"].replace("1.0", "0.0")  # no capture skill
                res = c.post("stage_result_reflect", report)[1]
                self.assertEqual([h["heroId"] for h in res["herolist"] if h["captureFlag"] == 1],
                                 caught)

    def test_lost_battle_gives_nothing_and_opens_nothing(self):
        c = self.logged_in()
        self.server.control("settings", {"capture": "all"})
        _, start = c.post("stage_start", START)
        _, res = c.post("stage_result_reflect", result_for(start["stageseq"], start["herolist"],
                                                           rank="Z", score=10))
        self.assertEqual((res["player"]["getexp"], res["firstClearRewards"]), ("0", []))
        self.assertTrue(all(h["captureFlag"] == 0 for h in res["herolist"]))
        self.assertEqual(self.stages(c)["2"]["openflg"], "0")

    def test_refused_starts_and_results(self):
        c = self.logged_in()
        self.server.control("account", {"uid": c.guid, "state": {"maxbox": "5"}})
        self.assertEqual(c.post("stage_start", START)[0]["code"], "8001")
        self.server.control("account", {"uid": c.guid, "status": {"axe": "0"},
                                        "state": {"maxbox": "100"}})
        cases = [("stage_start", dict(START, stageid="2"), "2002"),
                 ("stage_start", dict(START, partyno="9"), "2002"),
                 ("stage_start", START, "8002"),
                 ("stage_result_reflect", result_for("999", []), "2003")]
        for path, payload, code in cases:
            with self.subTest(path=path, payload=payload):
                env, data = c.post(path, payload)
                self.assertEqual((env["code"], data), (code, None))

    def test_a_newer_start_replaces_the_open_battle(self):
        c = self.logged_in()
        _, settled = c.post("stage_start", START)
        env, first = c.post("stage_result_reflect",
                            result_for(settled["stageseq"], settled["herolist"]))
        self.assertEqual(env["code"], "0000")
        _, replaced = c.post("stage_start", START)
        _, newer = c.post("stage_start", dict(START, partyno="2"))
        # The report of the battle a newer start replaced can never be accepted.
        env, data = c.post("stage_result_reflect",
                           result_for(replaced["stageseq"], replaced["herolist"]))
        self.assertEqual((env["code"], data), ("2003", None))
        # A settled report sent again after a newer start still gets its first answer.
        env, again = c.post("stage_result_reflect",
                            result_for(settled["stageseq"], settled["herolist"]))
        self.assertEqual((env["code"], again), ("0000", first))
        # And the newer battle is still open.
        env, _ = c.post("stage_result_reflect", result_for(newer["stageseq"], newer["herolist"]))
        self.assertEqual(env["code"], "0000")

    def test_picks_and_bonus_picks_pay_a_start_bonus_first(self):
        # (picks, bonus picks, cost) -> spent, picks and bonus picks left
        cases = [((5, 2, 1), True, (5, 1)), ((3, 4, 5), True, (2, 0)),
                 ((0, 1, 1), True, (0, 0)), ((5, 2, 10), False, (5, 2)),
                 ((2, 2, 5), False, (2, 2)), ((0, 0, 1), False, (0, 0))]
        for (axe, plus, cost), spent, left in cases:
            with self.subTest(axe=axe, plus=plus, cost=cost):
                s = {"status": {"axe": str(axe), "axe_plus": str(plus), "maxaxe": "99",
                                "axerecoverynum": "1", "axerecoverytime": "5",
                                "axerecoverydate": "0", "maxaxerecoverydate": "0"},
                     "axe_base_ticks": None}
                self.assertEqual(st.spend_picks(s, cost, 0), spent)
                self.assertEqual((int(s["status"]["axe"]), int(s["status"]["axe_plus"])), left)
        # Through the kind itself: the bonus pick pays the one-pick stage, and a start short
        # of both is refused with nothing spent.
        c = self.logged_in()
        self.server.control("account", {"uid": c.guid, "status": {"axe": "0", "axe_plus": "1"}})
        self.assertEqual(c.post("stage_start", START)[0]["code"], "0000")
        self.assertEqual(c.post("stage_start", dict(START, partyno="2"))[0]["code"], "8002")
        status = self.server.control("account", {"uid": c.guid})["state"]["status"]
        self.assertEqual((status["axe"], status["axe_plus"]), ("0", "0"))

    def test_a_retried_start_of_the_open_battle_is_that_battle_charged_once(self):
        c = self.logged_in()
        self.server.control("account", {"uid": c.guid, "status": {"axe": "5", "axe_plus": "0"}})

        def picks():
            return self.server.control("account", {"uid": c.guid})["state"]["status"]["axe"]

        _, first = c.post("stage_start", START)
        env, again = c.post("stage_start", dict(START))
        self.assertEqual((env["code"], again), ("0000", first))
        self.assertEqual(picks(), "4")
        # Once its result is in, the same body starts a new battle and pays for it.
        env, _ = c.post("stage_result_reflect", result_for(first["stageseq"], first["herolist"]))
        self.assertEqual(env["code"], "0000")
        _, new = c.post("stage_start", START)
        self.assertNotEqual(new["stageseq"], first["stageseq"])
        self.assertEqual(picks(), "3")
        # Another body is another start: it replaces the open battle, and then the first
        # body is a new start again.
        _, other = c.post("stage_start", dict(START, partyno="2"))
        _, back = c.post("stage_start", START)
        self.assertEqual(len({new["stageseq"], other["stageseq"], back["stageseq"]}), 3)
        self.assertEqual(picks(), "1")

    def test_treasures_follow_the_setting_and_the_seed(self):
        c = self.logged_in()
        self.server.control("account", {"uid": c.guid, "status": {"axe": "50", "maxaxe": "99"}})

        def won(setting, ratio=0.5, seed=None, rank="ResultRank_S"):
            self.server.control("settings", {"treasure": setting})
            start = c.post("stage_start", START)[1]
            if seed is not None:
                self.server.control("seed", {"seed": seed})
            env, res = c.post("stage_result_reflect",
                              result_for(start["stageseq"], start["herolist"], rank=rank,
                                         treasure=ratio))
            self.assertEqual(env["code"], "0000")
            return start, res

        _, res = won("all")
        self.assertEqual(len(res["item"]), 3)  # one per roster hero
        for item in res["item"]:
            self.assertTrue(all(isinstance(v, str) for v in item.values()))
            self.assertIn(item["boxcolor"], ("1", "2", "3", "4"))
            self.assertIn((int(item["itemid"]), int(item["itemkind"])), [(1, 5), (1, 6), (1, 7)])
        self.assertEqual(won("none", ratio=1.0)[1]["item"], [])
        self.assertEqual(won("all", rank="Z")[1]["item"], [])  # a lost battle finds nothing
        self.assertEqual(won("random", seed=3)[1]["item"], won("random", seed=3)[1]["item"])

        # What a treasure holds is given once, and a re-sent report gives the same list again.
        self.server.control("account", {"uid": c.guid, "status": {"freegold": "0"}})
        self.server.control("settings", {"treasure": "all"})
        start = c.post("stage_start", START)[1]
        body = result_for(start["stageseq"], start["herolist"], treasure=1.0)
        first = c.post("stage_result_reflect", body)[1]
        gold = self.server.control("account", {"uid": c.guid})["state"]["status"]["freegold"]
        again = c.post("stage_result_reflect", body)[1]
        self.assertEqual(again["item"], first["item"])
        self.assertEqual(
            self.server.control("account", {"uid": c.guid})["state"]["status"]["freegold"], gold)
        stones = sum(int(i["itemnum"]) for i in first["item"] if i["itemkind"] == "7")
        self.assertEqual(int(gold), stones)

    def test_seed_repeats_the_stage_heroes(self):
        c = self.logged_in()
        self.server.control("account", {"uid": c.guid, "status": {"axe": "50"}})
        rolls = []
        for _ in range(2):
            self.server.control("seed", {"seed": 7})
            # Alternate parties: the same body again would be the same battle, not a new draw.
            rolls.append([c.post("stage_start", dict(START, partyno=str(1 + i % 2)))[1]["herolist"]
                          for i in range(4)])
        self.assertEqual(rolls[0], rolls[1])

    def test_party_and_box_changes(self):
        c = self.logged_in()
        box = c.post("box_data", {"boxkind": "1", "blocktype": "0"})[1]
        self.assertEqual(box["num"], str(len(box["boxlist"])))
        # A second monster of the fifth slot's level, placed there in party 2.
        extra = dict(box["boxlist"][4], boxseq="900")
        self.server.control("account", {"uid": c.guid, "box": box["boxlist"] + [extra]})
        seq = "900"
        self.assertIsNone(c.post("party_member_change",
                                 {"partyno": "2", "orderno": "5", "boxseq": seq})[1])
        self.assertIsNone(c.post("party_name_set", {"partyno": "2", "partyname": "QQ=="})[1])
        self.assertEqual(c.post("box_favorite_set", {"monsterseq": seq, "favorite": "1"})[1], {})
        party = c.post("party_list")[1]["partylist"][1]
        self.assertEqual((party["partyname"], party["monsterlist"][4]["boxseq"],
                          party["monsterlist"][4]["favoriteflg"]), ("QQ==", seq, "1"))
        env, _ = c.post("party_member_change", {"partyno": "2", "orderno": "6", "boxseq": seq})
        self.assertEqual(env["code"], "9999")


# Every path of the protocol with a payload it accepts; None: the bare envelope answers it.
TYPED = ["check_version", "home_data", "deco_data", "deco_set", "collection_hero_data",
         "dungeon_land_list", "party_list", "gacha_info", "gacha_start", "gacha_end",
         "gacha_estimate", "gacha_present_check", "gacha_draw", "box_data", "box_favorite_set",
         "collection_monster_data", "synthesis_reinforce_exec", "box_item_exchange",
         "synthesis_evolution_exec", "synthesis_inheritance_data",
         "synthesis_inheritance_estimate", "synthesis_inheritance_exec",
         "collection_newrecipe_data", "dungeon_list", "mission_data", "mission_get",
         "mission_get_all", "mission_get_elseall", "help_data", "loginbonus_get", "user_info",
         "special_loginbonus_get", "notice_geturl", "present_data", "present_get",
         "present_get_all", "present_get_elseall", "transfer_code_confirm",
         "transfer_code_issue", "hierarchy_ranking_near", "hierarchy_ranking_top",
         "hierarchy_ranking_prev", "hierarchy_ranking_next", "hierarchy_reward_info",
         "bingo_data", "shop_data", "shop_buy"]
# bingo_update needs a card of the sample tables, which this walk's server lacks: test_bingo.
# The event kinds need the sample's events; tests/test_events.py walks them.
BARE = ["party_member_change", "party_name_set", "box_confirm", "ngword_check",
        "user_name_change", "tutorial_update", "tutorial_skip"]
# Answered only by the debug profile (tests/test_debug.py); the account's deletion comes last.
DEBUG = ["debug_set_freeze_time", "debug_set_offset_sec", "debug_collection_monster",
         "debug_collection_hero", "debug_stage_clear", "debug_add_item", "debug_set_axe",
         "debug_set_power", "debug_delete_user"]
PAYLOADS = {"box_favorite_set": {"monsterseq": "1", "favorite": "0"},
            "party_member_change": {"partyno": "1", "orderno": "1", "boxseq": "1"},
            "party_name_set": {"partyno": "1", "partyname": ""},
            "transfer_code_issue": {"uid": "1", "passward": "pw"},
            "dungeon_list": {"landid": "1", "darkstageflg": "0", "datakind": "0"},
            "special_loginbonus_get": {"loginBonusSeq": 1},
            # The daily bonus received before it is present 1.
            "present_get": {"presentseq": "1"}, "deco_set": {"decoId": 0},
            # Grid 1 is seeded ended before the walk, grid 2 free.
            "gacha_end": {"gridid": "1"},
            # The box's one hero sent to the free grid 2.
            "gacha_start": {"gridid": "2", "herolist": '[{"boxseq": "900"}]', "recipeID": 0},
            "gacha_estimate": {"gridid": "1", "herolist": "[]"},
            # A bait of no party, added to the box before the walk.
            "box_item_exchange": {"itemlist": '[{"boxseq": "902"}]'},
            # The first party monster fed the walk's composition bait 901.
            "synthesis_reinforce_exec": {"monsterseq": "1", "itemlist": '[{"boxseq":"901"}]'},
            # The login mission of the stand-in table, cleared by the login.
            "mission_get": {"missionid": 1},
            "gacha_present_check": {"gachaid": "1", "gachakind": "1", "gachanum": "1"},
            "gacha_draw": {"gachaid": "1", "gachakind": "1", "gachanum": "1", "gold": "30",
                           "silver": "0"},
            "shop_buy": {"itemid": "3", "itemtype": "3", "buykind": "0"},
            # The first member with the second of its species (seeded before the walk).
            "synthesis_inheritance_estimate": {"monsterseq": "1", "itemlist": '[{"boxseq":"903"}]'},
            "synthesis_inheritance_exec": {"monsterseq": "1", "itemlist": '[{"boxseq":"903"}]'},
            "synthesis_evolution_exec": {"boxseq": "904", "evolutionno": "0"},
            "debug_stage_clear": {"landId": 1, "dungeonId": 1, "stageId": 1},
            "debug_add_item": {"itemid": "7002", "itemkind": "7", "itemnum": "10"}}


class EveryPath(ServerTest):
    def test_every_kind_answers_in_its_shape(self):
        c = self.logged_in()
        held = self.server.control("account?uid=" + c.guid, method="GET")["state"]
        box = held["box"]
        box.append({"boxseq": "900", "boxkind": "1", "id": "1", "lv": "1", "favoriteflg": "0"})
        box.append({"boxseq": "901", "boxkind": "3", "id": "11", "lv": "1", "favoriteflg": "0"})
        box.append({"boxseq": "902", "boxkind": "3", "id": "1", "lv": "1", "favoriteflg": "0"})
        # A second monster of the first member's species, for skill inheritance, and the power
        # the composition, the inheritance and the evolution cost.
        box.append(dict(box[0], boxseq="903", partyflg="0"))
        # A monster at its level limit that the stand-in tables let evolve.
        box.append(dict(box[0], boxseq="904", id="1", lv="10", lvlimit="10", partyflg="0"))
        status = dict(held["status"], power="1000000")
        self.server.control("account", {"uid": c.guid, "state": {"box": box, "status": status,
                                                                  "dig": {"slots": [
            {"gridid": 1, "expandtype": 1, "status": "digging", "end": 0, "heroes": []},
            {"gridid": 2, "expandtype": 1, "status": "free"}]}}})
        # The ranking kinds answer only the session's own pid.
        own = {"eventId": 102, "pid": self.server.control("account", {"uid": c.guid})["pid"]}
        for path in TYPED + BARE:
            with self.subTest(path=path):
                payload = own if path.startswith(("hierarchy_ranking", "hierarchy_reward")) \
                    else PAYLOADS.get(path, {})
                env, data = c.post(path, payload)
                self.assertEqual(env["code"], "0000")
                if path in BARE:
                    self.assertNotIn("data", env)
                else:
                    self.assertIsInstance(data, dict)
                    if "playerinfo" in data:
                        self.assertEqual(len(data["playerinfo"]), 25)

    def test_the_debug_kinds_are_unknown_paths_without_the_debug_profile(self):
        c = self.logged_in()
        for path in DEBUG:
            with self.subTest(path=path):
                status, _ = self.server.raw(
                    "POST", "/api/" + path, c.form({}),
                    {"Content-Type": "application/x-www-form-urlencoded"})
                self.assertEqual(status, 404)


if __name__ == "__main__":
    unittest.main()
