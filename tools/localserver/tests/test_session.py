"""Session kinds, the request log and the control endpoint, over plain HTTP."""
import json
import time
import unittest
import urllib.parse

from gameserver import clock as clk
from tests.client import GameClient, ServerProcess, b64

LOGIN_USER_INFO = ["name", "lv", "exp", "exp_prev", "exp_next", "power", "axe", "axe_plus",
                   "maxaxe", "axerecoverydate", "maxaxerecoverydate", "axerecoverynum",
                   "axerecoverytime", "silver", "gold", "freegold", "paygold", "axelv",
                   "boxfull", "digcnt", "salelimitcnt", "noticecnt", "presentcnt",
                   "maintutorial", "subtutorial"]


class ServerTest(unittest.TestCase):
    server = None

    @classmethod
    def setUpClass(cls):
        cls.server = ServerProcess()

    @classmethod
    def tearDownClass(cls):
        cls.server.stop()

    def setUp(self):
        self.server.control("faults/clear", {})
        self.server.control("answers/clear", {})
        self.server.control("settings", {"asset_version": "1", "compress": "auto",
                                         "capture": "random", "treasure": "random",
                                         "check_asset_query": False, "stage_heroes": None,
                                         "sample_account": False, "new_accounts": None})
        self.server.control("clock", {"offset_seconds": 0})

    def logged_in(self):
        c = GameClient(self.server)
        c.register_and_login()
        return c


class Session(ServerTest):
    def test_check_version_names_the_servers_own_addresses(self):
        c = GameClient(self.server)
        env, data = c.post("check_version")
        self.assertEqual(env["code"], "0000")
        self.assertEqual(data["serverUrl"], self.server.fields["api"])
        self.assertEqual(data["assetServerUrl"], self.server.fields["asset"])
        self.assertEqual(env["assetVersion"], "1")

    def test_register_login_and_home_data(self):
        c = GameClient(self.server)
        reg, login = c.register_and_login()
        self.assertTrue(reg["uid"].isdigit())
        self.assertEqual(login["uid"], reg["uid"])
        self.assertEqual(login["tutorialMainProgress"], 0)
        ticks = int(login["time"])
        self.assertEqual(ticks >> 62, 1, "the server time carries the UTC kind")
        now = clk.EPOCH_TICKS + int(time.time() * clk.TICKS_PER_SECOND)
        self.assertLess(abs((ticks & (clk.KIND_UTC - 1)) - now), 3600 * clk.TICKS_PER_SECOND)

        env, home = c.post("home_data", {"zublogin": "0"})
        self.assertEqual(env["code"], "0000")
        info = home["playerinfo"]
        self.assertEqual(list(info), LOGIN_USER_INFO)
        self.assertTrue(all(isinstance(v, str) for v in info.values()), info)
        self.assertEqual(info["name"], "44OG44K544OI")  # Base64 of the registered name
        party = home["monsterlist"]["monsterlist"]
        self.assertEqual([m["orderno"] for m in party], ["1", "2", "3", "4", "5"])
        self.assertTrue(all(isinstance(v, str) for m in party for v in m.values()))
        self.assertEqual(home["openEventInfos"], [])

    def test_resent_registration_finds_the_same_account(self):
        c = GameClient(self.server)
        first, _ = c.register_and_login()
        again, _ = c.register_and_login()
        self.assertEqual(first["uid"], again["uid"])

    def test_login_of_an_unknown_guid_is_refused(self):
        env, data = GameClient(self.server).post("login", {"appversion": 1000004})
        self.assertEqual((env["code"], data), ("1001", None))

    def test_session_expires_by_control_clock_and_wrong_sid(self):
        c = self.logged_in()
        self.assertEqual(c.post("home_data", {"zublogin": "0"})[0]["code"], "0000")
        for expire in (lambda: self.server.control("sessions/expire", {"uid": c.guid}),
                       lambda: self.server.control("clock", {"advance_seconds": 25 * 3600}),
                       lambda: setattr(c, "sid", "not-a-session")):
            with self.subTest(expire=expire):
                c.register_and_login()
                expire()
                env, data = c.post("home_data", {"zublogin": "0"})
                self.assertEqual((env["code"], data), ("0013", None))
                c.register_and_login()
                self.assertEqual(c.post("home_data", {"zublogin": "0"})[0]["code"], "0000")

    def test_a_session_belongs_to_its_own_guid(self):
        a, b = self.logged_in(), self.logged_in()
        b.sid = a.sid
        self.assertEqual(b.post("home_data", {"zublogin": "0"})[0]["code"], "0013")

    def test_tutorial_progress_comes_back_at_login(self):
        c = self.logged_in()
        for kind, progress in (("0", "7"), ("3", "")):
            self.assertEqual(c.post("tutorial_update", {"tutorialkind": kind,
                                                        "progress": progress})[1], None)
        _, login = c.register_and_login()
        self.assertEqual(login["tutorialMainProgress"], 7)
        info = c.post("home_data", {"zublogin": "0"})[1]["playerinfo"]
        self.assertEqual(info["subtutorial"][-4:], "1000")  # sub-tutorial 3, from the right
        c.post("tutorial_skip")
        self.assertEqual(c.register_and_login()[1]["tutorialMainProgress"], 19)


    def test_new_accounts_are_asked_for_a_review_on_the_servers_store_page(self):
        _, login = self.logged_in().register_and_login()
        self.assertEqual(login["showStoreReview"], 1)
        api = self.server.fields["api"]
        self.assertEqual(login["androidStoreUrl"], api + "page/store")
        self.assertEqual(login["iOSStoreUrl"], api + "page/store")
        status, body = self.server.raw("GET", urllib.parse.urlsplit(api).path + "page/store")
        self.assertEqual(status, 200)
        self.assertIn("<html", body.decode("utf-8"))


    def test_a_first_start_checks_its_name_before_it_has_an_account(self):
        # A fresh client: its GUID has no account and it holds no session id.
        env, _ = GameClient(self.server).post("ngword_check", {"word": "44G+44GK"})
        self.assertEqual(env["code"], "0000")


class Names(ServerTest):
    def test_the_word_check_and_the_name_change_refuse_by_one_list(self):
        c = self.logged_in()
        c.post("user_name_change", {"sName": b64("勇者")})
        cases = [("まおう", "0000"), ("おおばかもの", "4001"), ("ｱﾎ", "4001"), ("NGWORD", "4001"),
                 ("ngwor", "0000")]
        held = "勇者"
        for name, code in cases:
            with self.subTest(name=name):
                self.assertEqual(c.post("ngword_check", {"word": b64(name)})[0]["code"], code)
                self.assertEqual(c.post("user_name_change", {"sName": b64(name)})[0]["code"],
                                 code)
                held = name if code == "0000" else held  # a refused name leaves the held one
                self.assertEqual(c.post("user_info")[1]["name"], b64(held))
        for bad in ("%%%", b64("x")[:-1], "gA=="):  # not Base64, cut short, not UTF-8
            with self.subTest(bad=bad):
                self.assertEqual(c.post("ngword_check", {"word": bad})[0]["code"], "9999")


class Pages(ServerTest):
    def test_pages_under_the_api_base(self):
        base = urllib.parse.urlsplit(self.server.fields["api"]).path
        status, body = self.server.raw("GET", base + "page/terms")
        self.assertEqual(status, 200)
        self.assertIn("利用規約", body.decode("utf-8"))
        for name in ("nosuchpage", "..%2Fanswers%2Flogin", "../answers/login", "", "terms.html"):
            with self.subTest(name=name):
                self.assertEqual(self.server.raw("GET", base + "page/" + name)[0], 404)


class Transfer(ServerTest):
    def test_issue_confirm_expire_and_move_to_another_device(self):
        old = self.logged_in()
        uid = old.register_and_login()[0]["uid"]
        self.assertEqual(old.post("transfer_code_confirm", {"uid": uid})[1], {"issueflg": "0"})
        code = old.post("transfer_code_issue", {"uid": uid, "passward": "secret1"})[1]
        self.assertIsInstance(code["transfercode"], int)
        self.assertEqual(old.post("transfer_code_confirm", {"uid": uid})[1], {"issueflg": "1"})
        self.server.control("codes/expire", {"uid": old.guid})
        self.assertEqual(old.post("transfer_code_confirm", {"uid": uid})[1], {"issueflg": "2"})

        issued = self.server.control("codes/issue", {"uid": old.guid, "password": "secret2"})
        new = GameClient(self.server)  # a fresh device: no account, no session
        for password, code in (("wrong", "3001"), ("secret2", "0000"), ("secret2", "3001")):
            with self.subTest(password=password):
                env, data = new.post("transfer_code_verify", {
                    "uid": "", "passward": password, "transfercode": str(issued["transfercode"])})
                self.assertEqual((env["code"], data), (code, None))
        _, login = new.register_and_login()
        self.assertEqual(login["uid"], uid)
        self.assertEqual(old.post("login", {})[0]["code"], "1001")

    def test_a_device_with_its_own_account_takes_another_over(self):
        issuer = GameClient(self.server)
        taken = issuer.register_and_login()[1]["uid"]
        issued = issuer.post("transfer_code_issue", {"uid": taken, "passward": "secret1"})[1]
        code = issued["transfercode"]
        self.assertTrue(10000000 <= code <= 99999999, code)
        again = issuer.post("transfer_code_issue", {"uid": taken, "passward": "secret1"})[1]
        # The title screen shows after the device registered, so it has an account already.
        device = GameClient(self.server)
        own = device.register_and_login()[1]["uid"]
        verify = {"passward": "secret1", "transfercode": str(code)}
        self.assertEqual(device.post("transfer_code_verify", verify)[0]["code"], "3001",
                         "a new code replaces the older")
        verify["transfercode"] = str(again["transfercode"])
        self.assertEqual(device.post("transfer_code_verify", verify)[0]["code"], "0000")

        self.assertEqual(device.post("login", {})[1]["uid"], taken)
        self.assertEqual(issuer.post("login", {})[0]["code"], "1001")
        accounts = {a["user_id"]: a["uid"] for a in self.server.control("accounts")["accounts"]}
        self.assertEqual(accounts[int(taken)], device.guid)
        self.assertIsNone(accounts[int(own)], "the device's own account is kept, unreachable")


class RequestLog(ServerTest):
    def test_log_has_field_order_exact_json_and_headers(self):
        c = self.logged_in()
        since = self.server.control("requests")["requests"][-1]["seq"]
        text = '{"zublogin":"0","note":"\\u00E9"}'  # upper-case escape must survive as sent
        c.post("home_data", text)
        c.post("check_version")
        entries = self.server.control(f"requests?since={since}")["requests"]
        home, check = entries
        self.assertEqual(home["fields"], ["uid", "sid", "cipher", "comp", "version", "data"])
        self.assertEqual(home["json"], text)
        self.assertEqual(home["form"]["uid"], c.guid)
        self.assertIn("application/x-www-form-urlencoded",
                      dict((k.lower(), v) for k, v in home["headers"])["content-type"])
        self.assertEqual(check["fields"], ["uid", "cipher", "comp", "version"])
        self.assertIsNone(check["json"])
        lines = (self.server.data_dir / "requests.jsonl").read_text().splitlines()
        self.assertEqual(json.loads(lines[-2])["json"], text)

    def test_undecodable_payload_answers_9999(self):
        c = self.logged_in()
        env, data = c.post("home_data", '{"zublogin":"0"}', key=b"k" * 32)
        self.assertEqual((env["code"], data), ("9999", None))

    def test_unknown_path_is_404(self):
        c = self.logged_in()
        status, _ = self.server.raw("POST", "/api/no_such_kind", c.form(None),
                                    {"Content-Type": "application/x-www-form-urlencoded"})
        self.assertEqual(status, 404)


class Control(ServerTest):
    def test_status_box_and_parties_can_be_written(self):
        c = self.logged_in()
        acc = self.server.control(f"account?uid={c.guid}")
        box = acc["state"]["box"]
        parties = acc["state"]["parties"]
        parties[1]["members"] = [box[0]["boxseq"]] * 5
        self.server.control("account", {"uid": c.guid, "status": {"silver": "77", "lv": "9"},
                                        "parties": parties})
        info = c.post("home_data", {"zublogin": "0"})[1]["playerinfo"]
        self.assertEqual((info["silver"], info["lv"]), ("77", "9"))
        plist = c.post("party_list")[1]["partylist"]
        self.assertEqual({m["boxseq"] for m in plist[1]["monsterlist"]}, {box[0]["boxseq"]})

    def test_picks_recover_as_the_clock_moves(self):
        c = self.logged_in()
        self.server.control("account", {"uid": c.guid, "status": {
            "axe": "0", "maxaxe": "10", "axerecoverytime": "5", "axerecoverynum": "1"}})
        self.assertEqual(c.post("home_data", {"zublogin": "0"})[1]["playerinfo"]["axe"], "0")
        self.server.control("clock", {"advance_seconds": 11 * 60})
        info = c.post("home_data", {"zublogin": "0"})[1]["playerinfo"]
        self.assertEqual(info["axe"], "2")
        self.assertGreater(int(info["maxaxerecoverydate"]), int(info["axerecoverydate"]))

    def test_answer_override_replaces_a_path(self):
        c = self.logged_in()
        self.server.control("answers", {"path": "user_info", "data": {"lv": "42"}})
        self.assertEqual(c.post("user_info")[1], {"lv": "42"})

    def test_a_broken_hand_written_state_is_a_9999_not_a_dead_server(self):
        c = self.logged_in()
        self.server.control("account", {"uid": c.guid, "parties": []})
        self.assertEqual(c.post("home_data", {"zublogin": "0"})[0]["code"], "9999")
        self.assertEqual(c.post("box_data")[0]["code"], "0000")

    def test_new_accounts_start_with_the_fields_the_settings_hold(self):
        """A window test starts where it tests: an account registered after the setting logs
        in past the tutorial with the status and state given, its party flags kept; one
        registered after the setting is cleared starts as ever."""
        self.server.control("settings", {"new_accounts": {
            "status": {"maintutorial": "19", "silver": "77"}, "state": {"maxbox": "120"}}})
        c = GameClient(self.server)
        _, login = c.register_and_login()
        self.assertEqual(login["tutorialMainProgress"], 19)
        state = self.server.control(f"account?uid={c.guid}")["state"]
        self.assertEqual((state["status"]["silver"], state["maxbox"]), ("77", "120"))
        self.assertEqual(state["status"]["lv"], "1", "the other fields as a new account's")
        self.assertIn("1", [e["partyflg"] for e in state["box"]])
        self.assertEqual(self.server.control("settings")["new_accounts"]["status"]["silver"], "77")
        self.server.control("settings", {"new_accounts": None})
        _, login = GameClient(self.server).register_and_login()
        self.assertEqual(login["tutorialMainProgress"], 0)

    def test_bad_control_calls_are_rejected(self):
        for name, args in (("faults", {"kind": "nope"}), ("faults", {"kind": "code"}),
                           ("settings", {"compress": "sometimes"}), ("account", {"uid": "x"}),
                           ("settings", {"stage_heroes": [30, 30]}),
                           ("settings", {"stage_heroes": [30, "30", 30]}),
                           ("settings", {"stage_heroes": 30}),
                           ("settings", {"new_accounts": ["status"]}),
                           ("settings", {"new_accounts": {"status": "19"}})):
            with self.subTest(name=name, args=args), self.assertRaises(AssertionError):
                self.server.control(name, args)


if __name__ == "__main__":
    unittest.main()
