#!/usr/bin/env python3
"""GUI test (debug builds): the character viewer started directly in a real window under
Xvfb, through the development start's log-in against the local server. Plain clicks step
through the monsters and, after the mode button, the heroes: the labels and the first cell's
picture change in the object report."""
import pathlib
import sys
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools" / "guitest"))
from guirun import GuiSession, LocalServer, main  # noqa: E402

CLIENT = None
BUNDLES = None
OUT_DIR = None
CAMERA = "UI Root/Camera/"


class CharaViewerGui(unittest.TestCase):
    def setUp(self):
        self.server = LocalServer(BUNDLES)
        self.assertIn("api", self.server.info, "the local server did not start")

    def tearDown(self):
        self.server.close()

    def picture(self, gui):
        cell = gui.object(CAMERA + "Chara00/Sprite") or {}
        return cell.get("texture")

    def step(self, gui, button, what):
        """Clicks a button once the viewer rests, and waits for the number label to move."""
        before = gui.text_of(CAMERA + "NoLabel")
        gui.click(CAMERA + "Button/" + button)
        gui.wait(lambda: gui.text_of(CAMERA + "NoLabel") not in (None, before), what)

    def test_monsters_then_heroes_step_by_clicks(self):
        extra = [*self.server.args(), "--scene", "CharaViewer"]
        with GuiSession(CLIENT, extra_args=extra, timeout=120) as gui:
            gui.wait_log("CharaViewer: monster")
            gui.wait(lambda: self.picture(gui), "the first monster's picture")
            first_name = gui.text_of(CAMERA + "CharaLabel")
            first_picture = self.picture(gui)
            self.step(gui, "Right", "the next monster")
            gui.wait(lambda: gui.text_of(CAMERA + "CharaLabel") != first_name, "its name")
            gui.wait(lambda: self.picture(gui) not in (None, first_picture), "its picture")
            if OUT_DIR:
                gui.screenshot(pathlib.Path(OUT_DIR) / "gui_chara_viewer.png")
            self.step(gui, "Monster", "the heroes")
            gui.wait_log("CharaViewer: hero")
            hero_name = gui.text_of(CAMERA + "CharaLabel")
            self.step(gui, "Right", "the next hero")
            gui.wait(lambda: gui.text_of(CAMERA + "CharaLabel") != hero_name, "its name")
            self.assertEqual(self.server.paths()[:3], ["regist", "login", "home_data"])


if __name__ == "__main__":
    main(globals())
