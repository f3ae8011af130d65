#!/usr/bin/env python3
"""GUI tests, by plain clicks only: a new player's road in a real window under Xvfb, against the
local server, from a fresh data folder: the title's caution and terms, the name typed on the
kana keyboard, Yes to the tutorial skip, the title screen, the home (its news closed first),
the Dungeon button, land 1, its first dungeon and stage, the party's Go, the battle's
introduction and the battle; the client's last frame, written as it quits, shows the battle's
board. And an account carried to a new device: a code issued in the menu, taken over on the
second device's title screen, whose profile is then the first player's."""
import pathlib
import sys
import time

ROOT = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools" / "guitest"))
from guirun import DeviceCase, GuiSession, main, read_png  # noqa: E402
sys.path.insert(0, str(ROOT / "tools" / "contentgen"))
from gen_puzzle_block import COLOURS  # noqa: E402
from pngkit import as_int, colour, read_rows  # noqa: E402
from home_road import OVER, HomeRoad  # noqa: E402

CLIENT = None
BUNDLES = None
OUT_DIR = None
BLOCK = "UI Root/Camera/Panel/Puzzle/BlockPanel/3/1"


class TutorialRoadGui(HomeRoad, DeviceCase):
    def type_into(self, gui, field, text):
        """A field of the account screens typed through the desktop's text input."""
        self.tap(gui, field)
        gui._frames_pass(10)
        gui.type_text(text)
        gui.key("Return")
        gui._frames_pass(10)
        gui.wait(lambda: (gui.text_of(field + "/Label") or "").startswith("*") or gui.text_of(field + "/Label") == text,
                 f"{field} typed")

    def test_a_new_player_reaches_the_first_battle(self):
        shot = self.dir / "last.png"
        extra = [*self.server.args(), "--scene", "Title",
                 "--seed", "1", "--screenshot", str(shot)]
        with GuiSession(CLIENT, extra_args=extra, timeout=120) as gui:
            self.to_title(gui, ("ま", "お"))
            self.to_home(gui)
            self.tap_until(gui, OVER + "MenuInfomation/Btn/Button/Dungeon", "Scene loaded: WorldMapNew",
                           "the stage selection")
            self.tap(gui, "UI Root/Camera/WorldPanel/WorldMap/Item000")
            self.tap(gui, OVER + "DungeonPanel/Scroll/Grid/item00")
            self.tap(gui, OVER + "StagePanel/Scroll/Grid/item00")
            self.tap(gui, OVER + "PartyPanel/Party/Button")
            gui.wait_log("Scene loaded: Introduction")
            gui.wait_log("Scene loaded: Puzzle")
            # The demon lord's opening lines hold the board back; touches on the corridor
            # page them on.
            deadline = time.time() + 120
            while not self.shown(gui, BLOCK):
                self.assertLess(time.time(), deadline, "the board")
                w, h = gui._report()["window"]
                gui.plain_click_at(w // 2, h // 3)
                time.sleep(1.0)
            gui.wait_still(BLOCK, frames=30)
            block = gui.center_of(BLOCK)
            window = gui._report()["window"]
        paths = [r["path"] for r in self.server.requests()]
        self.assertEqual(paths[:5], ["check_version", "ngword_check", "regist", "login", "tutorial_skip"])
        self.assertIn("home_data", paths)
        self.assertEqual(paths[-3:], ["dungeon_list", "party_list", "stage_start"])
        if OUT_DIR:
            (pathlib.Path(OUT_DIR) / "gui_tutorial_road.png").write_bytes(shot.read_bytes())
        width, height, rows = read_png(shot)
        self.assertEqual([width, height], window, "the last frame at the window's size")
        # The board's cell holds one of the blocks' own colours where the report puts it, or a
        # level block's monster portrait once downloaded (which block is there varies with how
        # a real window's frames fall, Clay included), and the corridor above the board is its
        # green (between the hero's column and the gauges above the skill buttons).
        x, y = block
        cell = {rows[j][i] for j in range(y - 12, y + 13, 4) for i in range(x - 12, x + 13, 4)}
        portraits = {colour(as_int(r.get("textureId"), -1))[:3]
                     for r in read_rows(ROOT / "content", "monster.csv")}
        self.assertTrue(cell & (set(COLOURS.values()) | portraits),
                        f"the block at {block}: {sorted(cell)}")
        r, g, b = rows[height * 2 // 7][width // 4]
        self.assertTrue(g > r and g > b, f"the corridor's colour {(r, g, b)}")


    def test_a_transfer_code_carries_the_account_to_a_new_device(self):
        """Player A ("まお") issues a code in the menu; a new device ("おま") takes it over on its
        title screen and, after the version check and login, its profile is A's."""
        menu = OVER + "MenuPanel/MenuUserTakeOver/"
        password = "road2Take"
        args = [*self.server.args(), "--scene", "Title", "--seed", "1"]
        with GuiSession(CLIENT, extra_args=args, timeout=120) as gui:
            self.to_title(gui, ("ま", "お"))
            self.to_home(gui)
            self.tap_until(gui, OVER + "Button/Menu", OVER + "MenuPanel/MenuScroll/Grid/005", "the menu")
            self.tap_until(gui, OVER + "MenuPanel/MenuScroll/Grid/005", menu + "PasswordPanel/PasswordBtn",
                           "the password page")
            self.type_into(gui, menu + "PasswordPanel/PasswordBtn", password)
            self.type_into(gui, menu + "PasswordPanel/RePasswordBtn", password)
            self.tap_until(gui, menu + "PasswordPanel/YesBtn", menu + "CodeGetPanel/CopyBtn", "the code")
            gui.wait(lambda: (gui.text_of(menu + "CodeGetPanel/CodeNumLabel") or "").isdigit(), "the code's digits")
            code = gui.text_of(menu + "CodeGetPanel/CodeNumLabel")
        guid_a = [r for r in self.server.requests() if r["path"] == "login"][-1]["form"]["uid"]

        take = OVER + "TitleUserTakeOver/"
        with GuiSession(CLIENT, extra_args=args, timeout=120) as gui:
            self.to_title(gui, ("お", "ま"))
            self.tap_until(gui, OVER + "TitleSprite/TakeOverBtn", take + "StoneCheckPanel/Button", "the takeover")
            self.tap_until(gui, take + "StoneCheckPanel/Button", take + "PasswordPanel/CodeBtn", "the entry page")
            self.type_into(gui, take + "PasswordPanel/CodeBtn", code)
            self.type_into(gui, take + "PasswordPanel/PasswordBtn", password)
            self.tap_until(gui, take + "PasswordPanel/YesBtn", take + "CompletePanel/Button", "the takeover's end")
            # The title screen stands behind the takeover's pages, so the end page's button is
            # touched until the version check and the login have run again.
            logins = len([r for r in self.server.requests() if r["path"] == "login"])
            deadline = time.time() + 90
            while len([r for r in self.server.requests() if r["path"] == "login"]) <= logins:
                self.assertLess(time.time(), deadline, "the login after the takeover")
                if self.shown(gui, take + "CompletePanel/Button"):
                    gui.plain_click(take + "CompletePanel/Button")
                time.sleep(1.5)
            self.to_home(gui)
            self.tap_until(gui, OVER + "Button/Menu", OVER + "MenuPanel/MenuScroll/Grid/003", "the menu")
            self.tap(gui, OVER + "MenuPanel/MenuScroll/Grid/003")
            profile = OVER + "MenuPanel/ProfilePanel/"

            def names():
                objects = (gui._report() or {}).get("objects", {})
                return [v.get("text") for k, v in objects.items() if k.startswith(profile) and v.get("text") in ("まお", "おま")]
            gui.wait(lambda: names(), "the profile's name")
            self.assertEqual(names(), ["まお"], "the profile on the new device is A's")
        paths = [r["path"] for r in self.server.requests()]
        verify = paths.index("transfer_code_verify")
        self.assertEqual(paths[verify + 1:verify + 3], ["check_version", "login"])
        guid_b = [r for r in self.server.requests() if r["path"] == "transfer_code_verify"][0]["form"]["uid"]
        self.assertNotEqual(guid_a, guid_b)


if __name__ == "__main__":
    main(globals())
