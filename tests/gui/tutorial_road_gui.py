#!/usr/bin/env python3
"""GUI tests, by plain clicks only: a new player's road in a real window under Xvfb, against the
local server, from a fresh data folder: the title's caution and terms, the name typed on the
kana keyboard, Yes to the tutorial skip, the title screen, the home (its news closed first),
the Dungeon button, land 1, its first dungeon and stage, the party's Go, the battle's
introduction and the battle; the client's last frame, written as it quits, shows the battle's
board. And an account carried to a new device: a code issued in the menu, taken over on the
second device's title screen, whose profile is then the first player's.

The same road with the tutorial taken, in two legs, each with the client's own frame of every
screen checked at chosen pixels: from the terms to the home's talk, and from a new account's
home talk through the lit island, the dungeon and stage lists and the party into the first
battle and its first lesson's dig."""
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools" / "guitest"))
from guirun import DeviceCase, GuiSession, main, read_png  # noqa: E402
from home_road import OVER, HomeRoad  # noqa: E402
sys.path.insert(0, str(ROOT / "tools" / "contentgen"))
from gen_puzzle_block import COLOURS  # noqa: E402
from pngkit import as_int, colour, read_rows  # noqa: E402

CLIENT = None
BUNDLES = None
OUT_DIR = None
BLOCK_PANEL = "UI Root/Camera/Panel/Puzzle/BlockPanel"
BLOCK = BLOCK_PANEL + "/3/1"
# The first lesson's log line: its guide shown on the block to dig.
GUIDED_DIG = "===== 指定ブロック(3,0)にタッチガイドを表示 ====="
# The line that named the guided block, closed by its dig.
ADVICE_CLOSED = "===== ガイドのブロックで魔王様のアドバイスを閉じる ====="
# How bright the board draws the row still to come (its blocks' colours scaled by this / 255).
DIM = 80


class TutorialRoadGui(HomeRoad, DeviceCase):
    def type_into(self, gui, field, text):
        """A field of the account screens typed through the desktop's text input, once its
        page has faded in wholly (a page still fading takes no touch, and the keys typed
        then would go nowhere)."""
        gui.wait(lambda: gui.shown(field, alpha=0.99) and self.faded_in(gui), f"{field} on a page at rest")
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
            # Each screen may still be fading in or fetching its list when it first shows, and
            # takes no touch then: tapped until the next one answers.
            road = ["UI Root/Camera/WorldPanel/WorldMap/Item000", OVER + "DungeonPanel/Scroll/Grid/item00",
                    OVER + "StagePanel/Scroll/Grid/item00", OVER + "PartyPanel/Party/Button"]
            # The next page stands on the list before it shows: it counts once it is opaque.
            for tapped, then in zip(road, road[1:]):
                self.tap_until(gui, tapped, lambda then=then: gui.shown(then, alpha=0.99), f"{then} after {tapped}")
            # Go is tapped once: it leaves for the battle after its own animation.
            self.tap(gui, OVER + "PartyPanel/Party/Button")
            gui.wait_log("Scene loaded: Introduction")
            gui.wait_log("Scene loaded: Puzzle")
            # The demon lord's opening lines hold the board back; touches on the corridor
            # page them on.
            budget = gui.budget("the board", 120)
            while not self.shown(gui, BLOCK):
                budget.check()
                w, h = gui._report()["window"]
                gui.plain_click_at(w // 2, h // 3)
                gui.frames_or(30, lambda: self.shown(gui, BLOCK), budget)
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


    def keep(self, gui, name, ready=lambda rows, objects: True, timeout=60):
        """The client's own frame of the screen, kept for people under --out: its rows and
        the objects as that frame drew them. Frames are taken until one is ready(rows,
        objects) or the timeout is out (a talk's page that turns by itself may be between
        pages in one, a banner may pass over the board)."""
        shot = self.dir / f"{name}.png"
        budget = gui.budget(f"a frame of {name} that reads", timeout)
        while True:
            self.assertTrue(gui.screenshot(shot, keep_report=True), f"the frame of {name}")
            objects = gui.frame_report(shot)["objects"]
            rows = read_png(shot)[2]
            if ready(rows, objects) or budget.over():
                break
        if OUT_DIR:
            (pathlib.Path(OUT_DIR) / f"gui_tutorial_road_{name}.png").write_bytes(shot.read_bytes())
        return rows, objects

    def test_the_tutorial_taken_from_the_terms_to_the_home_talk(self):
        """A new device with the tutorial taken: the name typed shows in its window, No to the
        skip question leads to the title screen, and its touch to the home, where the demon
        lord's talk opens with nothing drawn over it."""
        with self.session("Title") as gui:
            self.to_name_entry(gui, ("ま", "お"))
            name = OVER + "NameEntryPanel/NameWindow/Label"
            gui.wait(lambda: gui.text_of(name) == "まお", "the name in its window")
            self.settled(gui, name)
            rows, objects = self.keep(gui, "name")
            self.assertEqual(objects[name].get("text"), "まお")
            self.assertInk(rows, objects[name]["rect"], "the name typed")
            self.tap(gui, OVER + "NameEntryPanel/DecideBtn")
            self.tap_until(gui, OVER + "NameEntryPanel/AdviceWindow/Button1", OVER + "TutorialSkipDialog/NoBtn",
                           "the skip question")
            self.tap_until(gui, OVER + "TutorialSkipDialog/NoBtn", lambda: not self.shown(gui, OVER + "TutorialSkipDialog/NoBtn"),
                           "the skip question answered")
            touch = OVER + "TitleSprite/TouchScreen"
            gui.wait(lambda: self.shown(gui, touch), "the title screen")
            self.settled(gui, OVER + "TitleSprite/Button1")
            rows, objects = self.keep(gui, "title")
            self.assertInk(rows, objects[touch]["rect"], "the title's TOUCH SCREEN")
            self.tap_until(gui, OVER + "TitleSprite/Button1", "Scene loaded: MainMenu", "the home")
            talk = OVER + "AdviceWindow/Label"
            self.wait_written(gui, talk, "the home's talk")
            self.settled(gui, talk)
            # The talk pages on by itself: the frame checked is one with a page written.
            rows, objects = self.keep(gui, "home_talk", lambda rows, objects: (objects.get(talk) or {}).get("text"))
            self.assertInk(rows, objects[talk]["rect"], "the home's talk")
        paths = self.server.paths()
        self.assertEqual(paths[:4], ["check_version", "ngword_check", "regist", "login"])
        self.assertIn("home_data", paths)
        self.assertNotIn("tutorial_skip", paths)

    def test_the_tutorial_taken_from_a_new_home_to_the_first_dig(self):
        """A new account's home talk points to the lit Dungeon button; the world map lights
        land 1, the lists light their first dungeon and stage, the party its Go (its heroes
        drawn as figures); the first battle's board shows every block, and the first
        lesson's guided block is dug."""
        guide = "/TutorialGuide/Frame/"
        with self.session("MainMenu") as gui:
            talk = OVER + "AdviceWindow/Label"
            gui.wait(lambda: "ダンジョンボタン" in (gui.text_of(talk) or ""), "the talk's pointer to the Dungeon button")
            self.tap_until(gui, OVER + "MenuInfomation/Btn/Button/Dungeon", "Scene loaded: WorldMapNew",
                           "the world map")
            island = "UI Root/Camera/WorldPanel/WorldMap/Item000"
            # The demon lord's advice ends on a touch, and then the island is lit.
            self.tap_until(gui, OVER + "AdviceWindow/Window", island + guide + "Top", "the lit island")
            self.settled(gui, island + guide + "Top")
            rows, objects = self.keep(gui, "world_map")
            self.assertGuide(rows, objects, island + guide, "the lit island")
            self.assertInk(rows, objects[island + "/Info/Name"]["rect"], "the island's name")
            steps = [(island, OVER + "DungeonPanel/Scroll/Grid/item00", "dungeon_list"),
                     (OVER + "DungeonPanel/Scroll/Grid/item00", OVER + "StagePanel/Scroll/Grid/item00", "stage_list"),
                     (OVER + "StagePanel/Scroll/Grid/item00", OVER + "PartyPanel/Party/Button", "party")]
            for tapped, lit, name in steps:
                self.tap_until(gui, tapped, lit + guide + "Top", f"the {name} lit")
                self.settled(gui, lit + guide + "Top")
                rows, objects = self.keep(gui, name)
                self.assertGuide(rows, objects, lit + guide, f"the {name}'s guide")
            self.assertFiguresRead(rows, objects)
            self.tap_until(gui, OVER + "PartyPanel/Party/Button", "Scene loaded: Introduction", "the introduction")
            # The introduction's lines page on by touches until the battle's scene loads.
            self.tap_until(gui, "UI Root/Camera/Introduction/AdviceWindow/Window", "Scene loaded: Puzzle", "the battle")
            # The lesson opens on the laid board with its pictures' panel, closed by its
            # button; then the demon lord's line names the block to dig, framed on the board
            # while the line is shown.
            tips = "UI Root/Camera/TutorialPanel/CloseBtn"
            advice = "UI Root/Camera/Panel/AdviceWindow/"
            gui.wait(lambda: self.shown(gui, tips), "the lesson's pictures")
            self.settled(gui, tips)
            rows, objects = self.keep(gui, "lesson_pictures")
            self.assertInk(rows, objects[tips]["rect"], "the pictures' close button")
            self.tap_until(gui, tips, GUIDED_DIG, "the lesson's guide")
            self.wait_written(gui, advice + "Label", "the lesson's first line")
            self.assertIn("光っているブロック", gui.text_of(advice + "Label") or "")
            target = f"{BLOCK_PANEL}/3/0/TouchGuide(Clone)/Frame"
            gui.wait(lambda: self.shown(gui, target), "the guide on the block")
            self.settled(gui, target)
            objects = self.board_reads(gui)
            self.assertTrue(self.shown(gui, advice + "Window"), "the line that names the block")
            self.assertNotCovered(objects[target]["rect"], objects[advice + "Window"]["rect"])
            # Dug, the block leaves its column, and the blocks above it fall by one.
            def column():
                return [(gui.object(f"{BLOCK_PANEL}/3/{y}/Sprite") or {}).get("sprite") for y in range(5)]
            before = column()
            self.assertGreater(len(set(before)), 1, before)
            self.tap_until(gui, target, lambda: column()[:4] == before[1:], "the guided block dug")
            # The dig it asked for closes the line, before the lesson's next one.
            log = gui.log()
            closed = log.find(ADVICE_CLOSED)
            self.assertGreater(closed, log.find(GUIDED_DIG), "the line closed by the dig")
            following = log.find("魔王様のアドバイス(textId：71")
            self.assertTrue(following < 0 or following > closed, "the next line before the dig's closed")
        paths = self.server.paths()
        self.assertEqual(paths[-4:], ["dungeon_land_list", "dungeon_list", "party_list", "stage_start"][-4:])

    def assertGuide(self, rows, objects, frame, what):
        """The guide's frame stands drawn where the report puts it: its four bars share one
        colour that the screen behind it does not have everywhere."""
        colours = []
        for side in ("Top", "Bottom", "Left", "Right"):
            x, y = (int(round(c)) for c in objects[frame + side]["center"])
            colours.append(rows[y][x])
        self.assertEqual(len(set(colours)), 1, f"{what}: the frame's bars {colours}")
        r, g, b = colours[0]
        self.assertTrue(r > 200 and g > 150 and b < 120, f"{what}: the frame's colour {colours[0]}")

    def assertFiguresRead(self, rows, objects):
        """The party's pictures show a figure, the heroes not met yet as a black silhouette:
        neither a picture wholly dark (a silhouette of a filled square) nor one missing."""
        icons = [k for k, v in objects.items() if k.startswith(OVER + "PartyPanel/") and k.endswith("/Icon")
                 and k[:-len("Icon")] + "Attr" in objects and v.get("rect")]
        self.assertTrue(icons, "the party's pictures")
        for k in icons:
            x, y, w, h = (int(round(v)) for v in objects[k]["rect"])
            pixels = [rows[j][i] for j in range(y, y + h, 2) for i in range(x, x + w, 2)]
            dark = sum(1 for p in pixels if sum(p) < 40)
            self.assertLess(dark, len(pixels) * 9 // 10, f"{k}: a dark box at {objects[k]['rect']}")

    def assertNotCovered(self, rect, over):
        x, y, w, h = rect
        ox, oy, ow, oh = over
        self.assertTrue(x >= ox + ow or ox >= x + w or y >= oy + oh or oy >= y + h,
                        f"the guide {rect} under the advice {over}")

    def board_reads(self, gui):
        """The board's frame once every cell shows, at its centre, one of the blocks' own
        colours or a monster's portrait (dimmed, on the row still to come), none covered by
        anything else but the lesson's guide, lit over its block, and the line that names it
        over the board's top: the battle's opening banner passes over the board first, so
        frames are taken until the board reads or a minute is out. Answers the frame's
        objects."""
        portraits = {colour(as_int(r.get("textureId"), -1))[:3]
                     for r in read_rows(ROOT / "content", "monster.csv")}
        allowed = set(COLOURS.values()) | portraits
        allowed |= {tuple(c * DIM // 255 for c in rgb) for rgb in allowed}

        def near(p):
            return any(max(abs(a - b) for a, b in zip(p, q)) <= 3 for q in allowed)

        def under_advice(objects, k):
            window = objects.get("UI Root/Camera/Panel/AdviceWindow/Window") or {}
            if not window.get("rect") or not window.get("visible", True):
                return False
            x, y = objects[k]["center"]
            wx, wy, ww, wh = window["rect"]
            return wx <= x < wx + ww and wy <= y < wy + wh

        def cells(objects):
            return [k for k, v in objects.items() if k.startswith(BLOCK_PANEL + "/")
                    and k.count("/") == BLOCK_PANEL.count("/") + 2 and v.get("center") and v.get("visible", True)
                    and not objects.get(k + "/TouchGuide(Clone)/Frame")]

        def seen_cells(objects):
            return [k for k in cells(objects) if not under_advice(objects, k)]

        def unread(rows, objects):
            found = []
            for k in seen_cells(objects):
                x, y = (int(round(c)) for c in objects[k]["center"])
                seen = {rows[j][i] for j in range(y - 12, y + 13, 4) for i in range(x - 12, x + 13, 4)}
                if not any(near(p) for p in seen):
                    found.append((k, sorted(seen)[:4]))
            return found

        rows, objects = self.keep(gui, "board", lambda rows, objects: not unread(rows, objects))
        self.assertGreaterEqual(len(cells(objects)), 7 * 6 - 1, cells(objects))
        self.assertEqual(unread(rows, objects), [], "cells that show neither their block's colour nor a portrait")
        # The line covers the row still to come at most.
        self.assertGreaterEqual(len(seen_cells(objects)), 7 * 5 - 1, seen_cells(objects))
        return objects

    def wait_written(self, gui, label, what):
        """Until a talk's page is written out: its text is there and stays for a second's frames."""
        seen = {}

        def written():
            report = gui._report() or {}
            text = ((report.get("objects") or {}).get(label) or {}).get("text")
            if not text or text != seen.get("text"):
                seen.update(text=text, frame=report.get("frame", 0))
                return False
            return report.get("frame", 0) - seen["frame"] >= 30

        gui.wait(written, what)

    def assertInk(self, rows, rect, what):
        """Letters drawn inside rect: some of its pixels stand far from its most common colour
        (the plate behind them), as a label's strokes do and a covered or empty one does not."""
        x, y, w, h = (int(round(v)) for v in rect)
        pixels = [rows[j][i] for j in range(max(y, 0), min(y + h, len(rows)))
                  for i in range(max(x, 0), min(x + w, len(rows[0])))]
        self.assertTrue(pixels, f"{what}: {rect} outside the frame")
        plate = max(set(pixels), key=pixels.count)
        strokes = [p for p in pixels if sum(abs(a - b) for a, b in zip(p, plate)) > 200]
        self.assertGreater(len(strokes), len(pixels) // 50, f"{what}: no letters in {rect} on {plate}")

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
            # The entry page as a player reads it: each entry's caption on its own plate.
            gui.wait_still(take + "PasswordPanel/CodeBtn", frames=20)
            self.assert_screen_reads(gui, "title-takeover-entry")
            self.type_into(gui, take + "PasswordPanel/CodeBtn", code)
            self.type_into(gui, take + "PasswordPanel/PasswordBtn", password)
            self.tap_until(gui, take + "PasswordPanel/YesBtn", take + "CompletePanel/Button", "the takeover's end")
            # The title screen stands behind the takeover's pages, so the end page's button is
            # touched until the version check and the login have run again.
            logins = len([r for r in self.server.requests() if r["path"] == "login"])
            logged_in = lambda: len([r for r in self.server.requests() if r["path"] == "login"]) > logins  # noqa: E731
            self.tap_until(gui, take + "CompletePanel/Button", logged_in, "the login after the takeover", 90)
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
