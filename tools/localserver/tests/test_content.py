"""Reading the settings file's cipher pair and the sample tables by column position."""
import json
import pathlib
import subprocess
import tempfile
import unittest

from gameserver import config
from gameserver.masterdata import MasterData


class CipherSettings(unittest.TestCase):
    def write(self, doc):
        path = pathlib.Path(self.tmp.name) / "servers.json"
        path.write_text(doc if isinstance(doc, str) else json.dumps(doc))
        return path

    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.addCleanup(self.tmp.cleanup)

    def test_release_entry_wins_over_the_default_pair(self):
        k1, iv1, k2, iv2 = "a" * 32, "b" * 16, "c" * 32, "d" * 16
        base = {"cipher": {"key": k1, "iv": iv1}, "servers": [
            {"name": "local", "type": 4, "key": "e" * 32, "iv": "f" * 16},
            {"name": "Release", "type": 12, "key": k2, "iv": iv2}]}
        self.assertEqual(config.load_cipher(self.write(base)), (k2.encode(), iv2.encode()))
        base["servers"][1].pop("key")
        base["servers"][1].pop("iv")
        self.assertEqual(config.load_cipher(self.write(base)), (k1.encode(), iv1.encode()))

    def test_missing_or_broken_file_is_an_error(self):
        missing = pathlib.Path(self.tmp.name) / "none.json"
        with self.assertRaisesRegex(config.ConfigError, "cannot read the settings file"):
            config.load_cipher(missing)
        for doc in ("{not json", "[]", {"cipher": {"key": "short", "iv": "b" * 16}},
                    {"servers": []}):
            with self.subTest(doc=doc), self.assertRaises(config.ConfigError):
                config.load_cipher(self.write(doc))

    def test_server_without_a_readable_settings_file_exits_2_and_says_why(self):
        run = pathlib.Path(__file__).resolve().parents[1] / "run"
        folder = pathlib.Path(self.tmp.name)
        for name, settings in (("missing", folder / "none.json"), ("a folder", folder)):
            with self.subTest(name):
                done = subprocess.run(
                    [str(run), "--http", "--data-dir", str(folder / "data"),
                     "--servers-config", str(settings)],
                    capture_output=True, text=True, timeout=60)
                self.assertEqual(done.returncode, 2, done.stderr)
                self.assertEqual(done.stdout, "")
                self.assertIn("cannot read the settings file " + str(settings), done.stderr)


class SampleTables(unittest.TestCase):
    def test_columns_by_position_with_crlf_and_short_lines(self):
        with tempfile.TemporaryDirectory() as d:
            folder = pathlib.Path(d)
            (folder / "land.csv").write_text("id,upd,name,pub,dark\r\n2,x,火山,1,0\r\n")
            (folder / "dungeon.csv").write_text("land,event,dungeon,name\n2,0,1,洞窟\n2,5,1,イベント\n")
            stage = ["2", "1", "4", "最初の部屋", "7|8|", "9", "0", "", "0", "3", "11", "12",
                     "13", "0", "6_1_100|", *["0"] * 11]
            (folder / "puzzle_stage.csv").write_text(
                "header\n" + ",".join(stage) + "\nshort,line\n")
            md = MasterData(folder)
        self.assertEqual(md.lands, [(2, "火山")])
        self.assertEqual(md.dungeon_name(2, 1), "洞窟")
        s = md.stage(2, 1, 4)
        self.assertEqual((s["name"], s["encounter"], s["boss"], s["cost"], s["monsterExp"],
                          s["godExp"], s["power"], s["firstReward"]),
                         ("最初の部屋", [7, 8], 9, 3, 11, 12, 13, "6_1_100|"))
        self.assertEqual(len(md.stages), 1)
        # Tables that were not given fall back to the stand-ins.
        self.assertEqual(len(md.starting_monsters()), 5)

    def test_player_level_by_experience(self):
        with tempfile.TemporaryDirectory() as d:
            (pathlib.Path(d) / "player_level.csv").write_text(
                "lv,axe,cost,from,to\n2,0,0,100,249\n1,0,0,0,99\n")
            md = MasterData(d)
        self.assertEqual([md.player_level(e)[0] for e in (0, 99, 100, 249, 5000)], [1, 1, 2, 2, 2])


if __name__ == "__main__":
    unittest.main()
