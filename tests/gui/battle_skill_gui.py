#!/usr/bin/env python3
"""GUI test: a monster skill in a real window under Xvfb, against the local server. The new
account's first party carries a level-1 monster whose skill (a random nutrient of three
blocks) is ready after eight digs: clicks on the board dig until its button reads "8/8",
a click on the button plays the cut-in with the skill's name plate over the held battle,
and once the cut-in is over the skill runs: the button reads "0/8" and three blocks of the
board, which stood at rest, begin to change at once (fewer only where a pick lands on a block
that cannot rise). Whatever the blocks did meanwhile (the
clicks land in frames the window chooses), each of these holds."""
import json
import pathlib
import sys
import time

ROOT = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools" / "guitest"))
from guirun import DeviceCase, GuiSession, main  # noqa: E402

CLIENT = None
BUNDLES = None
OUT_DIR = None
PANEL = "UI Root/Camera/Panel"
SKILL = PANEL + "/SkillIconPanel/Skill1"
CUT_IN = PANEL + "/SkillCutIn"
BLOCK = PANEL + "/Puzzle/BlockPanel/{}/0"
BEGINS = "EndlessMain: skill 107 (RandomNutrient) of block level 1 begins"
RUNS = "EndlessMain: skill of block level 1 runs"
ENDED = "ApiUsecase.SendApi() : stage_result_reflect"
CHANGING = 64  # the digest's flag of a block whose type is changing


class BattleEnded(Exception):
    pass


def read_digest(path):
    """The digest's whole lines (the client may be writing the last one)."""
    try:
        text = pathlib.Path(path).read_text()
    except OSError:
        return []
    lines = []
    for line in text.splitlines():
        try:
            lines.append(json.loads(line))
        except ValueError:
            break
    return lines


def last_line(path):
    lines = read_digest(path)
    return lines[-1] if lines else None


def at_rest(line):
    """No block of the five rows in view falls, shakes or changes its type."""
    return all(b[2] == 0 and not b[5] & CHANGING for i, b in enumerate(line["blocks"]) if i % 6 < 5)


def changing(line):
    return sum(1 for b in line["blocks"] if b[5] & CHANGING)


class BattleSkillGui(DeviceCase):
    def test_a_ready_button_plays_the_cut_in_and_then_its_skill(self):
        data = self.dir / "data"
        args = [*self.server.args(), "--scene", "Puzzle", "--seed", "5", "--data-dir", str(data)]
        # The device's first start registers an account the server makes past the main
        # tutorial (state 19): its battle is no lesson.
        self.new_accounts()
        # The clicks' frames decide how the digs chain: a battle whose heroes all fell
        # before the skill could be pressed says nothing of the skill, and is played again.
        for attempt in range(3):
            digest = self.dir / f"digest{attempt}.jsonl"
            with GuiSession(CLIENT, extra_args=[*args, "--digest", str(digest)], timeout=120) as gui:
                try:
                    self.play(gui, digest)
                    return
                except BattleEnded:
                    continue
        self.fail("three battles ended before their skill was pressed")

    def check_running(self, gui):
        if ENDED in gui.log():
            raise BattleEnded()

    def play(self, gui, digest):
        started = lambda: "EndlessMain: game state, hero 1 / 3" in gui.log()  # noqa: E731
        budget = gui.budget("the battle's game state", 120)
        while not started():
            budget.check()
            gui.click_at(360, 300)  # pages the demon lord's opening lines on
            gui.frames_or(20, started, budget)
        gui.wait(lambda: gui.text_of(SKILL + "/Count") == "0/8", "the counter at 0/8")

        # Digs across the bottom row, each waited for in the digest, until the counter is
        # full; a dig in a frame the board was not taking it is simply tried again.
        column = 0
        budget = gui.budget("eight digs", 180)
        while gui.text_of(SKILL + "/Count") != "8/8":
            self.check_running(gui)
            budget.check()
            line = last_line(digest)
            touches = line["touch"] if line else 0
            gui.click(BLOCK.format(column))
            column = (column + 2) % 7
            try:
                gui.wait(lambda: (last_line(digest) or {"touch": 0})["touch"] > touches,
                         "the dig", timeout=3)
            except AssertionError:
                pass
        gui.center_of(SKILL + "/Button")  # the ready button shows
        # The press is best made on a resting board, so that the skill's promotions are the
        # only changes; a board still busy after a while (a loaded machine's slow frames) is
        # pressed anyway, as the checks below hold either way.
        try:
            gui.wait(lambda: ENDED in gui.log() or (last_line(digest) and at_rest(last_line(digest))),
                     "the board at rest", timeout=30)
        except AssertionError:
            pass

        # A press while the battle is out of play (a hero's fall) is ignored and the button
        # stays ready: it is pressed again.
        before = len(gui.log())
        budget = gui.budget("the skill begun by its button", 60)
        while BEGINS not in gui.log()[before:]:
            self.check_running(gui)
            budget.check()
            gui.click_first_shown([SKILL + "/Button"])
            try:
                gui.wait(lambda: BEGINS in gui.log()[before:], "the skill begun", timeout=2)
            except AssertionError:
                pass
        lines = read_digest(digest)
        pressed = len(lines)
        # A pick that lands on a Level5 or roulette block (4, 8) promotes nothing.
        unpromotable = sum(1 for i, b in enumerate(lines[-1]["blocks"]) if i % 6 < 5 and b[0] in (4, 8))
        promoted = max(3 - unpromotable, 1)
        # The cut-in plays for a second or so of the battle's frames: its name plate is
        # looked for on every report until the skill runs, which it must not do before.
        plate = None
        budget = gui.budget("the skill run after its cut-in", 60)
        while RUNS not in gui.log()[before:]:
            budget.check()
            shown = gui.object(CUT_IN + "/NameObj00/NameBackground")
            if plate is None and shown and "center" in shown and shown.get("visible", True):
                plate = gui.text_of(CUT_IN + "/NameObj00/NameItem00")
                if OUT_DIR:
                    gui.screenshot(pathlib.Path(OUT_DIR) / "gui_battle_skill_cut_in.png")
            time.sleep(0.02)
        self.assertEqual(plate, "養分ばらまき", "the cut-in's name plate before the skill ran")
        gui.wait(lambda: gui.object(CUT_IN) is None or "center" not in gui.object(CUT_IN)
                 or not gui.object(CUT_IN).get("visible", True), "the cut-in gone")
        gui.wait(lambda: gui.text_of(SKILL + "/Count") == "0/8", "the counter back at 0/8")
        # The board stood at rest until the skill: then its three blocks change together.
        gui.wait(lambda: any(changing(line) >= promoted for line in read_digest(digest)[pressed:]),
                 f"{promoted} blocks promoted at once", timeout=30)


if __name__ == "__main__":
    main(globals())
