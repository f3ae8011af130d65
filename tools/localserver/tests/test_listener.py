"""The listener itself: HTTPS with a test CA and verification on, bundles from a content
folder, the control endpoint switched off, and a clean stop on SIGTERM."""
import pathlib
import ssl
import tempfile
import unittest
import urllib.error
import urllib.request

from tests.client import GameClient, ServerProcess


class Https(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.server = ServerProcess(https=True, control=False)

    @classmethod
    def tearDownClass(cls):
        cls.server.stop()

    def test_verified_session_over_https(self):
        self.assertTrue(self.server.fields["api"].startswith("https://127.0.0.1:"))
        c = GameClient(self.server)
        _, check = c.post("check_version")
        self.assertEqual(check["serverUrl"], self.server.fields["api"])
        c.register_and_login()
        self.assertEqual(c.post("home_data", {"zublogin": "0"})[0]["code"], "0000")

    def test_a_client_without_the_test_ca_refuses_the_server(self):
        context = ssl.create_default_context()  # system roots only
        with self.assertRaises(urllib.error.URLError) as e:
            urllib.request.urlopen(self.server.fields["api"] + "check_version", b"",
                                   timeout=5, context=context)
        self.assertIsInstance(e.exception.reason, ssl.SSLCertVerificationError)

    def test_control_is_off_unless_asked_for(self):
        status, _ = self.server.raw("GET", "/control/accounts")
        self.assertEqual(status, 404)


class Bundles(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        root = pathlib.Path(cls.tmp.name)
        bundles = root / "bundles"
        (bundles / "AssetBundles" / "Android").mkdir(parents=True)
        (bundles / "AssetBundles" / "Android" / "Android").write_bytes(b'{"bundles":[]}')
        (bundles / "csv").write_bytes(b"PK\x03\x04zip")
        (root / "secret.txt").write_text("outside")
        cls.server = ServerProcess(extra=["--bundles", str(bundles)])

    @classmethod
    def tearDownClass(cls):
        cls.server.stop()
        cls.tmp.cleanup()

    def test_served_by_path_or_by_name_and_never_outside(self):
        cases = [("/asset/AssetBundles/Android/Android?v=1", 200, b'{"bundles":[]}'),
                 ("/asset/AssetBundles/Android/csv?v=17", 200, b"PK\x03\x04zip"),
                 ("/asset/AssetBundles/Android/missing?v=1", 404, b""),
                 ("/asset/../secret.txt", 404, b""),
                 ("/asset/%2e%2e/secret.txt", 404, b""),
                 ("/asset/AssetBundles/..%2f..%2fsecret.txt", 404, b"")]
        for path, status, body in cases:
            with self.subTest(path=path):
                self.assertEqual(self.server.raw("GET", path), (status, body))

    def test_version_query_checked_when_asked(self):
        self.server.control("settings", {"check_asset_query": True, "asset_version": "5"})
        try:
            self.assertEqual(self.server.raw("GET", "/asset/csv?v=4")[0], 404)
            self.assertEqual(self.server.raw("GET", "/asset/csv?v=5")[0], 200)
        finally:
            self.server.control("settings", {"check_asset_query": False, "asset_version": "1"})


class Lifecycle(unittest.TestCase):
    def test_sigterm_stops_cleanly_and_the_process_log_has_no_identities(self):
        server = ServerProcess()
        c = GameClient(server)
        c.register_and_login()
        c.post("home_data", {"zublogin": "0"})
        server.stop()
        self.assertEqual(server.proc.returncode, 0)
        self.assertIn("home_data -> 0000", server.stderr_text)
        self.assertNotIn(c.guid, server.stderr_text)
        self.assertNotIn(c.sid, server.stderr_text)

    def test_a_busy_port_is_reported(self):
        first = ServerProcess()
        try:
            with self.assertRaisesRegex(RuntimeError, "cannot listen"):
                ServerProcess(extra=["--port", str(first.port)])
        finally:
            first.stop()


if __name__ == "__main__":
    unittest.main()
