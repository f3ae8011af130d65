"""Every item the server hands out is one the sample tables know, so the client can show its
picture and its name: the canned answers, the home's bonuses, the presents they leave and the
stages' first-clear rewards."""
import csv
import json
import pathlib
import unittest

from gameserver import game
from gameserver.masterdata import MasterData
from tests.client import SAMPLE_MASTERDATA, GameClient, ServerProcess, SampleTablesTest

ANSWERS = pathlib.Path(__file__).resolve().parents[1] / "answers"
KIND_KEYS = ("itemkind", "itemKind", "item_kind")
ID_KEYS = ("itemid", "itemId", "itemID", "item_id")


def first_column(name):
    with (SAMPLE_MASTERDATA / name).open(encoding="utf-8") as f:
        return {row[0] for row in csv.reader(f) if row}


def known_items():
    """(kind, id) pairs as texts: heroes, monsters, baits and decorations by their own tables,
    picks, power and stones by the item table's id and kind."""
    known = {("1", i) for i in first_column("hero.csv")}
    known |= {("2", i) for i in first_column("monster.csv")}
    known |= {("3", i) for i in first_column("bait.csv")}
    known |= {("9", i) for i in first_column("deco.csv")}
    with (SAMPLE_MASTERDATA / "item.csv").open(encoding="utf-8") as f:
        known |= {(row[1], row[0]) for row in csv.reader(f) if len(row) > 1}
    return known


def handed(node, where, out):
    """Every (kind, id, where) of an answer: any object with an item kind and an item id."""
    if isinstance(node, dict):
        kind = next((node[k] for k in KIND_KEYS if k in node), None)
        item = next((node[k] for k in ID_KEYS if k in node), None)
        if kind is not None and item is not None:
            out.append((str(kind), str(item), where))
        for key, value in node.items():
            handed(value, f"{where}.{key}", out)
    elif isinstance(node, list):
        for i, value in enumerate(node):
            handed(value, f"{where}[{i}]", out)
    return out


class KnownItems:
    def assertKnown(self, items):
        known = known_items()
        unknown = [f"kind {k} id {i} at {w}" for k, i, w in items if (k, i) not in known]
        self.assertEqual(unknown, [], "items missing from the sample tables")


class HandedItemsTest(KnownItems, SampleTablesTest):

    def test_canned_answers(self):
        items = []
        for path in sorted(ANSWERS.glob("*.json")):
            handed(json.loads(path.read_text(encoding="utf-8")), path.name, items)
        self.assertTrue(items)
        self.assertKnown(items)

    def test_the_home_bonuses_and_the_presents_they_leave(self):
        env, home = self.client.post("home_data", {"zublogin": "0"})
        self.assertEqual(env["code"], "0000")
        items = handed(home, "home_data", [])
        for bonus in home["specialloginbonuses"]:
            env, _ = self.client.post("special_loginbonus_get",
                                      {"loginBonusSeq": bonus["loginBonusSeq"]})
            self.assertEqual(env["code"], "0000")
        env, _ = self.client.post("loginbonus_get", {})
        self.assertEqual(env["code"], "0000")
        env, presents = self.client.post("present_data", {})
        self.assertEqual(env["code"], "0000")
        before = len(items)
        handed(presents, "present_data", items)
        closed = [b for b in home["specialloginbonuses"] if b.get("isClose") == 1]
        self.assertEqual(len(items) - before, 1 + len(closed))
        self.assertKnown(items)

    def test_first_clear_rewards_of_the_stages(self):
        master = MasterData(SAMPLE_MASTERDATA)
        items = []
        for stage in master.stages + master.daily_stages:
            where = f"stage {stage['land']}-{stage['dungeon']}-{stage['stage']}"
            items += [(str(k), str(i), where) for k, i, _ in game._rewards(stage["firstReward"])]
        self.assertTrue(items)
        self.assertKnown(items)


class DebugGiftsTest(KnownItems, SampleTablesTest):
    """The debug menu's gifts (its stones and power) with the server's debug profile."""

    @classmethod
    def setUpClass(cls):
        cls.server = ServerProcess(masterdata=SAMPLE_MASTERDATA, extra=["--debug-kinds"])

    def test_the_debug_gifts(self):
        for item_id, kind, num in (("7002", "7", "1"), ("7001", "7", "1"), ("7003", "7", "1"),
                                   ("6001", "6", "1000")):
            env, _ = self.client.post("debug_add_item",
                                      {"itemid": item_id, "itemkind": kind, "itemnum": num})
            self.assertEqual(env["code"], "0000")
        env, presents = self.client.post("present_data", {})
        items = [i for i in handed(presents, "present_data", []) if i[0] in ("6", "7")]
        self.assertGreaterEqual(len(items), 4)
        self.assertKnown(items)


if __name__ == "__main__":
    unittest.main()
