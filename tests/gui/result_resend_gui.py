#!/usr/bin/env python3
"""GUI tests: a battle's result report left unanswered when the client is killed in a real
window under Xvfb, against the local server. The battle of stage 1-1 is played to its loss on
time by touches on the corridor, stepped faster than real time; the report's answer is held back, or granted but unreadable
(killed at its error dialog). Started again on the same data folder, the client sends the kept
report after its login and before the home data, and the server settles it once. A kept report
the server refuses is dropped with a log line, and the start after that sends it no more."""
import json
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools" / "guitest"))
from guirun import DeviceCase, main  # noqa: E402

CORRIDOR = "UI Root/Camera/Panel/Infomation/DungeonName"
ADVICE = "UI Root/Camera/Panel/AdviceWindow/Window"
DIALOG = "GlobalInstance/ApiView/Dialog/Body"
# The preference store's log line as the report is kept beside its marker.
KEPT_AT = "_body value(string) = "
# The battle's own steps, taken faster than real time: the hero clock runs out sooner.
FAST = ("--speed", "8")


def in_order(log, fragments):
    """The first fragment missing from log in this order, or None."""
    at = 0
    for f in fragments:
        found = log.find(f, at)
        if found < 0:
            return f
        at = found + len(f)
    return None


class ResultResendGui(DeviceCase):
    def end_with_an_unanswered_report(self, fault):
        """Plays stage 1-1 in a window to its loss with the report's answer spoilt by fault
        and kills the client while the report waits for its answer (held back) or behind its
        error dialog (granted, unreadable). Returns the kept body."""
        self.server.control("POST", "faults", {"path": "stage_result_reflect", "kind": fault,
                                               "hold_seconds": 120})
        with self.session("Puzzle", *FAST) as gui:
            reported = lambda: "stage_result_reflect" in self.server.paths()  # noqa: E731
            budget = gui.budget("the window's result report", 400)
            # Touches page the demon lord's lines on: on his window until the battle starts
            # (it stays over the board then), on the corridor from then on, where they dig
            # nothing. The hero clock runs out by itself.
            while not reported():
                budget.check()
                if gui.click_first_shown([CORRIDOR, ADVICE]):
                    gui.frames_or(20, reported, budget)
            if fault == "wrong_key":
                gui.wait(lambda: "リトライ" in (gui.text_of(f"{DIALOG}/ButtonLeft/Label"),
                                                 gui.text_of(f"{DIALOG}/ButtonRight/Label")),
                         "the error dialog's Retry")
            log = gui.log()
            gui.kill()
        self.assertIn(KEPT_AT, log, "no report was kept")
        at = log.index(KEPT_AT) + len(KEPT_AT)
        return log[at:log.index("\n", at)]

    def account(self):
        return self.server.control("GET", "account")["state"]

    def check_sent_after_the_next_login(self, fault):
        kept = self.end_with_an_unanswered_report(fault)
        self.assertEqual(json.loads(kept)["rank"], "Z", kept)
        before = self.account()
        # Held back, nothing is settled yet; unreadable, it was settled before the kill.
        self.assertEqual("1_1_1" in before["clears"], fault == "wrong_key")

        self.server.control("POST", "requests/clear")
        with self.session("Puzzle") as gui:
            gui.wait(lambda: "stage_start" in self.server.paths(), "the next stage start")
        requests = self.server.requests()
        self.assertEqual([r["path"] for r in requests],
                         ["login", "stage_result_reflect", "home_data", "party_list", "stage_start"])
        self.assertEqual(requests[1]["json"], kept, "sent as it was kept")
        self.assertEqual(requests[1]["code"], "0000")
        # One grant: the loss's clear record once, no experience for a loss, and only the
        # newer battle open.
        account = self.account()
        self.assertEqual(account["clears"], {"1_1_1": {"hiscore": 0, "rank": "Z"}})
        self.assertEqual(account["status"]["exp"], before["status"]["exp"])
        self.assertEqual(list(account["battles"]), [str(int(json.loads(kept)["stageseq"]) + 1)])

    def test_a_report_held_back_at_the_kill_is_sent_after_the_next_login(self):
        self.check_sent_after_the_next_login("no_answer")

    def test_a_report_granted_but_unreadable_gets_its_first_answer_after_the_next_login(self):
        self.check_sent_after_the_next_login("wrong_key")

    def test_a_kept_report_the_server_refuses_is_dropped_and_not_sent_again(self):
        self.end_with_an_unanswered_report("no_answer")
        self.server.control("POST", "faults", {"path": "stage_result_reflect", "kind": "code", "code": "2003"})
        with self.session("MainMenu") as gui:
            gui.wait_log("home screen reached")
            log = gui.log()
        missing = in_order(log, ["SendApi() : login", "SendApi() : stage_result_reflect",
                                 "refused the stored result report (2003); dropped", "SendApi() : home_data"])
        self.assertIsNone(missing, f"{missing!r} not in order in\n{log[-3000:]}")

        self.server.control("POST", "requests/clear")
        with self.session("MainMenu") as gui:
            gui.wait_log("home screen reached")
        # The home asks for its own home data after the start's.
        self.assertEqual(self.server.paths(), ["login", "home_data", "home_data"])


if __name__ == "__main__":
    main()
