#!/usr/bin/env python3
"""GUI test: the battle's pause in a real window under Xvfb, against the local server. Once
the first hero has started, Escape opens the pause screen over the hidden board, and Escape
closes it again."""
import pathlib
import tempfile
import sys
import time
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

    def end_main_tutorial(self):
        """The account the first run registered, past the main tutorial (state 19)."""
        self.server.control("POST", "account", {"status": {"maintutorial": "19"}})

    def press_escape_until(self, gui, fragment, what):
        """Escape, again every second until the log shows the fragment: a key pressed in a
        frame in which the battle could not take it (a line still typing) is simply lost."""
        deadline = time.time() + 60
        before = gui.log().count(fragment)
        while gui.log().count(fragment) == before:
            self.assertLess(time.time(), deadline, what)
            gui.key("Escape")
            time.sleep(1.0)

    def test_escape_opens_and_closes_the_pause(self):
        # A new player's first battle belongs to the main tutorial, which has no pause: the
        # first run registers, the account is moved past the tutorial, the second plays.
        data = tempfile.TemporaryDirectory(prefix="qel_gui_pause_")
        self.addCleanup(data.cleanup)
        args = [*self.server.args(), "--scene", "Puzzle", "--data-dir", data.name]
        with GuiSession(CLIENT, extra_args=args, timeout=120) as gui:
            gui.wait_log("PuzzleTask: the scene's services are prepared")
        self.end_main_tutorial()
        with GuiSession(CLIENT, extra_args=args, timeout=120) as gui:
            # Touches on the corridor page the demon lord's opening lines on.
            deadline = time.time() + 120
            while "EndlessMain: game state, hero 1 / 3" not in gui.log():
                self.assertLess(time.time(), deadline, "the battle's game state")
                gui.click_at(360, 300)
                time.sleep(0.7)
            gui.center_of(PAUSE_BUTTON)
            self.press_escape_until(gui, "EndlessMain: pause opened", "the pause opened by Escape")
            gui.center_of(TITLE)
            if OUT_DIR:
                gui.screenshot(pathlib.Path(OUT_DIR) / "gui_battle_pause.png")
            self.press_escape_until(gui, "EndlessMain: pause closed", "the pause closed by Escape")
            gui.wait(lambda: gui.object(TITLE) is None or not gui.object(TITLE).get("visible", True)
                     or "center" not in gui.object(TITLE), "the pause panel gone")


if __name__ == "__main__":
    main(globals())
