#!/usr/bin/env python3
"""GUI tests: a battle's result walked page by page in a real window under Xvfb, against the
local server, by clicks on what the pages show. A battle of stage 1-1 won by an input tape
goes from the score page through the experience page and the captured-hero page with its
chests to the world map, at real speed; a battle lost on time, stepped faster than real time,
is retried from its experience page, the stage's picks paid on the server and its
introduction loaded again."""
import json
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools" / "guitest"))
from guirun import DeviceCase, digest_frame, main, write_bottom_rows_tape  # noqa: E402

ADVICE = "UI Root/Camera/Panel/AdviceWindow/Window"
CORRIDOR = "UI Root/Camera/Panel/Infomation/DungeonName"
RESULT = "UI Root/Camera/Panel/Result"
SCORE = RESULT + "/Score"
EXP = RESULT + "/Exp"
RETRY = EXP + "/RetryObj"
CATCH = RESULT + "/HeroCatch"
FULL = 0.99  # a page is read and touched once it has faded in
HEROES = [1, 2, 19]  # stage 1-1's own draw, fixed so that the tape meets the same heroes
# With seed 1 the tape's digs make the third hero fall near battle frame 544, after which the
# board takes no more digs; taps past it would land on the result's buttons, which the test
# presses itself.
TAPE_END = 550
# The lost battle's steps, taken faster than real time: the hero clock runs out sooner.
FAST = ("--speed", "8")


class BattleResultGui(DeviceCase):
    def report_body(self):
        reports = [r for r in self.server.requests() if r["path"] == "stage_result_reflect"]
        self.assertEqual(len(reports), 1, "one result report")
        self.assertEqual(reports[0]["code"], "0000")
        return json.loads(reports[0]["json"])

    def read_on_to_the_result(self, gui, may_touch=lambda: True, timeout=900):
        """Touches page the demon lord's lines on (on his window) and end the battle's last
        scene (on the corridor, where they dig nothing) until the result is reported."""
        reported = lambda: "stage_result_reflect" in self.server.paths()  # noqa: E731
        budget = gui.budget("the battle's result report", timeout)
        while not reported():
            budget.check()
            if may_touch() and gui.click_first_shown([ADVICE, CORRIDOR]):
                gui.frames_or(20, reported, budget)
            else:
                gui.frames_or(5, reported, budget)

    def read_the_score_page(self, gui, body):
        """Waits for the score page counted up to the reported score; the page's rank plate."""
        gui.wait(lambda: gui.shown(SCORE + "/Button", FULL) and gui.shown(SCORE + "/RankSprite", FULL)
                 and gui.text_of(SCORE + "/Values/ScoreLabel") == str(body["score"]),
                 "the score page at the reported score", timeout=180)
        return gui.object(SCORE + "/RankSprite").get("sprite")

    def test_a_won_battle_walks_every_page_to_the_map(self):
        self.server.control("POST", "settings", {"capture": "all", "treasure": "all",
                                                 "stage_heroes": HEROES})
        with self.session("Puzzle") as gui:  # the device registers
            gui.wait_log("PuzzleTask: the scene's services are prepared")
        tape, digest = self.dir / "won.tape", self.dir / "digest.jsonl"
        write_bottom_rows_tape(tape, TAPE_END)
        with self.session("Puzzle", "--tape", str(tape), "--digest", str(digest), timeout=180) as gui:
            self.read_on_to_the_result(gui, lambda: digest_frame(digest) >= TAPE_END)
            body = self.report_body()
            self.assertFalse(body["rank"].endswith("Z"), f"the tape lost the battle: {body}")
            rank = body["rank"].rsplit("_", 1)[-1].lower()
            self.assertEqual(self.read_the_score_page(gui, body), f"clearrank_{rank}")
            # The experience page: a row for every party monster the answer lists, the
            # player's row, and the page button (a won battle offers no retry).
            # The page's button opens once the demon lord's lines over it are read on.
            gui.click_until(SCORE + "/Button", lambda: gui.shown(EXP + "/Button", FULL)
                            and gui.shown(EXP + "/Player/Name", FULL), "the experience page", FULL,
                            also=[ADVICE])
            rows = [n for n in range(1, 6) if gui.shown(f"{EXP}/MonsterList/Level{n}/Name", FULL)]
            self.assertTrue(rows, "no monster row on the experience page")
            for n in rows:
                self.assertTrue(gui.text_of(f"{EXP}/MonsterList/Level{n}/Name"), f"row {n} has no name")
            self.assertFalse(gui.shown(RETRY + "/RetryDecideBtn", FULL))
            # The captured page: the three heroes, every one captured, and a chest for each of
            # their treasures, three in a row 140 apart about the screen's middle.
            gui.click_until(EXP + "/Button", lambda: gui.shown(CATCH + "/PlayerWindow", FULL)
                            and gui.shown(CATCH + "/Treasure/item0/box", FULL), "the captured-hero page", FULL)
            page = gui._report()
            window_w = page["window"][0]
            for i in range(3):
                self.assertTrue(gui.text_of(f"{CATCH}/PlayerWindow/Hero{i}/Name"), f"captured hero {i}")
            boxes = [page["objects"].get(f"{CATCH}/Treasure/item{i}/box") for i in range(5)]
            self.assertTrue(all(b and b.get("alpha", 0) >= FULL for b in boxes[:3]), boxes)
            self.assertFalse(any(b and b.get("alpha", 0) > 0 for b in boxes[3:]), "two chests too many")
            for b in boxes[:3]:
                self.assertTrue(b.get("sprite", "").startswith("chest"), b)
            scale = window_w / 720
            for b, x in zip(boxes[:3], (-140, 0, 140)):
                self.assertAlmostEqual(b["center"][0], window_w / 2 + x * scale, delta=3)

            # Touches hold through each capture's reveal, open the chests and end the page;
            # the battle then leaves for the map.
            opened = set()
            on_map = lambda: (gui._report() or {}).get("scene") == "WorldMapNew"  # noqa: E731
            budget = gui.budget("the map after the captured page", 300)
            while not on_map():
                budget.check()
                w, h = (gui._report() or {}).get("window", [720, 1240])
                gui.click_at(w // 2, h // 2)
                # The chests open together on one touch and the next touch ends the page, so
                # their items are looked for until they show (over the client's frames: a slow
                # client plays the opening longer) before touching again.
                def all_open():
                    opened.update(i for i in range(3) if gui.shown(f"{CATCH}/Treasure/item{i}/item", 0.5))
                    return len(opened) == 3 or on_map()
                gui.frames_or(90 if len(opened) < 3 else 30, all_open, budget)
        self.assertEqual(opened, {0, 1, 2}, "every chest opened on a touch")
        account = self.server.control("GET", "account")["state"]
        self.assertTrue(set(HEROES) <= {int(h) for h in account["heroes"]}, account["heroes"])

    def test_a_lost_battle_is_retried_from_its_experience_page(self):
        with self.session("Puzzle", "--digest", str(self.dir / "digest.jsonl"), *FAST) as gui:
            gui.wait_log("PuzzleTask: the scene's services are prepared")
            # The result's answer carries the account's picks, which the retry window shows.
            self.server.control("POST", "account", {"status": {"axe": "5", "axe_plus": "1"}})
            self.read_on_to_the_result(gui)
            body = self.report_body()
            self.assertTrue(body["rank"].endswith("Z"), f"the battle was not lost: {body}")
            self.assertEqual(self.read_the_score_page(gui, body), "clearrank_none")
            gui.click_until(SCORE + "/Button", lambda: gui.shown(RETRY + "/RetryDecideBtn", FULL)
                            and gui.shown(RETRY + "/Window", FULL), "the retry window on the experience page", FULL,
                            also=[ADVICE])
            self.assertFalse(gui.shown(EXP + "/Button", FULL), "a lost battle's page has no page button")
            # Six picks in all; the development start hands the battle a cost of 0, so all six
            # stay in the window's count (the server charges the stage's own two).
            self.assertEqual(gui.text_of(RETRY + "/RetryPickNowNum"), "6")
            self.assertEqual(gui.text_of(RETRY + "/RetryPickUsedNum"), "[00ffff]6")
            self.server.control("POST", "requests/clear")
            gui.click_until(RETRY + "/RetryDecideBtn", lambda: "stage_start" in self.server.paths(),
                            "the retry's stage start", FULL)
            gui.wait(lambda: (gui._report() or {}).get("scene") not in (None, "Puzzle"), "the retry's next scene",
                     timeout=180)
            scene = gui._report()["scene"]
        self.assertEqual(scene, "Introduction")
        requests = self.server.requests()
        self.assertEqual([r["path"] for r in requests], ["stage_start"])
        self.assertEqual(requests[0]["code"], "0000")
        self.assertEqual(json.loads(requests[0]["json"]),
                         {"landid": "1", "dungeonid": "1", "eventid": "0", "stageid": "1",
                          "darkstageflg": "0", "partyno": "1"})
        status = self.server.control("GET", "account")["state"]["status"]
        # The bonus pick goes first, the other from the picks.
        self.assertEqual((status["axe_plus"], status["axe"]), ("0", "4"))


if __name__ == "__main__":
    main()
