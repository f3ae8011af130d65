"""Every injected fault, as the game client would meet it, and its shot count."""
import http.client
import json
import socket
import unittest

from gameserver import faults as flt
from gameserver import packing
from tests.client import GameClient, IV, KEY, ServerProcess
from tests.test_session import ServerTest

HOME = {"zublogin": "0"}


def unpack(env):
    return packing.unpack(env["data"], KEY, IV, env["cipher"], env["comp"])


class Faults(ServerTest):
    def arm(self, **fault):
        self.server.control("faults", dict({"path": "home_data"}, **fault))

    def home(self, c, **kw):
        return c.post("home_data", HOME, **kw)

    def test_envelope_faults_then_normal_answer(self):
        cases = [
            ({"kind": "no_data"}, lambda env: self.assertNotIn("data", env)),
            ({"kind": "wrong_key"}, lambda env: self.assertRaises(packing.PackError, unpack, env)),
            ({"kind": "corrupt_stream"}, lambda env: (self.assertEqual(env["comp"], 1),
                                                     self.assertRaises(packing.PackError,
                                                                       unpack, env))),
            ({"kind": "bad_length"}, lambda env: self.assertRaises(packing.PackError, unpack, env)),
            ({"kind": "bad_length", "length": -5},
             lambda env: self.assertRaises(packing.PackError, unpack, env)),
            ({"kind": "code", "code": "9000", "resultMessage": "メンテナンス中"},
             lambda env: self.assertEqual((env["code"], env["resultMessage"], "data" in env),
                                          ("9000", "メンテナンス中", False))),
            ({"kind": "code", "code": "0018", "androidStoreUrlVersionUp": "https://store/app"},
             lambda env: self.assertEqual((env["code"], env["androidStoreUrlVersionUp"]),
                                          ("0018", "https://store/app"))),
            ({"kind": "asset_version", "version": "18"},
             lambda env: self.assertEqual((env["code"], env["assetVersion"]), ("0000", "18"))),
        ]
        c = self.logged_in()
        for fault, check in cases:
            with self.subTest(fault=fault):
                self.arm(**fault)
                env = json.loads(self.server.raw(
                    "POST", "/api/home_data", c.form(HOME),
                    {"Content-Type": "application/x-www-form-urlencoded"})[1])
                check(env)
                env, data = self.home(c)
                self.assertEqual((env["code"], env["assetVersion"]), ("0000", "1"))
                self.assertIn("playerinfo", data)

    def test_transport_faults(self):
        c = self.logged_in()
        self.arm(kind="drop")
        with self.assertRaises((http.client.RemoteDisconnected, ConnectionError)):
            self.home(c)
        self.arm(kind="no_answer", hold_seconds=5)
        with self.assertRaises((socket.timeout, TimeoutError)):
            self.home(c, timeout=0.3)
        self.arm(kind="non_json", body="<html>503</html>")
        status, body = self.server.raw("POST", "/api/home_data", c.form(HOME))
        self.assertEqual((status, body), (200, b"<html>503</html>"))
        self.assertEqual(self.home(c)[0]["code"], "0000")

    def test_n_shots_and_any_path(self):
        c = self.logged_in()
        self.server.control("faults", {"path": "*", "kind": "no_data", "count": 2})
        self.assertNotIn("data", c.post("party_list")[0])
        self.assertNotIn("data", self.home(c)[0])
        self.assertIn("data", self.home(c)[0])
        self.assertEqual(self.server.control("faults")["faults"], [])

    def test_expired_session_fault_lasts_until_login_and_spares_the_next_fault(self):
        c = self.logged_in()
        self.arm(kind="expire_session")
        self.arm(kind="code", code="9000", resultMessage="after re-login")
        self.assertEqual(self.home(c)[0]["code"], "0013")
        self.assertEqual(self.home(c)[0]["code"], "0013")
        c.register_and_login()
        self.assertEqual(self.home(c)[0]["resultMessage"], "after re-login")

    def test_login_itself_answers_0013_once(self):
        c = self.logged_in()
        self.server.control("faults", {"path": "login", "kind": "code", "code": "0013"})
        self.assertEqual(c.post("login", {"appversion": 1000004})[0]["code"], "0013")
        self.assertEqual(c.post("login", {"appversion": 1000004})[0]["code"], "0000")


class StartupFaults(unittest.TestCase):
    def test_spec_forms(self):
        self.assertEqual(flt.parse_spec("home_data:drop:3"),
                         {"path": "home_data", "kind": "drop", "count": 3})
        for bad in ("home_data", "a:b:c:d", "home_data:drop:x"):
            with self.subTest(bad), self.assertRaises(flt.FaultError):
                flt.parse_spec(bad)

    def test_faults_given_at_start_are_armed(self):
        server = ServerProcess(extra=["--fault", "home_data:no_data:2", "--fault",
                                      '{"path":"login","kind":"code","code":"9000"}'])
        try:
            armed = server.control("faults")["faults"]
            self.assertEqual([(f["path"], f["kind"], f["count"]) for f in armed],
                             [("home_data", "no_data", 2), ("login", "code", 1)])
            c = GameClient(server)
            c.post("regist", {"sName": ""})
            self.assertEqual(c.post("login", {})[0]["code"], "9000")
        finally:
            server.stop()


if __name__ == "__main__":
    unittest.main()
