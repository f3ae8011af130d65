#!/usr/bin/env python3
"""GUI test: the fever in a real window under Xvfb, against the local server. The battle is
played by an input tape (its frames counted from the battle's start, so no click of the
test's has to land in a given frame), stepped faster than real time, from a fixed seed,
against heroes the server is told to draw: digs that keep uniting fill the fever gauge, the
fever starts, and a frame taken while it runs shows its banner's plate and the gauge's fill
draining from the top."""
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools" / "guitest"))
from guirun import (STOP_SECONDS, DeviceCase, GuiSession, digest_frame, main, read_png,  # noqa: E402
                    write_bottom_rows_tape)

CLIENT = None
BUNDLES = None
OUT_DIR = None
PANEL = "UI Root/Camera/Panel"
FEVER = PANEL + "/Fever"
BANNER = FEVER + "/Animation/Banner"
GAUGE = FEVER + "/Info/Gauge/Bar/Fore"
STARTED = "###### Fever Start ######"
ENDED = "###### Fever End ######"
# A hero of 16 200 hit points outlasts the monsters the digs give birth to, and his special
# attack leaves the board playable: the three of them are drawn in place of the stage's own.
HEROES = [29, 29, 29]
TAPE_END = 5400  # the gauge fills near frame 4 500; the tape digs on through the fever
IN_FEVER = 90    # battle frames past the banner's rise: the gauge has drained, the fever runs on
# The battle stepped faster than real time; the fever's 450 frames still outlast the test's
# look at the digest and the client's end by seconds.
FAST = ("--speed", "6")


class BattleFeverGui(DeviceCase):
    @staticmethod
    def shown(entry):
        return bool(entry) and "rect" in entry and entry.get("visible", True)

    def test_a_taped_battle_reaches_the_fever_and_shows_its_banner_and_gauge(self):
        data = self.dir / "data"
        tape = self.dir / "fever.tape"
        shot = self.dir / "fever.png"
        digest = self.dir / "digest.jsonl"
        write_bottom_rows_tape(tape, TAPE_END)
        args = [*self.server.args(), "--scene", "Puzzle", "--seed", "1", "--data-dir", str(data)]
        # The device's first start registers an account the server makes past the main
        # tutorial (state 19), and its battle draws these heroes.
        self.server.control("POST", "settings", {"stage_heroes": HEROES})
        self.new_accounts()

        with GuiSession(CLIENT, extra_args=[*args, "--tape", str(tape), "--screenshot", str(shot),
                                               "--digest", str(digest), *FAST],
                        timeout=120) as gui:
            # The tape's frames pass at the window's pace: the fever comes some 4 500 in. The
            # report shows the banner from the frame it is raised; the fever's time is counted
            # in the battle's frames (the digest's), which a loaded machine may step several
            # to a drawn frame. The log is read only at the end, when all of it is written.
            gui.wait(lambda: self.shown(gui.object(BANNER)), "the fever's banner", timeout=600)
            raised = digest_frame(digest)
            gui.wait(lambda: digest_frame(digest) >= raised + IN_FEVER, "the fever under way")
            # The client writes its last frame as it ends.
            gui.proc.terminate()
            gui.proc.wait(timeout=STOP_SECONDS)
            last = gui._report()
            log = gui.log()
        banner, gauge, window = last["objects"].get(BANNER), last["objects"].get(GAUGE), last["window"]
        self.assertIn(STARTED, log)
        self.assertNotIn(ENDED, log, "the last frame was taken after the fever")
        self.assertTrue(self.shown(banner), "the banner on screen in the last frame")
        self.assertTrue(gauge and "rect" in gauge, "the gauge on screen")
        self.assertTrue(shot.exists(), "the client wrote no last frame")
        if OUT_DIR:
            (pathlib.Path(OUT_DIR) / "gui_battle_fever.png").write_bytes(shot.read_bytes())
        width, height, rows = read_png(shot)
        self.assertEqual([width, height], window, "the last frame at the window's size")

        def at(x, y):
            return rows[int(round(y))][int(round(x))]

        # The banner's plate (ff40a0 over the hero field) beside its white "FEVER", read at
        # both ends: the hero's speech bubble drifts across the field and may hide one.
        bx, by, bw, bh = banner["rect"]
        ends = [at(x, by + bh / 2) for x in (bx + 15, bx + bw - 15)]
        self.assertTrue(any(r > 217 and g < 102 and b > 127 for r, g, b in ends),
                        f"the banner's plate is {ends}")
        # The gauge fills (ff60c0) up from its foot to its value and is dark above it, since
        # it drains while the fever runs.
        gx, gy, gw, gh = gauge["rect"]
        r, g, b = at(gx + gw / 2, gy + gh - 4)
        self.assertTrue(abs(r - 0xff) <= 8 and abs(g - 0x60) <= 8 and abs(b - 0xc0) <= 8,
                        f"the gauge's fill is {r, g, b}")
        r, g, b = at(gx + gw / 2, gy + 4)
        self.assertLess(r, 77, "above its value the gauge is empty")


if __name__ == "__main__":
    main(globals())
