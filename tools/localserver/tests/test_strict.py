"""What the server refuses, as a real one would: ids that name no device, transfer codes
that could be told apart or guessed, captures the stage never drew, names that are no text,
and inputs that used to end in a dropped connection or an HTTP 500."""
import json
import sys
import threading
import unittest
import urllib.parse

from gameserver import proclog
from tests.client import GameClient, b64
from tests.test_mainroad import START, result_for
from tests.test_session import ServerTest

FORM = {"Content-Type": "application/x-www-form-urlencoded"}


class Strict(ServerTest):
    def envelope(self, path, fields):
        status, body = self.server.raw("POST", "/api/" + path,
                                       urllib.parse.urlencode(fields).encode("ascii"), FORM)
        self.assertEqual(status, 200, path)
        return json.loads(body)

    def test_an_empty_or_malformed_uid_is_refused_on_every_kind(self):
        for path in ("regist", "login", "home_data", "transfer_code_verify", "stage_start"):
            for uid in ("", " ", "a/b", "x" * 65, "名前", "1;DROP"):
                with self.subTest(path=path, uid=uid):
                    env = self.envelope(path, [("uid", uid), ("cipher", "1"), ("comp", "0")])
                    self.assertEqual(env["code"], "9999")
        self.assertEqual(self.envelope("transfer_code_verify", [("cipher", "1")])["code"], "9999")
        # A device with no account yet checks the version with an empty id.
        self.assertEqual(self.envelope("check_version", [("uid", ""), ("cipher", "1")])["code"],
                         "0000")
        # So does a first start's name check, before it registers.
        self.assertNotEqual(
            self.envelope("ngword_check", [("uid", ""), ("cipher", "1")])["code"], "9999")

    def test_transfer_codes_answer_alike_and_lock_after_five_wrong_passwords(self):
        old = self.logged_in()
        issued = self.server.control("codes/issue", {"uid": old.guid, "password": "right"})
        code = str(issued["transfercode"])
        new = GameClient(self.server)

        def verify(password, transfercode=code):
            return new.post("transfer_code_verify",
                            {"passward": password, "transfercode": transfercode})[0]["code"]

        unknown = verify("right", str(int(code) % 90000000 + 10000001))
        self.assertEqual(unknown, "3001")
        for _ in range(5):
            self.assertEqual(verify("wrong"), unknown, "a wrong password tells nothing more")
        self.assertEqual(verify("right"), unknown, "five wrong passwords lock the code")

    def test_only_heroes_drawn_for_the_stage_are_caught_once_within_the_box(self):
        self.server.control("settings", {"capture": "all"})
        c = self.logged_in()
        start = c.post("stage_start", START)[1]
        drawn = [int(h["heroid"]) for h in start["herolist"]]
        claims = [{"heroid": h} for h in [999, -7] + drawn + drawn] + [{"heroid": 1}] * 20000
        res = result_for(start["stageseq"], claims)
        before = int(c.post("box_data")[1]["num"])
        _, answer = c.post("stage_result_reflect", res)
        caught = [h["heroId"] for h in answer["herolist"] if h["captureFlag"] == 1]
        self.assertEqual(sorted(caught), sorted(drawn))
        self.assertEqual(int(answer["boxlist"]["num"]), before + len(drawn))

        self.server.control("account", {"uid": c.guid, "state": {"maxbox": "0"}})
        start = c.post("stage_start", START)
        if start[0]["code"] == "0000":
            _, answer = c.post("stage_result_reflect", result_for(start[1]["stageseq"],
                                                                   start[1]["herolist"]))
            self.assertFalse(any(h["captureFlag"] for h in answer["herolist"]))

    def test_names_must_be_bounded_text(self):
        c = self.logged_in()
        for name in (["a"], {"n": 1}, 5, "x" * 129):
            with self.subTest(name=name):
                self.assertEqual(c.post("user_name_change", {"sName": name})[0]["code"], "9999")
        self.assertEqual(c.post("user_name_change", {"sName": b64("勇者")})[0]["code"], "0000")
        fresh = GameClient(self.server)
        env, _ = fresh.post("regist", {"platformtype": "9", "sName": ["not", "text"]})
        self.assertEqual(env["code"], "9999")

    def test_one_monster_stands_in_one_slot_of_a_party(self):
        c = self.logged_in()
        members = [m["boxseq"] for m in c.post("party_list")[1]["partylist"][0]["monsterlist"]]
        for order in ("2", "5"):
            with self.subTest(order=order):
                env, _ = c.post("party_member_change",
                                {"partyno": "1", "orderno": order, "boxseq": members[0]})
                self.assertEqual(env["code"], "9999")
        after = [m["boxseq"] for m in c.post("party_list")[1]["partylist"][0]["monsterlist"]]
        self.assertEqual(after, members)
        # Its own slot again, and the same monster in another party, stay allowed.
        for partyno in ("1", "2"):
            env, _ = c.post("party_member_change",
                            {"partyno": partyno, "orderno": "1", "boxseq": members[0]})
            self.assertEqual(env["code"], "0000")

    def test_a_transfer_password_must_be_text(self):
        c = self.logged_in()
        for password in (["a", "b"], {"p": "secret1"}, 12345678, 1.5, True):
            with self.subTest(password=password):
                env, data = c.post("transfer_code_issue", {"uid": "1", "passward": password})
                self.assertEqual(env["code"], "9999")
                self.assertIsNone(data)
        self.assertEqual(c.post("transfer_code_confirm")[1]["issueflg"], "0")
        env, data = c.post("transfer_code_issue", {"uid": "1", "passward": "secret1"})
        self.assertEqual(env["code"], "0000")
        self.assertIsInstance(data["transfercode"], int)

    def test_unexpected_inputs_answer_9999_or_404(self):
        c = self.logged_in()
        deep = "[" * 100000 + "]" * 100000
        for path, payload, code in (("home_data", deep, "9999"), ("party_name_set", [1], "9999"),
                                    ("stage_result_reflect", {"stageseq": ["x"]}, "2003"),
                                    ("stage_start", {"partyno": {"a": 1}}, "2002")):
            with self.subTest(path=path, payload=str(payload)[:30]):
                self.assertEqual(c.post(path, payload)[0]["code"], code)
        for asset in ("/asset/a%00b", "/asset/" + "/".join(["x"] * 5000), "/asset/%2e%2e/etc"):
            with self.subTest(asset=asset[:30]):
                status, _ = self.server.raw("GET", asset)
                self.assertEqual(status, 404)
        # The server is still there and sound.
        self.assertEqual(c.post("home_data", {"zublogin": "0"})[0]["code"], "0000")


class WholeLogLines(ServerTest):
    def test_each_write_of_the_process_log_is_one_whole_line(self):
        chunks = []

        class Recorder:
            def write(self, text):
                chunks.append(text)

            def flush(self):
                pass

        saved, sys.stderr = sys.stderr, Recorder()
        try:
            threads = [threading.Thread(target=lambda n=n: [proclog.line(f"t{n} a\nb {i}")
                                                            for i in range(50)])
                       for n in range(8)]
            for t in threads:
                t.start()
            for t in threads:
                t.join()
        finally:
            sys.stderr = saved
        self.assertEqual(len(chunks), 400)
        self.assertTrue(all(c.count("\n") == 1 and c.endswith("\n") for c in chunks))

    def test_concurrent_requests_log_one_line_each(self):
        def burst(n):
            c = GameClient(self.server)
            for _ in range(10):
                c.post("ngword_check", {"word": b64("まお")})
                self.server.raw("POST", "/api/no_such_kind", b"", FORM)

        threads = [threading.Thread(target=burst, args=(n,)) for n in range(8)]
        for t in threads:
            t.start()
        for t in threads:
            t.join()
        lines = self.server.stderr_path.read_text().splitlines()
        self.assertGreaterEqual(sum("ngword_check -> 0000" in l for l in lines), 80)
        for l in lines:
            self.assertRegex(l, r"^localserver: [^ ]+(:| ->) ")
            self.assertEqual(l.count("localserver:"), 1, l)


if __name__ == "__main__":
    unittest.main()
