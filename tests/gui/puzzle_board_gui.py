#!/usr/bin/env python3
"""GUI test: the battle's board in a real window under Xvfb, against the local server. A click
on a block at its layout path digs it: the digest shows the cell dug and its column fallen.
The clicks are recorded as a tape counted from the battle's start; played headless against
another server, and in a window of another size, the tape gives the same digests frame by
frame, whatever the waits before the battle. The window's battle is played to its end, and
the replay sends the server the same result report, byte for byte. Digging on in a window, the
hero's special attack turns the cells he marked into obstacles."""
import json
import pathlib
import subprocess
import sys
import tempfile
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools" / "guitest"))
from guirun import GuiSession, LocalServer, main  # noqa: E402

CLIENT = None
BUNDLES = None
SEED = "5"
BLOCK = "UI Root/Camera/Panel/Puzzle/BlockPanel/3/1"
CORRIDOR = "UI Root/Camera/Panel/Infomation/DungeonName"
# Frames compared after the dig: its shake, the fall and the landing.
AFTER_DIG = 60
PANEL = "UI Root/Camera/Panel/Puzzle/BlockPanel"
OBSTACLES = (6, 7)  # Ojama, Hard
CHANGE = 64  # the digest's flag of a block turning into another
# The recorded battle is played to its end stepped faster than real time, and replayed
# headless drawing one frame in eight; the steps, and so the tape and digests, are those of
# a real-speed run.
FAST = ("--speed", "8")


def result_bodies(server):
    """The result reports a server received, as their decoded payload texts."""
    return [r["json"] for r in server.requests() if r["path"] == "stage_result_reflect"]


def read_digest(path):
    try:
        return [json.loads(line) for line in pathlib.Path(path).read_text().splitlines() if line.strip()]
    except (OSError, ValueError):
        return []


def column(line, c):
    return line["blocks"][c * 6:(c + 1) * 6]


def obstacles(line):
    """Blocks that are or are turning into obstacles."""
    return sum(1 for b in line["blocks"] if b[0] in OBSTACLES or b[1] in OBSTACLES)


def shown_marks(gui):
    """The hero's target marks on screen: the shown clones of the board's bright mark."""
    objects = (gui._report() or {}).get("objects", {})
    return sum(1 for k, v in objects.items()
               if "/Bright/" in k and "/" not in k.split("/Bright/", 1)[1]
               and v.get("visible", True) and "center" in v)


class PuzzleBoardGui(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory(prefix="qel_gui_board_")
        self.dir = pathlib.Path(self.tmp.name)
        self.servers = []

    def tearDown(self):
        for s in self.servers:
            s.close()
        self.tmp.cleanup()

    def server(self):
        s = LocalServer(BUNDLES)
        self.servers.append(s)
        self.assertIn("api", s.info, "the local server did not start")
        return s

    def window_run(self, digest, extra, frames, screen="1280x1400x24", act=None):
        """A window run until its digest holds frames lines (after act, when given)."""
        args = [*self.server().args(), "--scene", "Puzzle", "--seed", SEED, "--digest", str(digest), *extra]
        with GuiSession(CLIENT, extra_args=args, timeout=120, screen=screen) as gui:
            gui.wait(lambda: len(read_digest(digest)) > 60, "the board landed")
            if act:
                frames = act(gui)
            gui.wait(lambda: len(read_digest(digest)) > frames, f"{frames} frames of the battle")
        return read_digest(digest)

    def test_a_click_digs_and_its_tape_replays_in_step(self):
        tape = self.dir / "clicks.tape"
        digest = self.dir / "window.jsonl"

        def click(gui):
            gui.click(BLOCK)
            gui.wait(lambda: any(line["touch"] == 1 for line in read_digest(digest)), "the dig in the digest")
            frames = len(read_digest(digest)) + AFTER_DIG
            gui.wait(lambda: len(read_digest(digest)) > frames, f"{frames} frames of the battle")
            # Touches on the corridor page the demon lord's lines on until the battle
            # reports its result.
            corridor = gui.center_of(CORRIDOR)
            reported = lambda: result_bodies(self.servers[0])  # noqa: E731
            budget = gui.budget("the window's result report", 600)
            while not reported():
                budget.check()
                gui.click_at(*corridor)
                gui.frames_or(20, reported, budget)
            return frames

        window = self.window_run(digest, ["--record-tape", str(tape), *FAST], 0, act=click)
        self.assertTrue(tape.exists(), "the recorded tape")
        self.assertIn(" down ", tape.read_text())
        at = next(i for i, line in enumerate(window) if line["touch"] == 1)
        frames = at + AFTER_DIG
        self.assertEqual([line["frame"] for line in window[:frames]], list(range(frames)))
        before, after = column(window[at - 1], 3), column(window[at], 3)
        # The dug block became the column's next block, the blocks above the hole shake.
        self.assertEqual(after[5][5] & 1, 1)
        self.assertEqual([b[2] for b in after[1:]], [4, 4, 4, 4, 4])
        self.assertEqual(before[1][2], 0)
        landed = window[frames - 1]
        self.assertEqual([b[2] for b in column(landed, 3)], [0] * 6, "the column fell and landed")
        # Read where the column first lands: a union may promote the block later on.
        first = next(line for line in window[at:frames] if all(b[2] == 0 for b in column(line, 3)))
        self.assertEqual(column(first, 3)[1][0], before[2][0], "the block above took the cell")

        headless = self.dir / "headless.jsonl"
        replay = self.server()
        subprocess.run([CLIENT, "--headless", "--frames", "4500", "--scene", "Puzzle", "--seed", SEED,
                        "--data-dir", str(self.dir / "headless-data"), "--tape", str(tape),
                        "--digest", str(headless), *FAST, *replay.args()],
                       check=True, timeout=600, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        replayed = read_digest(headless)
        self.assertGreater(len(replayed), frames)
        for i in range(frames):
            self.assertEqual(replayed[i], window[i], f"headless replay, frame {i}")
        played = result_bodies(self.servers[0])
        self.assertEqual(len(played), 1, "one result report from the window")
        # Won or lost depends on the frame the window's click lands in (the seed's board
        # after the introduction's loading line can chain from it); the replay must agree.
        self.assertIn('"rank":', played[0])
        self.assertEqual(result_bodies(replay), played, "the replay's result report")

        small = self.window_run(self.dir / "small.jsonl", ["--tape", str(tape)], frames, screen="1280x1000x24")
        for i in range(frames):
            self.assertEqual(small[i], window[i], f"replay in a smaller window, frame {i}")

    def test_the_heros_special_attack_turns_his_marked_cells_into_obstacles(self):
        digest = self.dir / "attack.jsonl"
        args = [*self.server().args(), "--scene", "Puzzle", "--seed", SEED, "--digest", str(digest)]
        with GuiSession(CLIENT, extra_args=args, timeout=120, screen="1280x1400x24") as gui:
            gui.wait(lambda: len(read_digest(digest)) > 60, "the board landed")
            # The cells' places on screen, where the board's objects stand once it has landed.
            cells = {(c, r): gui.center_of(f"{PANEL}/{c}/{r}") for c in range(7) for r in range(5)}
            before = obstacles(read_digest(digest)[-1])
            marks, struck = 0, None
            for _ in range(30):
                last = read_digest(digest)[-1]
                # Dig a plain block low on the board.
                pick = next(((c, r) for r in range(5) for c in range(7)
                             if 1 <= column(last, c)[r][0] <= 5 and column(last, c)[r][2] == 0), None)
                self.assertIsNotNone(pick, "a block to dig")
                shown = shown_marks(gui)
                touches = last["touch"]
                gui.click_at(*cells[pick])
                gui.wait(lambda: read_digest(digest)[-1]["touch"] > touches, "the dig in the digest")
                settle = len(read_digest(digest)) + AFTER_DIG
                gui.wait(lambda: len(read_digest(digest)) > settle, "the board settling")
                lines = read_digest(digest)
                turned = next((line for line in lines if obstacles(line) > before), None)
                if turned is not None:
                    marks, struck = shown, turned
                    break
            self.assertIsNotNone(struck, "the hero's special attack within 30 digs")
            # Before the dig that set it off, the hero's marks showed over the board (those at
            # its edge may be clipped in the report); the cells turn under their change beams.
            self.assertGreater(marks, 0, "the hero's marks before the strike")
            new = [b for b in struck["blocks"] if b[1] in OBSTACLES and b[0] not in OBSTACLES]
            self.assertGreaterEqual(len(new), marks)
            self.assertTrue(all(b[5] & CHANGE for b in new), "the struck blocks changing")

if __name__ == "__main__":
    main(globals())
