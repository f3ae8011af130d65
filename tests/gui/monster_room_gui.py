#!/usr/bin/env python3
"""GUI tests, by plain clicks only: the monster room in a real window under Xvfb, against the
local server: a new player past the tutorial skip reaches the home, and the footer's room
button opens the room's menu list of eight entries; the client's last frame, written as it
quits, shows the entries' brown faces where the report puts them. With the server's sample
account the Box entry shows the sample box past its lesson, and the Monster filter greys the
monster cells, which the last frame shows; a tap on a cell opens its status sheet, whose
lock the server keeps."""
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
SHEET = OVER + "MaouRoomPanel/PhaseMain/StatusPanel/"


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

    def to_box(self, gui):
        """The sample account's box past its lesson."""
        self.to_room_menu(gui)
        self.tap_until(gui, MENU + "04", lambda: self.shown(gui, LESSON + "CloseBtn")
                       or self.shown(gui, LESSON + "NextBtn") or self.shown(gui, CELLS + "000"),
                       "the box or its lesson")
        # The box's lesson on the first visit: its pages, then its close button; the box
        # takes input once the room's log says its phase began (the lesson may show a few
        # frames after the cells).
        deadline = time.time() + 120
        while "SetPhase() = MaouRoomPhaseBox\n" not in gui.log():
            self.assertLess(time.time(), deadline, "the box lesson closed")
            for page in ("NextBtn", "CloseBtn"):
                if self.shown(gui, LESSON + page):
                    self.tap(gui, LESSON + page)
                    break
            time.sleep(1.0)
        gui.wait_still(CELLS + "000", frames=30)

    def test_the_box_entry_shows_the_sample_box_and_its_monster_filter(self):
        self.server.control("POST", "settings", {"sample_account": True})
        shot = self.dir / "last.png"
        with self.new_player(shot) as gui:
            self.to_box(gui)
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

    def test_a_tapped_cell_opens_its_sheet_whose_lock_the_server_keeps(self):
        self.server.control("POST", "settings", {"sample_account": True})
        def locked():
            return [e["favoriteflg"] for e in self.server.control("GET", "account")["state"]["box"]
                    ].count("1")
        with self.new_player(self.dir / "last.png") as gui:
            self.to_box(gui)
            before_count = locked()
            self.tap_until(gui, CELLS + "000", lambda: gui.shown(SHEET + "Close", alpha=1.0),
                           "the status sheet")
            sheet = next(k for k in ("Monster", "Hero", "Item")
                         if self.shown(gui, SHEET + k + "/Center/Left/Favorite"))
            lock = SHEET + sheet + "/Center/Left/Favorite"
            before = gui.object(lock)["sprite"]
            self.assertIn(before, ("icon_lock_on", "icon_lock_off"))
            after = "icon_lock_off" if before == "icon_lock_on" else "icon_lock_on"
            self.tap(gui, SHEET + sheet + "/Center/Left/BG")
            gui.wait(lambda: (gui.object(lock) or {}).get("sprite") == after, "the lock switched")
            self.tap_until(gui, SHEET + "Close", lambda: not self.shown(gui, SHEET + "Close"),
                           "the sheet closed")
        self.assertEqual(self.server.paths().count("box_favorite_set"), 1)
        self.assertEqual(locked(), before_count + (1 if after == "icon_lock_on" else -1))


if __name__ == "__main__":
    main(globals())
