#!/usr/bin/env python3
"""GUI test: the battle's pause in a real window under Xvfb, against the local server. Once
the first hero has started, Escape opens the pause screen over the hidden board, and Escape
closes it again."""
import pathlib
import tempfile
import sys
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools" / "guitest"))
from guirun import GuiSession, LocalServer, main  # noqa: E402

CLIENT = None
BUNDLES = None
OUT_DIR = None
TITLE = "UI Root/Camera/Panel/PausePanel/Title"
PAUSE_BUTTON = "UI Root/Camera/Panel/Infomation/PauseButton"


class BattlePauseGui(unittest.TestCase):
    def setUp(self):
        self.server = LocalServer(BUNDLES)
        self.assertIn("api", self.server.info, "the local server did not start")

    def tearDown(self):
        self.server.close()


    def press_escape_until(self, gui, fragment, what):
        """Escape, again every second until the log shows the fragment: a key pressed in a
        frame in which the battle could not take it (a line still typing) is simply lost."""
        before = gui.log().count(fragment)
        seen = lambda: gui.log().count(fragment) > before  # noqa: E731
        budget = gui.budget(what, 60)
        while not seen():
            budget.check()
            gui.key("Escape")
            gui.frames_or(30, seen, budget)

    def test_escape_opens_and_closes_the_pause(self):
        # A new player's first battle belongs to the main tutorial, which has no pause: the
        # server makes the device's account past the tutorial (state 19) as its first start
        # registers.
        self.server.control("POST", "settings", {"new_accounts": {"status": {"maintutorial": "19"}}})
        data = tempfile.TemporaryDirectory(prefix="qel_gui_pause_")
        self.addCleanup(data.cleanup)
        args = [*self.server.args(), "--scene", "Puzzle", "--data-dir", data.name]
        with GuiSession(CLIENT, extra_args=args, timeout=120) as gui:
            # Touches on the corridor page the demon lord's opening lines on.
            started = lambda: "EndlessMain: game state, hero 1 / 3" in gui.log()  # noqa: E731
            budget = gui.budget("the battle's game state", 120)
            while not started():
                budget.check()
                gui.click_at(360, 300)
                gui.frames_or(20, started, budget)
            gui.center_of(PAUSE_BUTTON)
            self.press_escape_until(gui, "EndlessMain: pause opened", "the pause opened by Escape")
            gui.center_of(TITLE)
            if OUT_DIR:
                gui.screenshot(pathlib.Path(OUT_DIR) / "gui_battle_pause.png")
            self.press_escape_until(gui, "EndlessMain: pause closed", "the pause closed by Escape")
            def gone():
                # One read of the report: a second could find the object gone in between.
                title = gui.object(TITLE)
                return title is None or not title.get("visible", True) or "center" not in title

            gui.wait(gone, "the pause panel gone")


if __name__ == "__main__":
    main(globals())
