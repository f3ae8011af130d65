#!/usr/bin/env python3
"""GUI test, by plain clicks only: from the home of an account past the tutorial, every screen
the home's footer and side buttons open, each checked as a player would look at it once it has
come to rest (guirun's screen_problems on the frame's own report: no two buttons or labels
over each other unless the layout nests them, every button captioned, no label out of its
window or holder, on its own colour or too small to read). Each screen is left the way a
player leaves it (the header's back, the back key) and the home is checked again between
screens only by its side button taking a tap. The screens go in two runs (the footer's, the
side buttons'); all problems of a run's screens are reported together, so one run shows its
whole list."""
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools" / "guitest"))
from guirun import ANSWER_FRAMES, DeviceCase, main, touch_open_to, uncovered  # noqa: E402

OUT_DIR = None
OVER = "OverUIRoot/Camera/"
FOOTER = OVER + "MenuInfomation/Btn/Button/"
SIDE = OVER + "Button/"
BACK = OVER + "MenuInfomation/Info/Back"
HOME_LOADED = "Scene loaded: MainMenu"
HOME_REACHED = "MainMenu: home screen reached"
# A screen is looked at once its objects have stood still this many frames, or after the
# second bound below whatever still moves (a flash that pulses for ever).
SETTLE_FRAMES = 20
SETTLE_AT_MOST = 150

# Known and left for later, each a pattern of screen_problems' lines:
KNOWN = ()

# The screens: (name, the button of the home that opens it), in two runs of about equal length
# so that neither holds a window for minutes.
FOOTER_SCREENS = (
    ("dungeon", FOOTER + "Dungeon"),
    ("monster-room", FOOTER + "MaouRoom"),
    ("dig", FOOTER + "Dig"),
    ("lottery", FOOTER + "Gacha"),
    ("shop", FOOTER + "Shop"),
)
SIDE_SCREENS = (
    ("news", SIDE + "News"),
    ("present", SIDE + "Present"),
    ("decoration", SIDE + "Deco"),
    ("bingo", SIDE + "Bingo"),
    ("missions", SIDE + "Mission"),
    ("menu", SIDE + "Menu"),
)


class ScreenCheckGui(DeviceCase):
    def home_idle(self, gui):
        """The home with nothing over it: its menu button takes a tap and shows whole."""
        report = gui._report()
        return (gui.shown(SIDE + "Menu", 0.9) and touch_open_to(report, SIDE + "Menu")
                and uncovered(report, SIDE + "Menu/Window"))

    def settle(self, gui):
        """Until every object on screen has stood still for SETTLE_FRAMES frames, at most
        SETTLE_AT_MOST frames."""
        last = {"pose": None, "since": gui.frame()}

        def still():
            report = gui._report() or {}
            pose = {p: (tuple(o["center"]), round(o.get("alpha", 1.0), 2))
                    for p, o in report.get("objects", {}).items() if "center" in o}
            frame = report.get("frame", 0)
            if pose != last["pose"]:
                last.update(pose=pose, since=frame)
            return frame - (last["since"] or frame) >= SETTLE_FRAMES and gui.touch_open()

        gui.frames_or(SETTLE_AT_MOST, still)

    def look(self, gui, name):
        """The problems of the screen now, as lines naming it, once it has settled."""
        self.settle(gui)
        problems = self.screen_problems_now(gui, name, KNOWN)
        if OUT_DIR:
            shot = self.dir / f"screen_{name}.png"
            (pathlib.Path(OUT_DIR) / f"gui_screen_{name}.png").write_bytes(shot.read_bytes())
        return problems

    def open_screen(self, gui, button):
        gui.click_until(button, lambda: not self.home_idle(gui), f"{button}'s screen", plain=True)

    def leave(self, gui):
        """Back to the home as a player goes: the header's back where the screen has one that
        takes a tap, else the back key; a scene of its own is left once the home is loaded."""
        budget = gui.budget("back at the home", 90)
        while not self.home_idle(gui):
            budget.check()
            report = gui._report() or {}
            if gui.shown(BACK, 0.9) and uncovered(report, BACK + "/Window") and report.get("scene") != "MainMenu":
                homes = gui.log().count(HOME_LOADED)
                gui.plain_click(BACK)
                gui.open_frames_or(ANSWER_FRAMES, lambda: gui.log().count(HOME_LOADED) > homes, budget=budget)
            else:
                gui.key("Escape")
                gui.open_frames_or(ANSWER_FRAMES, lambda: self.home_idle(gui), budget=budget)

    def check_screens(self, screens):
        problems = []
        with self.at_home() as gui:
            gui.wait(lambda: self.home_idle(gui), "the home at rest")
            problems += self.look(gui, "home")
            for name, button in screens:
                self.open_screen(gui, button)
                problems += self.look(gui, name)
                self.leave(gui)
        self.assertEqual(problems, [], "\n" + "\n".join(problems))

    def test_every_footer_screen_of_the_home_reads(self):
        self.check_screens(FOOTER_SCREENS)

    def test_every_side_screen_of_the_home_reads(self):
        self.check_screens(SIDE_SCREENS)

    def test_the_lottery_rates_page_reads(self):
        """A lottery's rates page between the header and the footer: its title and its close
        button in view, its table scrolling between them."""
        rates = OVER + "GachaPanel/MainPanel/ScrollView/Grid/00/RateButton"
        close = OVER + "GachaPanel/DetailPanel/Normal/CloseButton"
        with self.at_home() as gui:
            gui.click_until(FOOTER + "Gacha", lambda: gui.shown(rates, 0.99), "the lotteries", plain=True)
            gui.wait_still(rates, frames=20)
            gui.click_until(rates, lambda: gui.shown(close, 0.99), "the rates page", plain=True)
            self.assert_screen_reads(gui, "lottery-rates")


if __name__ == "__main__":
    main(globals())
