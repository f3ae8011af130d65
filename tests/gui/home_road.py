"""The steps of a new player's road that the window tests share, by plain clicks: from a
fresh data folder through the title's caution, terms, name entry and tutorial skip to the
title screen, and on to the home with its news closed. Every tap waits until its object takes
one (guirun's wait_tappable: on screen, at rest, touch open to it), so a slow machine neither
loses one nor taps twice."""
OVER = "OverUIRoot/Camera/"


class HomeRoad:
    """Mixed into a DeviceCase."""

    # Plain clicks only: a press and its release may fall inside one frame, as a person's
    # quick click does, and still count.
    @staticmethod
    def tap(gui, path):
        gui.plain_click(path)

    @staticmethod
    def shown(gui, path):
        o = gui.object(path)
        return bool(o and o.get("center") and o.get("visible", True))

    def tap_until(self, gui, path, then, what, timeout=180):
        """Taps path until the next screen shows (an object's path, or a line of the client's
        log): a button whose question is still being written out, or one under a panel
        still fading away, takes no touch yet. Taps go only while path takes one, and after
        each the client is given a second and a half of its own frames with touch open to
        answer before the next, so a slow machine is not tapped twice for one screen."""
        if callable(then):
            done = then
        elif then.startswith("Scene loaded") or then.startswith("====="):
            done = lambda: then in gui.log()  # noqa: E731
        else:
            done = lambda: self.shown(gui, then)  # noqa: E731
        gui.click_until(path, done, what, timeout=timeout, plain=True)

    @staticmethod
    def open_frames_or(gui, count, done):
        """Until done() holds, or the client has drawn count frames with touch open since now."""
        gui.open_frames_or(count, done)

    def to_name_entry(self, gui, name):
        """A new device's road to its name typed: the caution passes by itself, the terms
        wait for their decide button, the name typed on the kana keyboard."""
        # The terms take no touch while they fade in (a selection made then is dropped), so
        # the tap waits for the fade; should one still miss, the next counts.
        self.settled(gui, OVER + "TermsOfService/DecideBtn")
        self.tap_until(gui, OVER + "TermsOfService/DecideBtn",
                       lambda: gui.text_of(OVER + "NameEntryPanel/NameWindow/Label") == "名前を入力してください",
                       "the name prompt")
        self.tap(gui, OVER + "NameEntryPanel/NameWindow")
        for key in name:
            self.tap(gui, OVER + f"KeyboardPanel/StringList/Key_{key}/Button")
        self.tap(gui, OVER + "KeyboardPanel/StringList/End/Button")
        gui.wait(lambda: not (gui.object(OVER + "KeyboardPanel/StringList/End/Button") or {}).get("center"),
                 "the keyboard put away")

    def to_title(self, gui, name):
        """A new device's road to the title screen: the caution passes by itself, the terms
        wait for their decide button, the name typed on the kana keyboard, Yes to the
        tutorial skip."""
        self.to_name_entry(gui, name)
        self.tap(gui, OVER + "NameEntryPanel/DecideBtn")
        self.tap_until(gui, OVER + "NameEntryPanel/AdviceWindow/Button1", OVER + "TutorialSkipDialog/YesBtn",
                       "the skip question")
        self.tap(gui, OVER + "TutorialSkipDialog/YesBtn")

    def to_home(self, gui):
        """From the title screen to the home, its news (which opens first) closed by its button."""
        self.tap_until(gui, OVER + "TitleSprite/Button1", OVER + "NewsPanel/MenuWebView/TitleBar/Close", "the home")
        self.tap_until(gui, OVER + "NewsPanel/MenuWebView/TitleBar/Close", OVER + "Button/Menu", "the news closed")

    @staticmethod
    def faded_in(gui):
        o = gui.object(OVER + "FadeObject/Window")
        return not (o and o.get("center") and o.get("alpha", 0) > 0.01)

    def settled(self, gui, path):
        """Until path is at rest and the screen's fade has cleared."""
        gui.wait_still(path)
        gui.wait(lambda: self.faded_in(gui), f"the fade over {path} cleared")
