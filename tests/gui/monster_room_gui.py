#!/usr/bin/env python3
"""GUI tests, by plain clicks only: the monster room in a real window under Xvfb, against the
local server: a new player past the tutorial skip reaches the home, and the footer's room
button opens the room's menu list of eight entries; the client's last frame, written as it
quits, shows the entries' brown faces where the report puts them."""
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools" / "guitest"))
from guirun import DeviceCase, GuiSession, main, read_png  # noqa: E402
from home_road import OVER, HomeRoad  # noqa: E402

CLIENT = None
BUNDLES = None
OUT_DIR = None
MENU = OVER + "MaouRoomPanel/Menu/MenuList/Grid/"


class MonsterRoomGui(HomeRoad, DeviceCase):
    def test_the_footer_opens_the_menu_list(self):
        shot = self.dir / "last.png"
        extra = [*self.server.args(), "--scene", "Title", "--seed", "1", "--screenshot", str(shot)]
        with GuiSession(CLIENT, extra_args=extra, timeout=120) as gui:
            self.to_title(gui, ("ま", "お"))
            self.to_home(gui)
            self.tap_until(gui, OVER + "MenuInfomation/Btn/Button/MaouRoom", MENU + "07",
                           "the room's menu list")
            faces = {}
            for entry in ("00", "04", "07"):
                gui.wait_still(MENU + entry, frames=30)
                faces[entry] = gui.center_of(MENU + entry)
            self.assertEqual(gui.text_of(MENU + "04/Label"), "ボックス")
            window = gui._report()["window"]
        self.assertIn("box_data", [r["path"] for r in self.server.requests()])
        if OUT_DIR:
            (pathlib.Path(OUT_DIR) / "gui_monster_room.png").write_bytes(shot.read_bytes())
        width, height, rows = read_png(shot)
        self.assertEqual([width, height], window, "the last frame at the window's size")
        for entry, (x, y) in faces.items():
            # Beside the caption: the entry's face, tinted brown.
            r, g, b = rows[y][x - width // 4]
            self.assertTrue(r > b + 20 and g > b, f"entry {entry} at {(x, y)}: {(r, g, b)}")


if __name__ == "__main__":
    main(globals())
