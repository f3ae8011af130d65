#!/usr/bin/env python3
"""GUI test: a request fault in a real window under Xvfb. The local server drops the first
login; the error dialog, kept under the persistent services with no camera of its own, is
drawn over the start scene, and a click on its Retry logs in again and reaches the home."""
import pathlib
import sys
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools" / "guitest"))
from guirun import GuiSession, LocalServer, main  # noqa: E402

CLIENT = None
BUNDLES = None
OUT_DIR = None
DIALOG = "GlobalInstance/ApiView/Dialog/Body"


class RequestErrorGui(unittest.TestCase):
    def setUp(self):
        self.server = LocalServer(BUNDLES, faults=["login:drop:1"])
        self.assertIn("api", self.server.info, "the local server did not start")

    def tearDown(self):
        self.server.close()

    def test_retry_in_the_error_dialog_reaches_the_home(self):
        # The development start: it logs in and loads the home data, so the home follows Retry.
        extra = [*self.server.args(), "--scene", "MainMenu"]
        with GuiSession(CLIENT, extra_args=extra, timeout=90) as gui:
            gui.wait_log("Scene loaded: StandaloneSceneStartup")
            retry = {}

            def retry_shown():
                for side in ("ButtonLeft", "ButtonRight"):
                    if gui.text_of(f"{DIALOG}/{side}/Label") == "リトライ":
                        retry["path"] = f"{DIALOG}/{side}"
                        return True
                return False

            gui.wait(retry_shown, "the error dialog's Retry button")
            gui.wait_still(retry["path"])
            if OUT_DIR:
                gui.screenshot(pathlib.Path(OUT_DIR) / "gui_request_error.png")
            gui.click(retry["path"])
            gui.wait_log("home screen reached")


if __name__ == "__main__":
    main(globals())
