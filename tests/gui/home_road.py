"""The steps of a new player's road that the window tests share, by plain clicks: from a
fresh data folder through the title's caution, terms, name entry and tutorial skip to the
title screen, and on to the home with its news closed."""
import time

OVER = "OverUIRoot/Camera/"


class HomeRoad:
    """Mixed into a DeviceCase."""

    # Plain clicks only: a press and its release may fall inside one frame, as a person's
    # quick click does, and still count.
    def tap(self, gui, path):
        gui.wait_still(path)
        gui.plain_click(path)

    @staticmethod
    def shown(gui, path):
        o = gui.object(path)
        return bool(o and o.get("center") and o.get("visible", True))

    def tap_until(self, gui, path, then, what):
        """Taps path until the next screen shows (an object's path, or a line of the client's
        log): a button whose question is still being written out, or one under a panel
        still fading away, takes no touch yet."""
        if callable(then):
            done = then
        elif then.startswith("Scene loaded"):
            done = lambda: then in gui.log()  # noqa: E731
        else:
            done = lambda: self.shown(gui, then)  # noqa: E731
        gui.wait_still(path)
        deadline = time.time() + 60
        while not done():
            self.assertLess(time.time(), deadline, what)
            if self.shown(gui, path):
                gui.plain_click(path)
            gui.wait(lambda: True, what)
            time.sleep(1.0)

    def to_title(self, gui, name):
        """A new device's road to the title screen: the caution passes by itself, the terms
        wait for their decide button, the name typed on the kana keyboard, Yes to the
        tutorial skip."""
        # The terms may stand before the downloads behind them end, and touch stays out till
        # then: tap again until the name entry answers.
        self.tap_until(gui, OVER + "TermsOfService/DecideBtn",
                       lambda: gui.text_of(OVER + "NameEntryPanel/NameWindow/Label") == "名前を入力してください",
                       "the name prompt")
        self.tap(gui, OVER + "NameEntryPanel/NameWindow")
        for key in name:
            self.tap(gui, OVER + f"KeyboardPanel/StringList/Key_{key}/Button")
        self.tap(gui, OVER + "KeyboardPanel/StringList/End/Button")
        gui.wait(lambda: not (gui.object(OVER + "KeyboardPanel/StringList/End/Button") or {}).get("center"),
                 "the keyboard put away")
        self.tap(gui, OVER + "NameEntryPanel/DecideBtn")
        self.tap_until(gui, OVER + "NameEntryPanel/AdviceWindow/Button1", OVER + "TutorialSkipDialog/YesBtn",
                   "the skip question")
        self.tap(gui, OVER + "TutorialSkipDialog/YesBtn")

    def to_home(self, gui):
        """From the title screen to the home, its news (which opens first) closed by its button."""
        self.tap_until(gui, OVER + "TitleSprite/Button1", OVER + "NewsPanel/MenuWebView/TitleBar/Close", "the home")
        self.tap_until(gui, OVER + "NewsPanel/MenuWebView/TitleBar/Close", OVER + "Button/Menu", "the news closed")
