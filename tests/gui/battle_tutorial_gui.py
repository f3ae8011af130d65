#!/usr/bin/env python3
"""GUI test: the first battle of the main tutorial in a real window under Xvfb, against the
local server. An account at main state 2 (its device registered on a first start, its state
set on the server) starts "Puzzle" again on the same data folder; the lesson is followed as a
player would, by its guides: the demon lord's advice touched on, the help panel closed by its
button, the guided block dug where its frame stands. Once the lesson lets go of the board, digs
along the bottom rows carry the battle to its won result. The server heard one tutorial report
and holds main state 3."""
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools" / "guitest"))
from guirun import DeviceCase, main  # noqa: E402

ADVICE = "UI Root/Camera/Panel/AdviceWindow/Window"
PANEL = "UI Root/Camera/Panel/Puzzle/BlockPanel"
TIPS_CLOSE = "UI Root/Camera/TutorialPanel/CloseBtn"
# The lesson's log lines: the guided block's guide shown, and the board handed back.
GUIDED = "にタッチガイドを表示"
FREED = "===== ブロック全ての操作ロック状態を変更：False ====="


def shown(o):
    return bool(o and o.get("center") and o.get("visible", True))


def at(o):
    return tuple(int(round(c)) for c in o["center"])


class BattleTutorialGui(DeviceCase):
    def test_the_first_lesson_followed_by_its_guides_reports_the_next_state_once(self):
        # The device's first start registers an account the server makes at main state 2.
        self.new_accounts({"maintutorial": "2"})
        guided = []
        with self.session("Puzzle") as gui:
            gui.wait_log("Scene loaded: Puzzle")
            budget = gui.budget("the lesson's report", 600)
            digs = 0
            while "tutorial_update" not in self.server.paths():
                budget.check()
                objects = (gui._report() or {}).get("objects", {})
                # Guides on the board and on a skill button wait for a touch where their frame
                # stands; those on the gauges only point.
                guides = [k for k, v in objects.items() if k.endswith("Guide(Clone)/Frame") and shown(v)
                          and (k.startswith(PANEL) or "Skill" in k)]
                if guides:
                    if guides[0] not in guided:
                        guided.append(guides[0])
                    gui.click_at(*at(objects[guides[0]]))
                elif shown(objects.get(TIPS_CLOSE)):
                    gui.click_first_shown([TIPS_CLOSE])
                elif FREED in gui.log():
                    digs += 1
                    cell = objects.get(f"{PANEL}/{digs % 7}/{digs % 2}")
                    if shown(cell):
                        gui.click_at(*at(cell))
                elif shown(objects.get(ADVICE)):
                    gui.click_first_shown([ADVICE])
                gui.frames_or(12, lambda: False, budget)
            log = gui.log()
        self.assertIn(f"{PANEL}/3/0/TouchGuide(Clone)/Frame", guided, "the lesson's first guide on block (3,0)")
        self.assertIn("===== 指定ブロック(3,0)にタッチガイドを表示 =====", log)
        paths = self.server.paths()
        self.assertEqual(paths.count("tutorial_update"), 1, paths)
        self.assertEqual(paths.count("stage_result_reflect"), 1, paths)
        report = [r for r in self.server.requests() if r["path"] == "stage_result_reflect"][0]
        self.assertNotIn('"rank":"Z"', report["json"].replace(" ", ""), "the lesson's battle was won")
        state = self.server.control("GET", "account")["state"]["status"]["maintutorial"]
        self.assertIn(state, ("3", 3))


if __name__ == "__main__":
    main()
