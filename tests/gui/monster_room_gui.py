#!/usr/bin/env python3
"""GUI tests, by plain clicks only: the monster room in a real window under Xvfb, against the
local server: a new player past the tutorial skip reaches the home, and the footer's room
button opens the room's menu list of eight entries; the client's last frame, written as it
quits, shows the entries' brown faces where the report puts them. That case walks the new
player's road from the title; the others start at the home of an account the server made past
the tutorial (guirun's DeviceCase.at_home), as the road leaves it. With the server's sample
account the Box entry shows the sample box past its lesson, and the Monster filter greys the
monster cells, which the last frame shows, and a hero's picture then leads the box within
its cell, on a screen that reads; a tap on a cell opens its status sheet, whose
lock the server keeps. The first entry opens the party editor past its lesson, its first card
in the first block level's green. The hero book shows the sample's captured heroes in colour
and the others dark. A monster page's Evolve button shows its evolution line, the owned monster
in colour and the unowned one black. Compose feeds the sample's base a bait, and the panel's
level label shows the server's new level. Skill inheritance shows the chosen base's plus on
its panel. The sample monster at its limit evolves from the Evolve entry through its panel,
confirmation and presentation; the last frame shows its cell again. A dropped box answer's
dialog takes a click on Retry while the room still holds touch for its download."""
import base64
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
BOX = OVER + "MaouRoomPanel/PhaseMain/BoxPanel/"
CELLS = BOX + "ItemListPanel/Grid/"
LESSON = OVER + "TutorialPanel/"
# The room's log line as a screen's lesson begins.
LESSON_BEGUN = "*** SetPhase() = MaouRoomPhaseTutorial\n"
PAGES = OVER + "MaouRoomPanel/PhaseMain/EditPanel/Edit/Party/Scroll/Grid/"
BOOK = OVER + "MaouRoomPanel/PhaseMain/BookPanel/MaouRoomBookPanel/"
BOOK_CELLS = BOOK + "ItemListPanel/Grid/"
SHEET = OVER + "MaouRoomPanel/PhaseMain/StatusPanel/"
RECIPES = OVER + "MaouRoomPanel/PhaseMain/NewRecipePanel/MaouRoomRecipePanel/ItemListPanel/Grid/"
EXPLAIN = OVER + "MaouRoomPanel/PhaseMain/BookExplainPanel/MaouRoomBookExplainPanel/"
DIAGRAM = OVER + "MaouRoomPanel/PhaseMain/BookEvolvePanel/MaouRoomBookEvolvePanel/Main/EvolveDiagramPanel/"


class MonsterRoomGui(HomeRoad, DeviceCase):
    def new_player(self, shot):
        """A new player's client on the title that writes its last frame to shot as it quits."""
        extra = [*self.server.args(), "--scene", "Title", "--seed", "1", "--screenshot", str(shot)]
        return GuiSession(CLIENT, extra_args=extra, timeout=120)

    def at_the_home(self, shot):
        """A client at the home of an account past the tutorial (the state the road's tutorial
        skip leaves), its news closed, that writes its last frame to shot as it quits."""
        return self.at_home("--screenshot", str(shot))

    def to_room_menu(self, gui):
        self.tap_until(gui, OVER + "MenuInfomation/Btn/Button/MaouRoom", MENU + "07",
                       "the room's menu list")

    def test_the_footer_opens_the_menu_list(self):
        shot = self.dir / "last.png"
        with self.new_player(shot) as gui:
            # The one case that walks the road itself: the others start at the home.
            self.to_title(gui, ("ま", "お"))
            self.to_home(gui)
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

    def test_a_lost_box_answer_is_retried_from_its_dialog(self):
        """The room keeps touch out while its box downloads; the dropped answer's dialog still
        takes a plain click on Retry, which sends the box again and opens the menu list."""
        dialog = "GlobalInstance/ApiView/Dialog/Body"
        with self.at_the_home(self.dir / "last.png") as gui:
            self.server.control("POST", "faults", {"path": "box_data", "kind": "drop"})
            retry = {}

            def retry_shown():
                for side in ("ButtonLeft", "ButtonRight"):
                    if self.shown(gui, f"{dialog}/{side}") and \
                            gui.text_of(f"{dialog}/{side}/Label") == "リトライ":
                        retry["path"] = f"{dialog}/{side}"
                        return True
                return False

            self.tap_until(gui, OVER + "MenuInfomation/Btn/Button/MaouRoom", retry_shown,
                           "the error dialog over the room's loading")
            gui.wait(lambda: (gui._report() or {}).get("modal") == dialog,
                     "the dialog taking the touches")
            self.assertIn("monster room loading", gui._report().get("inputHolds", []))
            # The Retry takes its tap under the modal whatever the room holds.
            gui.plain_click(retry["path"])
            # The list stands under the dialog while the box loads: the box sent again and the
            # list on screen with the dialog gone.
            gui.wait(lambda: self.server.paths().count("box_data") == 2 and self.shown(gui, MENU + "07")
                     and not (gui._report() or {}).get("modal"), "the room's menu list after Retry")
        self.assertEqual(self.server.paths().count("box_data"), 2)

    def open_entry(self, gui, entry, what):
        """Taps the menu entry until its screen's lesson begins: every screen has one on its
        first visit, which may show some frames after the screen's own objects."""
        before = gui.log().count(LESSON_BEGUN)
        self.tap_until(gui, MENU + entry, lambda: gui.log().count(LESSON_BEGUN) > before, what)

    def close_lesson(self, gui):
        """A screen's lesson: its pages, then its close button, each tapped once it takes a
        tap, until the room's log says the lesson handed over to the screen's own phase (a
        lesson closing as it is looked at is simply gone)."""
        def over():
            log = gui.log()
            at = log.rfind(LESSON_BEGUN)
            return at >= 0 and "*** SetPhase() = " in log[at + len(LESSON_BEGUN):]

        pages = [LESSON + "NextBtn", LESSON + "CloseBtn"]
        budget = gui.budget("the lesson closed", 120)
        while not over():
            budget.check()
            tapped = gui.click_first_shown(pages, plain=True)
            if tapped:
                gui.open_frames_or(30, lambda: over() or not gui.shown(tapped, 0.05), budget=budget)

    def test_the_hero_book_shows_captured_heroes_in_colour_and_the_others_dark(self):
        self.server.control("POST", "settings", {"sample_account": True})
        shot = self.dir / "last.png"
        with self.at_the_home(shot) as gui:
            self.to_room_menu(gui)
            self.open_entry(gui, "06", "the hero book's lesson")
            self.close_lesson(gui)
            gui.wait_still(BOOK_CELLS + "000", frames=30)
            heroes = sorted(self.server.control("GET", "account")["state"]["heroes"])
            self.assertTrue(heroes, "the sample's captured heroes")
            # The hero book lists the heroes in table order from id 1: entry i is hero i + 1.
            owned = heroes[0] - 1
            unowned = next(i for i in range(64) if i + 1 not in heroes)
            total = gui.text_of(BOOK + "Value").split("/")[1]
            self.assertEqual(gui.text_of(BOOK + "Value"), f"{len(heroes):0{len(total)}d}/{total}")
            bright = gui.center_of(BOOK_CELLS + f"{owned:03d}")
            dark = gui.center_of(BOOK_CELLS + f"{unowned:03d}")
            gui._frames_pass(30)  # the last frame shows the screen at rest
        self.assertIn("collection_hero_data", self.server.paths())
        if OUT_DIR:
            (pathlib.Path(OUT_DIR) / "gui_monster_room_hero_book.png").write_bytes(shot.read_bytes())
        width, height, rows = read_png(shot)
        # The picture: a black silhouette on a darkened background when never owned.
        r, g, b = rows[dark[1]][dark[0]]
        r2, g2, b2 = rows[bright[1]][bright[0]]
        self.assertLess(r + g + b, 200, f"an unowned entry is dark: {(r, g, b)}")
        self.assertGreater(r2 + g2 + b2, r + g + b + 120, f"an owned entry is bright: {(r2, g2, b2)}")

    def to_box(self, gui):
        """The sample account's box past its lesson."""
        self.to_room_menu(gui)
        self.open_entry(gui, "04", "the box's lesson")
        self.close_lesson(gui)
        gui.wait_still(CELLS + "000", frames=30)

    def test_the_recipe_book_shows_a_recipe_not_succeeded_with_its_heroes_black(self):
        self.server.control("POST", "settings", {"sample_account": True})
        shot = self.dir / "last.png"
        with self.at_the_home(shot) as gui:
            self.to_room_menu(gui)
            recipes = self.server.control("GET", "account")["state"]["recipes"]
            open_id = next(int(k) for k, done in recipes.items() if not done)
            done_id = next(int(k) for k, done in recipes.items() if done)
            card, other = RECIPES + f"{open_id:03d}/", RECIPES + f"{done_id:03d}/"
            self.tap_until(gui, MENU + "07", lambda: self.shown(gui, card + "Title"), "the recipe book")
            gui.wait_still(card + "Title", frames=30)
            self.assertEqual(gui.text_of(card + "Title"), "???のレシピ")
            self.assertEqual(gui.text_of(card + "RecipeId"), f"No.{open_id:03d}")
            black = gui.center_of(card + "Heroes/Hero1/Image")
            monster = gui.center_of(other + "Monster")
            gui._frames_pass(30)  # the last frame shows the screen at rest
        self.assertIn("collection_newrecipe_data", self.server.paths())
        if OUT_DIR:
            (pathlib.Path(OUT_DIR) / "gui_monster_room_recipe_book.png").write_bytes(shot.read_bytes())
        width, height, rows = read_png(shot)
        r, g, b = rows[black[1]][black[0]]
        self.assertLess(r + g + b, 30, f"a hero not captured is black: {(r, g, b)}")
        r2, g2, b2 = rows[monster[1]][monster[0]]
        self.assertGreater(r2 + g2 + b2, 150, f"a succeeded recipe's monster in colour: {(r2, g2, b2)}")

    def test_the_box_entry_shows_the_sample_box_and_its_monster_filter(self):
        self.server.control("POST", "settings", {"sample_account": True})
        shot = self.dir / "last.png"
        with self.at_the_home(shot) as gui:
            self.to_box(gui)
            entries = self.server.control("GET", "account")["state"]["box"]
            box = [e["boxseq"] for e in entries]
            self.assertGreater(len(box), 5, "the sample entries after the party")
            self.assertEqual(gui.text_of(BOX + "VolumeValue"), f"{len(box)}/100")
            others = sum(1 for e in entries if e["boxkind"] != "2")
            self.tap(gui, BOX + "FilterButtons/Monster")
            # Sorted by date with monsters first, they were the first cells; with their filter
            # off, the baits and heroes come first and the monsters follow, dimmed (the first
            # of them stands on screen; the box may run on below it).
            gui._frames_pass(45)
            first_monster = f"{others:03d}"
            shown, grey = gui.center_of(CELLS + "000"), gui.center_of(CELLS + first_monster)
            # The heroes lead the box now: a hero's picture lies within its cell, and the
            # screen reads as a player sees it.
            objects = (gui._report() or {}).get("objects", {})
            heroes = sorted(p[:-len("/Rarity")] for p, o in objects.items()
                            if p.startswith(CELLS) and p.endswith("/Rarity") and o.get("text")
                            and o.get("visible", True) and "draw" in o)
            self.assertTrue(heroes, "a hero's cell on the screen")
            cell, image = objects[heroes[0]]["draw"], objects[heroes[0] + "/Image"]["draw"]
            self.assertTrue(image[0] >= cell[0] - 1 and image[1] >= cell[1] - 1 and
                            image[0] + image[2] <= cell[0] + cell[2] + 1 and
                            image[1] + image[3] <= cell[1] + cell[3] + 1,
                            f"{heroes[0]}: its picture {image} within its cell {cell}")
            problems = self.screen_problems_now(gui, "box-heroes")
            if OUT_DIR:
                (pathlib.Path(OUT_DIR) / "gui_monster_room_box_heroes.png").write_bytes(
                    (self.dir / "screen_box-heroes.png").read_bytes())
            self.assertEqual(problems, [], "\n" + "\n".join(problems))
        if OUT_DIR:
            (pathlib.Path(OUT_DIR) / "gui_monster_room_box.png").write_bytes(shot.read_bytes())
        self.assertNotIn("box_confirm", self.server.paths())
        width, height, rows = read_png(shot)
        r, g, b = rows[grey[1]][grey[0]]
        # Filtered out, a monster keeps its picture, dimmed.
        self.assertTrue(max(r, g, b) < 110, f"a dimmed monster cell: {(r, g, b)}")
        r2, g2, b2 = rows[shown[1]][shown[0]]
        self.assertGreater(r2 + g2 + b2, r + g + b + 60, f"a shown cell brighter: {(r2, g2, b2)}")

    def test_the_first_entry_opens_the_party_editor(self):
        shot = self.dir / "last.png"
        slot = PAGES + "Party0/Slots/Slot0/Status/BG"
        with self.at_the_home(shot) as gui:
            self.to_room_menu(gui)
            self.open_entry(gui, "00", "the editor's lesson")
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

    def test_a_tapped_cell_opens_its_sheet_whose_lock_the_server_keeps(self):
        self.server.control("POST", "settings", {"sample_account": True})
        def locked():
            return [e["favoriteflg"] for e in self.server.control("GET", "account")["state"]["box"]
                    ].count("1")
        with self.at_the_home(self.dir / "last.png") as gui:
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

    def test_a_party_renamed_on_the_kana_keyboard_keeps_its_name(self):
        entry = OVER + "MaouRoomPanel/PhaseMain/EditPartyNamePanel/"
        keys = entry + "Keyboard/StringList/"
        slot = PAGES + "Party0/Slots/Slot0/Status/BG"
        with self.at_the_home(self.dir / "last.png") as gui:
            self.to_room_menu(gui)
            self.open_entry(gui, "00", "the editor's lesson")
            self.close_lesson(gui)
            gui.wait_still(slot, frames=30)
            self.tap_until(gui, PAGES + "Party0/Name", lambda: gui.shown(entry + "DecideBtn", alpha=1.0),
                           "the name entry")
            self.tap_until(gui, entry + "NameWindow", lambda: self.shown(gui, keys + "End/Button"),
                           "the keyboard")
            # The keys start from the page's name: erased first, a key at a time.
            budget = gui.budget("the old name erased", 120)
            while gui.text_of(entry + "NameWindow/Label"):
                budget.check()
                before = gui.text_of(entry + "NameWindow/Label")
                self.tap(gui, keys + "Back/Button")
                gui.wait(lambda: gui.text_of(entry + "NameWindow/Label") != before, "a key erased")
            for key in ("ま", "お", "く", "゛", "ん"):
                self.tap(gui, keys + f"Key_{key}/Button")
            self.tap(gui, keys + "End/Button")
            gui.wait(lambda: not self.shown(gui, keys + "End/Button"), "the keyboard put away")
            self.assertEqual(gui.text_of(entry + "NameWindow/Label"), "まおぐん")
            # The home keeps its advice window (and so its buttons' objects) on the list, so
            # the question is known by its text.
            asked = lambda: (gui.text_of(OVER + "AdviceWindow/Label") or "").startswith("このパーティ名")  # noqa: E731
            self.tap_until(gui, entry + "DecideBtn", asked, "the question")
            self.tap_until(gui, OVER + "AdviceWindow/Button1",
                           lambda: gui.text_of(PAGES + "Party0/Name/Text") == "まおぐん", "the page renamed")
        self.assertEqual(self.server.paths().count("party_name_set"), 1)
        party = self.server.control("GET", "account")["state"]["parties"][0]
        self.assertEqual(base64.b64decode(party["partyname"]).decode(), "まおぐん")

    def test_two_entries_converted_leave_the_servers_box(self):
        self.server.control("POST", "settings", {"sample_account": True})
        window = BOX + "ConvertDataPanel/"
        panel = OVER + "MaouRoomPanel/PhaseMain/ConvertCheckPanel/"
        with self.at_the_home(self.dir / "last.png") as gui:
            self.to_box(gui)
            before = len(self.server.control("GET", "account")["state"]["box"])
            self.tap_until(gui, BOX + "Buttons/ConvertButton", lambda: self.shown(gui, window + "DecisionButton"),
                           "the conversion")
            # Its totals clear of the box's filter buttons.
            self.assert_screen_reads(gui, "conversion")
            # Cells in view in turn: a party member or a favourite takes no tap.
            for cell in sorted(gui.visible_children(CELLS[:-1])):
                if gui.text_of(window + "Text/Num/Value") == "2/10":
                    break
                counted = gui.text_of(window + "Text/Num/Value")
                self.tap(gui, cell)
                self.open_frames_or(gui, 20, lambda: gui.text_of(window + "Text/Num/Value") != counted)
            self.assertEqual(gui.text_of(window + "Text/Num/Value"), "2/10")
            self.tap_until(gui, window + "DecisionButton", lambda: gui.shown(panel + "Check/ButtonYes", alpha=1.0),
                           "the confirmation")
            self.tap_until(gui, panel + "Check/ButtonYes", lambda: self.shown(gui, panel + "Result/Button"),
                           "the result")
            if self.shown(gui, panel + "LevelUpDialog/Button"):
                self.tap_until(gui, panel + "LevelUpDialog/Button",
                               lambda: not gui.shown(panel + "LevelUpDialog/Button", alpha=0.5), "the rank-up closed")
            self.tap_until(gui, panel + "Result/Button", lambda: not self.shown(gui, panel + "Result/Button"),
                           "back to the box")
            self.assertEqual(gui.text_of(BOX + "VolumeValue"), f"{before - 2}/100")
        self.assertEqual(self.server.paths().count("box_item_exchange"), 1)
        self.assertEqual(len(self.server.control("GET", "account")["state"]["box"]), before - 2)

    def test_a_composition_grows_the_base_shown_on_the_panel(self):
        """Compose: the sample's level-3 base, a bait in the first slot, Start (with the rare
        bait's confirmation when it is one), the presentation read through by taps; the last
        frame shows the panel's level label with the server's new level."""
        self.server.control("POST", "settings", {"sample_account": True})
        compose = OVER + "MaouRoomPanel/PhaseMain/ComposePanel/"
        level = compose + "Top/MonsterData/LevelLabel"
        shot = self.dir / "last.png"
        with self.at_the_home(shot) as gui:
            self.to_room_menu(gui)
            self.open_entry(gui, "01", "the base choice's lesson")
            self.close_lesson(gui)
            gui.wait(lambda: "SetPhase() = MaouRoomPhaseComposeMonster\n" in gui.log(), "the base choice")
            gui.wait_still(CELLS + "000", frames=30)
            base = next(CELLS + f"{i:03d}" for i in range(40)
                        if gui.text_of(CELLS + f"{i:03d}/Level") == "Lv.3")
            self.tap_until(gui, base, lambda: gui.shown(level, alpha=1.0), "the panel")
            self.assertEqual(gui.text_of(level), "Lv.3")
            self.assert_screen_reads(gui, "composition")
            self.tap_until(gui, compose + "Top/ItemGrid/0",
                           lambda: "SetPhase() = MaouRoomPhaseComposeItem\n" in gui.log(), "the bait box")
            gui.wait_still(CELLS + "000", frames=30)
            # The figures of the composition stand clear of the bait grid.
            self.assert_screen_reads(gui, "composition-bait")
            # The first cell that takes the tap is a composition bait: the box closes on it.
            picked = "SetPhase() = MaouRoomPhaseCompose\n"
            before = gui.log().count(picked)
            for i in range(40):
                cell = CELLS + f"{i:03d}"
                if gui.log().count(picked) > before or not self.shown(gui, cell):
                    break
                self.tap(gui, cell)
                gui.open_frames_or(24, lambda: gui.log().count(picked) > before)
            gui.wait(lambda: gui.log().count(picked) > before, "a bait placed")
            gui.wait(lambda: gui.shown(compose + "Button/Button", alpha=1.0), "the panel again")
            held = {e["boxseq"]: e["exp"]
                    for e in self.server.control("GET", "account")["state"]["box"]}
            self.tap(gui, compose + "Button/Button")
            check = OVER + "MaouRoomPanel/PhaseMain/ComposeCheckPanel/DecideBtn"
            sent = lambda: "synthesis_reinforce_exec" in self.server.paths()  # noqa: E731
            # A rare bait asks first: its confirmation is tapped while it shows.
            budget = gui.budget("the composition sent", 60)
            while not sent():
                budget.check()
                if gui.click_first_shown([check], alpha=1.0, plain=True):
                    gui.open_frames_or(15, sent, budget=budget)
            done = "SetPhase() = MaouRoomPhaseComposeDirectResult\n"
            budget = gui.budget("the presentation read through", 120)
            while done not in gui.log():
                budget.check()
                # The demon lord's lines go on at a touch of his window.
                if gui.click_first_shown([OVER + "AdviceWindow/Window"], plain=True):
                    gui.open_frames_or(20, lambda: done in gui.log(), budget=budget)
            gui.wait(lambda: gui.shown(level, alpha=1.0), "the panel after the result")
            gui._frames_pass(30)  # the last frame shows the screen at rest
            # The base is the one monster whose experience the composition changed.
            grown = next(e for e in self.server.control("GET", "account")["state"]["box"]
                         if e["boxkind"] == "2" and held.get(e["boxseq"]) != e["exp"])
            self.assertEqual(gui.text_of(level), "Lv." + grown["lv"])
            x, y = gui.center_of(level)
        if OUT_DIR:
            (pathlib.Path(OUT_DIR) / "gui_monster_room_compose.png").write_bytes(shot.read_bytes())
        width, height, rows = read_png(shot)
        # The label's white letters on the base's blue frame.
        span = [rows[y][xx] for xx in range(max(0, x - 40), min(width, x + 40))]
        self.assertTrue(any(min(p) > 200 for p in span), f"white letters at the level: {span[:4]}")
        self.assertTrue(any(p[2] > p[0] + 30 for p in span), "the frame's blue beside them")

    def test_the_evolve_button_shows_the_line_with_owned_monsters_in_colour(self):
        """The page of monster 2 (line 1 -> 2 -> 3, with 1 forking to 4 off this line): its
        Evolve button shows the diagram, owned 2 in colour and unowned 3 black."""
        self.server.control("POST", "settings", {"sample_account": True})
        shot = self.dir / "last.png"
        with self.at_the_home(shot) as gui:
            self.to_room_menu(gui)
            self.server.control("POST", "account", {"state": {"book_monsters": ["1", "2"]}})
            # The book lists monsters by their number, which the sample gives as their ids.
            entry = BOOK_CELLS + "002"
            self.open_entry(gui, "05", "the monster book's lesson")
            self.close_lesson(gui)
            self.tap_until(gui, entry, lambda: gui.shown(EXPLAIN + "Close", alpha=1.0), "the page")
            self.tap_until(gui, EXPLAIN + "Bottom/Monster/Button/Evolve",
                           lambda: gui.shown(DIAGRAM + "1", alpha=1.0), "the diagram")
            gui.wait_still(DIAGRAM + "1", frames=30)
            # Lane 0 from the top: 1, 2, 3; the fork's filler in lane 1 after them.
            owned = gui.center_of(DIAGRAM + "1/Monster")
            unowned = gui.center_of(DIAGRAM + "2/Monster")
            root = gui.center_of(DIAGRAM + "0")
            self.assertGreater(owned[1], root[1], "the evolved form below its root")
            self.assertGreater(owned[0], root[0], "lane 0 right of the fork")
            gui._frames_pass(30)  # the last frame shows the screen at rest
        self.assertIn("collection_monster_data", self.server.paths())
        if OUT_DIR:
            (pathlib.Path(OUT_DIR) / "gui_monster_room_evolution_diagram.png").write_bytes(shot.read_bytes())
        width, height, rows = read_png(shot)
        r, g, b = rows[unowned[1]][unowned[0]]
        r2, g2, b2 = rows[owned[1]][owned[0]]
        self.assertLess(r + g + b, 30, f"an unowned monster is black: {(r, g, b)}")
        self.assertGreater(r2 + g2 + b2, 60, f"an owned monster in colour: {(r2, g2, b2)}")

    def test_skill_inheritance_shows_the_chosen_base_on_its_panel(self):
        """The fourth entry past its lesson: the first monster cell tapped becomes the base,
        and the panel's plus label shows its plus in white on the plate."""
        self.server.control("POST", "settings", {"sample_account": True})
        shot = self.dir / "last.png"
        panel = OVER + "MaouRoomPanel/PhaseMain/SkillComposePanel/SkillCompose/"
        plus = panel + "Center/Befor/ParamGrid/Plus"
        with self.at_the_home(shot) as gui:
            self.to_room_menu(gui)
            self.open_entry(gui, "03", "the base choice's lesson")
            self.close_lesson(gui)
            gui.wait_still(CELLS + "000", frames=30)
            self.tap_until(gui, CELLS + "000", lambda: gui.shown(panel + "Center/Befor", alpha=1.0),
                           "the skill inheritance panel")
            gui.wait_still(plus, frames=30)
            self.assertEqual(gui.text_of(plus), "(+0)")
            self.assert_screen_reads(gui, "skill-inheritance")
            x, y = gui.center_of(plus)
        self.assertIn("synthesis_inheritance_data", self.server.paths())
        if OUT_DIR:
            (pathlib.Path(OUT_DIR) / "gui_monster_room_skill_inherit.png").write_bytes(
                shot.read_bytes())
        width, height, rows = read_png(shot)
        # The label's glyphs: bright pixels where it stands on the dark plate.
        around = [rows[j][i] for j in range(y - 8, y + 9) for i in range(x - 24, x + 25)
                  if 0 <= j < height and 0 <= i < width]
        brightest = max(sum(p) for p in around)
        darkest = min(sum(p) for p in around)
        self.assertGreater(brightest, 600, "the plus label's white glyphs")
        self.assertLess(darkest, 250, "on the dark plate")


    def test_the_sample_monster_evolves_and_the_last_frame_shows_its_new_form(self):
        self.server.control("POST", "settings", {"sample_account": True})
        evolve = OVER + "MaouRoomPanel/PhaseMain/EvolvePanel/Evolves/Grid/0/Evolve/Button"
        decide = OVER + "MaouRoomPanel/PhaseMain/EvolveCheckPanel/Bottom/Button"
        shot = self.dir / "last.png"
        with self.at_the_home(shot) as gui:
            # The party and the sample's monster at its limit with its route's pieces, last.
            box = self.server.control("GET", "account")["state"]["box"]
            self.server.control("POST", "account",
                                {"box": [e for e in box if e["partyflg"] == "1"] + box[-3:]})
            self.tap_until(gui, OVER + "MenuInfomation/Btn/Button/MaouRoom", MENU + "07",
                           "the room's menu list")
            self.open_entry(gui, "02", "the evolve box's lesson")
            self.close_lesson(gui)
            box = self.server.control("GET", "account")["state"]["box"]
            base = box[-3]
            self.assertEqual(base["lv"], base["lvlimit"])
            # The sample monster is the one whose every piece is owned: its cell blinks.
            cell = next(CELLS + f"{i:03d}" for i in range(len(box))
                        if self.shown(gui, CELLS + f"{i:03d}/Evolvable"))
            gui.wait_still(cell, frames=30)
            old_picture = (gui.object(cell + "/Image") or {}).get("texture")
            self.tap_until(gui, cell, lambda: self.shown(gui, evolve), "the evolve panel")
            gui.wait_still(evolve, frames=30)
            self.tap_until(gui, evolve, lambda: gui.shown(decide, alpha=1.0), "the confirmation")
            self.tap_until(gui, decide, lambda: "SetPhase() = MaouRoomPhaseEvolveDirect\n" in gui.log(),
                           "the presentation")
            # The demon lord's lines end on a touch; then the evolve box again.
            back = lambda: gui.log().count("SetPhase() = MaouRoomPhaseEvolveBox\n") >= 2  # noqa: E731
            budget = gui.budget("back in the evolve box", 180)
            while not back():
                budget.check()
                if gui.click_first_shown([OVER + "AdviceWindow/Window"], plain=True):
                    gui.open_frames_or(30, back, budget=budget)
            gui.wait_still(cell, frames=30)
            def new_picture():
                image = gui.object(cell + "/Image") or {}
                return image.get("visible", True) and image.get("draw") and \
                    image.get("texture") not in (None, old_picture)
            gui.wait(new_picture, "the new form's picture in its cell")
            gui._frames_pass(30)  # the last frame shows the screen at rest
            picture = gui.object(cell + "/Image")
            limit = self.shown(gui, cell + "/Limit")
        after = next(e for e in self.server.control("GET", "account")["state"]["box"]
                     if e["boxseq"] == base["boxseq"])
        self.assertNotEqual(after["id"], base["id"])
        self.assertEqual(after["lv"], "1")
        self.assertEqual(self.server.paths().count("synthesis_evolution_exec"), 1)
        if OUT_DIR:
            (pathlib.Path(OUT_DIR) / "gui_monster_room_evolve.png").write_bytes(shot.read_bytes())
        width, height, rows = read_png(shot)
        # The new form's cell is drawn in colour, not behind the last stage's grey: read over
        # its whole picture, since one point may fall on the drawing's dark lines (the
        # placeholder art is coloured over a little less than half of it).
        self.assertFalse(limit)
        x, y, w, h = (int(round(v)) for v in picture["draw"])
        pixels = [rows[j][i] for j in range(max(y, 0), min(y + h, height), 2)
                  for i in range(max(x, 0), min(x + w, width), 2)]
        coloured = [p for p in pixels if sum(p) > 120 and max(p) - min(p) > 40]
        self.assertGreater(len(coloured), len(pixels) // 4,
                           f"the new form's picture at {picture['draw']}: {pixels[len(pixels) // 2]}")

if __name__ == "__main__":
    main(globals())
