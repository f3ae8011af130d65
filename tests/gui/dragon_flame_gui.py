#!/usr/bin/env python3
"""GUI test: the dragon's fire in a real window under Xvfb. The account's party carries the
dragon on the second block level, so the union an early dig sets off on the seed's board
gives birth to dragons; the tape and the seed fix the battle frame at which one breathes,
and the window's last frame, taken there, shows the numbered cell of the fire's piece under
the corridor's translucent information bar."""
import json
import pathlib
import subprocess
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools" / "guitest"))
from guirun import DeviceCase, GuiSession, main, read_png  # noqa: E402

CLIENT = None
BUNDLES = None
SEED = "5"
DRAGON = "147"
LEVEL = 1
# One dig of cell (2, 0) at frame 70 unites second-level blocks on this seed's board.
TAPE = "70 down 0 260 58\n71 up 0 260 58\n"
# The first dragon starts its fire at battle frame 131; two frames on, its second piece
# ("dragonflame_a_middle", the fourth of the eleven effect sheets) shows its first cell.
FRAME = 133
PIECE, SHEET, CELL = 1, 3, 0
EFFECT = f"UI Root/Camera/Panel/Introduction/HeroPanel/MonsterView/Monster{LEVEL}/Effect/{PIECE}/0"
BAR_ALPHA = 0xA0 / 255  # the information bar: black at this opacity


def cell_colour(sheet, cell):
    """The centre disc of an effect sheet's cell, as the content generator draws it."""
    return (60 + 16 * sheet, 40 + 12 * cell, 200)


class DragonFlameGui(DeviceCase):
    def put_dragon_on_level(self, data):
        """Registers the device's account with a short headless start, then moves the dragon
        into the level's slot of every party (the level's monster takes the dragon's)."""
        subprocess.run([CLIENT, "--headless", "--frames", "60", "--scene", "Puzzle", "--seed", SEED,
                        "--data-dir", str(data), *self.server.args()],
                       check=True, timeout=300, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        state = self.server.control("GET", "account")["state"]
        dragon = next(e["boxseq"] for e in state["box"] if e["id"] == DRAGON)
        parties = state["parties"]
        for party in parties:
            members = party["members"]
            at = members.index(dragon)
            members[LEVEL], members[at] = members[at], members[LEVEL]
        self.server.control("POST", "account", {"parties": parties, "status": {"axe": "10"}})

    def test_the_dragons_fire_shows_its_numbered_cell_in_the_window(self):
        data = self.dir / "data"
        self.put_dragon_on_level(data)
        tape = self.dir / "dig.tape"
        tape.write_text(TAPE)
        shot = self.dir / "fire.png"
        args = [*self.server.args(), "--scene", "Puzzle", "--seed", SEED, "--tape", str(tape),
                "--battle-frames", str(FRAME), "--screenshot", str(shot), "--data-dir", str(data)]
        with GuiSession(CLIENT, extra_args=args, timeout=300) as gui:
            # The window's libraries leave the leak checker something to say at the end, so
            # the exit code tells nothing here; the capture and the last report do.
            gui.proc.wait(timeout=600)
            report = gui._report()
        self.assertTrue(shot.exists(), "the capture of the battle frame")
        self.assertIsNotNone(report, "the last frame's object report")
        piece = report["objects"].get(EFFECT)
        self.assertIsNotNone(piece, f"{EFFECT} in the report")
        self.assertTrue(piece.get("visible"), "the fire's piece on screen")
        width, height, rows = read_png(shot)
        self.assertEqual([width, height], report["window"])
        x, y = (int(round(v)) for v in piece["center"])
        seen = rows[y][x]
        want = tuple(round(c * (1 - BAR_ALPHA)) for c in cell_colour(SHEET, CELL))
        # Neighbouring cells differ by 12 in green, a third of that through the bar.
        self.assertTrue(all(abs(a - b) <= 2 for a, b in zip(seen, want)),
                        f"{seen} at {x},{y}, wanted {want} (sheet {SHEET}, cell {CELL})")


if __name__ == "__main__":
    main(globals())
