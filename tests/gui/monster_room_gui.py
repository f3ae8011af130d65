#!/usr/bin/env python3
"""GUI tests, by plain clicks only: the monster room in a real window under Xvfb, against the
local server: a new player past the tutorial skip reaches the home, and the footer's room
button opens the room's menu list of eight entries; the client's last frame, written as it
quits, shows the entries' brown faces where the report puts them. With the server's sample
account the Box entry shows the sample box past its lesson, and the Monster filter greys the
monster cells, which the last frame shows. The first entry opens the party editor past its
lesson, its first card in the first block level's green."""
import pathlib
import sys
import time

ROOT = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools" / "guitest"))
from guirun import DeviceCase, GuiSession, main, read_png  # noqa: E402
from home_road import OVER, HomeRoad  # noqa: E402

CLIENT = None
BUNDLES = None
OUT_DIR = None
MENU = OVER + "MaouRoomPanel/Menu/MenuList/Grid/"
BOX = OVER + "MaouRoomPanel/PhaseMain/BoxPanel/"
CELLS = BOX + "ItemListPanel/Grid/"
LESSON = OVER + "TutorialPanel/"
PAGES = OVER + "MaouRoomPanel/PhaseMain/EditPanel/Edit/Party/Scroll/Grid/"


class MonsterRoomGui(HomeRoad, DeviceCase):
    def new_player(self, shot):
        """A new player's client that writes its last frame to shot as it quits."""
        extra = [*self.server.args(), "--scene", "Title", "--seed", "1", "--screenshot", str(shot)]
        return GuiSession(CLIENT, extra_args=extra, timeout=120)

    def to_room_menu(self, gui):
        self.to_title(gui, ("ま", "お"))
        self.to_home(gui)
        self.tap_until(gui, OVER + "MenuInfomation/Btn/Button/MaouRoom", MENU + "07",
                       "the room's menu list")

    def test_the_footer_opens_the_menu_list(self):
        shot = self.dir / "last.png"
        with self.new_player(shot) as gui:
            self.to_room_menu(gui)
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

    def test_the_box_entry_shows_the_sample_box_and_its_monster_filter(self):
        self.server.control("POST", "settings", {"sample_account": True})
        shot = self.dir / "last.png"
        with self.new_player(shot) as gui:
            self.to_room_menu(gui)
            self.tap_until(gui, MENU + "04", lambda: self.shown(gui, LESSON + "CloseBtn")
                           or self.shown(gui, LESSON + "NextBtn") or self.shown(gui, CELLS + "000"),
                           "the box or its lesson")
            # The box's lesson on the first visit: its pages, then its close button.
            deadline = time.time() + 120
            while self.shown(gui, LESSON + "NextBtn") or self.shown(gui, LESSON + "CloseBtn"):
                self.assertLess(time.time(), deadline, "the box lesson closed")
                page = LESSON + ("NextBtn" if self.shown(gui, LESSON + "NextBtn") else "CloseBtn")
                self.tap(gui, page)
                time.sleep(1.0)
            gui.wait_still(CELLS + "000", frames=30)
            box = [e["boxseq"] for e in self.server.control("GET", "account")["state"]["box"]]
            self.assertGreater(len(box), 5, "the sample entries after the party")
            self.assertEqual(gui.text_of(BOX + "VolumeValue"), f"{len(box)}/100")
            self.tap(gui, BOX + "FilterButtons/Monster")
            # Sorted by date with monsters first, they were the first cells; greyed, the
            # baits and heroes come first and the monsters follow.
            time.sleep(1.5)
            last = f"{len(box) - 1:03d}"
            shown, grey = gui.center_of(CELLS + "000"), gui.center_of(CELLS + last)
        if OUT_DIR:
            (pathlib.Path(OUT_DIR) / "gui_monster_room_box.png").write_bytes(shot.read_bytes())
        self.assertNotIn("box_confirm", self.server.paths())
        width, height, rows = read_png(shot)
        r, g, b = rows[grey[1]][grey[0]]
        self.assertTrue(r < 70 and abs(r - b) < 8 and abs(r - g) < 8, f"a grey monster cell: {(r, g, b)}")
        r2, g2, b2 = rows[shown[1]][shown[0]]
        self.assertGreater(r2 + g2 + b2, r + g + b + 60, f"a shown cell brighter: {(r2, g2, b2)}")

    def close_lesson(self, gui):
        """The screen's lesson on the first visit: its pages, then its close button."""
        deadline = time.time() + 120
        while self.shown(gui, LESSON + "NextBtn") or self.shown(gui, LESSON + "CloseBtn"):
            self.assertLess(time.time(), deadline, "the lesson closed")
            self.tap(gui, LESSON + ("NextBtn" if self.shown(gui, LESSON + "NextBtn") else "CloseBtn"))
            time.sleep(1.0)

    def test_the_first_entry_opens_the_party_editor(self):
        shot = self.dir / "last.png"
        slot = PAGES + "Party0/Slots/Slot0/Status/BG"
        with self.new_player(shot) as gui:
            self.to_room_menu(gui)
            self.tap_until(gui, MENU + "00", lambda: self.shown(gui, LESSON + "CloseBtn")
                           or self.shown(gui, LESSON + "NextBtn") or self.shown(gui, slot),
                           "the editor or its lesson")
            self.close_lesson(gui)
            gui.wait_still(slot, frames=30)
            self.assertEqual(gui.text_of(PAGES + "Party0/Name/Text"), "パーティ1")
            self.assertEqual(gui.text_of(PAGES + "Party0/Change/Text"), "ステータス")
            x, y = gui.center_of(slot)
        self.assertIn("party_list", self.server.paths())
        if OUT_DIR:
            (pathlib.Path(OUT_DIR) / "gui_monster_room_edit.png").write_bytes(shot.read_bytes())
        width, height, rows = read_png(shot)
        # Right of the picture: the card's background in the first block level's green.
        r, g, b = rows[y][min(width - 1, x + width // 8)]
        self.assertTrue(g > b + 20 and r > b, f"the first card's green: {(r, g, b)}")


if __name__ == "__main__":
    main(globals())
