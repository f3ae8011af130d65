#!/usr/bin/env python3
"""GUI test: the home shop in a real window under Xvfb, against the local server. From the
home's footer into the shop, the box size bought with gold stones by taps, the success text
closed, the server's account holding the larger box and the stones it charged, and the
footer's Back leading to the mine."""
import pathlib
import sys
import tempfile
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools" / "guitest"))
from guirun import GuiSession, LocalServer, main  # noqa: E402

CLIENT = None
BUNDLES = None
OUT_DIR = None
FOOTER = "OverUIRoot/Camera/MenuInfomation"
SHOP = "OverUIRoot/Camera/ShopPanel"
BOX_BUTTON = SHOP + "/Main/Buttons/BoxSizeUp"
DIALOG = SHOP + "/Dialog"
HEADER_GOLD = FOOTER + "/Info/Infomation/Gold"


class HomeShopGui(unittest.TestCase):
    def setUp(self):
        self.server = LocalServer(BUNDLES)
        self.assertIn("api", self.server.info, "the local server did not start")

    def tearDown(self):
        self.server.close()

    def registered(self, status):
        """Client arguments on a fresh data folder whose first start registers an account the
        server makes with the status, past the main tutorial and the lessons."""
        data = tempfile.TemporaryDirectory(prefix="qel_gui_shop_")
        self.addCleanup(data.cleanup)
        self.server.control("POST", "settings", {"new_accounts": {
            "status": dict(status, maintutorial="19", subtutorial="1" * 15)}})
        return [*self.server.args(), "--scene", "MainMenu", "--data-dir", data.name]

    def test_box_size_bought_with_gold(self):
        # The sample box-size item costs 80 gold stones and adds 5 places.
        args = self.registered({"freegold": "500", "paygold": "0", "gold": "500"})
        with GuiSession(CLIENT, extra_args=args, timeout=120) as gui:
            gui.click_until(FOOTER + "/Btn/Button/Shop", lambda: gui.shown(BOX_BUTTON, alpha=0.9),
                            "the shop's main page")
            gui.click_until(BOX_BUTTON, lambda: gui.shown(DIALOG + "/Btn/Yes", alpha=0.9),
                            "the box-size dialog")
            self.assertEqual(gui.text_of(DIALOG + "/Select/Center/Result/AfterNum"), "105")
            if OUT_DIR:
                gui.screenshot(pathlib.Path(OUT_DIR) / "gui_home_shop_dialog.png")
            gui.click_until(DIALOG + "/Btn/Yes", lambda: gui.shown(DIALOG + "/Btn/OK", alpha=0.9),
                            "the success text")
            self.assertEqual(gui.text_of(DIALOG + "/Message/Label"), "ボックスが広がりました。")
            gui.click_until(DIALOG + "/Btn/OK", lambda: gui.shown(BOX_BUTTON, alpha=0.9),
                            "the main page again")
            state = self.server.control("GET", "account")["state"]
            self.assertEqual(state["maxbox"], "105")
            self.assertEqual(state["status"]["gold"], "420")
            self.assertEqual(gui.text_of(HEADER_GOLD), "420")
            gui.wait_still(BOX_BUTTON)
            gui.click_until(FOOTER + "/Info/Back", lambda: not gui.shown(BOX_BUTTON),
                            "back to the mine")
        buys = [e for e in self.server.control("GET", "requests")["requests"]
                if e["path"] == "shop_buy"]
        self.assertEqual(len(buys), 2, "the quote and the purchase")


if __name__ == "__main__":
    main(globals())
