"""A small client of the protocol for the server's own tests: starts the server as the C++
tests will (tools/localserver/run, first stdout line), packs forms as the game client does,
unpacks envelopes, and calls the control endpoint."""
import base64
import http.client
import json
import pathlib
import shutil
import signal
import ssl
import subprocess
import tempfile
import urllib.parse
import uuid

import unittest

from gameserver import packing
from gameserver.config import load_cipher

RUN = pathlib.Path(__file__).resolve().parents[1] / "run"
SAMPLE_MASTERDATA = pathlib.Path(__file__).resolve().parents[3] / "content" / "masterdata"
# The pair the server reads from the shipped settings file, as the client does.
KEY, IV = load_cipher()
VERSION = "1000004"


class ServerProcess:
    """The server in a child process with a fresh data folder and an empty master-data
    folder (the built-in stand-in tables), unless the caller names others (the data folder
    of a server before it, to start again on its accounts)."""

    def __init__(self, https=False, extra=(), masterdata=None, control=True, data_dir=None):
        self.tmp = tempfile.mkdtemp(prefix="localserver-test-")
        self.data_dir = pathlib.Path(data_dir) if data_dir else pathlib.Path(self.tmp) / "data"
        md = masterdata or pathlib.Path(self.tmp) / "no-masterdata"
        cmd = [str(RUN), *(["--control"] if control else []), "--data-dir", str(self.data_dir),
               "--masterdata", str(md), *extra]
        if not https:
            cmd.insert(1, "--http")
        else:
            cmd += ["--ca-out", str(pathlib.Path(self.tmp) / "ca.pem")]
        # The server's own log goes to a file: a pipe nobody reads could fill and stall it.
        self.stderr_path = pathlib.Path(self.tmp) / "stderr.log"
        with open(self.stderr_path, "w") as err:
            self.proc = subprocess.Popen(cmd, stdout=subprocess.PIPE, stderr=err, text=True)
        self.first_line = self.proc.stdout.readline().strip()
        if not self.first_line:
            self.proc.wait(5)
            self.proc.stdout.close()
            err = self.stderr_path.read_text()
            shutil.rmtree(self.tmp, ignore_errors=True)
            raise RuntimeError(f"server did not start: {err}")
        self.fields = dict(tok.split("=", 1) for tok in self.first_line.split())
        url = urllib.parse.urlsplit(self.fields["api"])
        self.https = url.scheme == "https"
        self.port = url.port
        self.ssl_context = None
        if self.https:
            self.ssl_context = ssl.create_default_context(cafile=self.fields["ca"])

    def stop(self):
        if self.proc.poll() is None:
            self.proc.send_signal(signal.SIGTERM)
            try:
                self.proc.wait(10)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait(5)
        self.proc.stdout.close()
        self.stderr_text = self.stderr_path.read_text()
        shutil.rmtree(self.tmp, ignore_errors=True)

    def connection(self, timeout=10):
        if self.https:
            return http.client.HTTPSConnection("127.0.0.1", self.port, timeout=timeout,
                                               context=self.ssl_context)
        return http.client.HTTPConnection("127.0.0.1", self.port, timeout=timeout)

    def raw(self, method, path, body=b"", headers=None, timeout=10):
        conn = self.connection(timeout)
        try:
            conn.request(method, path, body=body, headers=headers or {})
            resp = conn.getresponse()
            return resp.status, resp.read()
        finally:
            conn.close()

    # -- control ----------------------------------------------------------------------------

    def control(self, name, args=None, method=None):
        method = method or ("POST" if args is not None else "GET")
        body = json.dumps(args).encode() if args is not None else b""
        status, data = self.raw(method, "/control/" + name, body,
                                {"Content-Type": "application/json"})
        result = json.loads(data)
        if status != 200:
            raise AssertionError(f"control {name}: {status} {result}")
        return result


class GameClient:
    """One device: a GUID, then the session the login gives."""

    def __init__(self, server, guid=None):
        self.server = server
        self.guid = guid or str(uuid.uuid4())
        self.sid = None

    def form(self, payload, with_sid=True, compress=None, key=KEY):
        fields = [("uid", self.guid)]
        if with_sid and self.sid is not None:
            fields.append(("sid", self.sid))
        data = comp = None
        if payload is not None:
            text = payload if isinstance(payload, str) else packing.to_json(payload)
            data, comp = packing.pack(text, key, IV, compress=compress)
        fields += [("cipher", "1"), ("comp", str(comp or 0)), ("version", VERSION)]
        if data is not None:
            fields.append(("data", data))
        return urllib.parse.urlencode(fields).encode("ascii")

    def post(self, path, payload=None, **kw):
        """(envelope, decoded payload or None) of one request."""
        timeout = kw.pop("timeout", 10)
        body = self.form(payload, with_sid=path not in ("check_version", "regist", "login"), **kw)
        status, data = self.server.raw(
            "POST", "/api/" + path, body,
            {"Content-Type": "application/x-www-form-urlencoded"}, timeout=timeout)
        if status != 200:
            raise AssertionError(f"{path}: HTTP {status}")
        env = json.loads(data)
        inner = None
        if env.get("data") is not None:
            inner = json.loads(packing.unpack(env["data"], KEY, IV, env["cipher"], env["comp"]))
        return env, inner

    def register_and_login(self, name="テスト"):
        env, reg = self.post("regist", {"platformtype": "9", "arealocate": "1",
                                        "sName": b64(name)})
        assert env["code"] == "0000", env
        env, login = self.post("login", {"pushdeviceid": "", "snsid": "", "language": "1",
                                         "appversion": 1000004})
        assert env["code"] == "0000", env
        self.sid = login["sid"]
        return reg, login


def b64(text):
    return base64.b64encode(text.encode("utf-8")).decode("ascii")


class SampleTablesTest(unittest.TestCase):
    """One server on the sample tables (their events, lands and stages) per test class, and a
    fresh account at the server's own clock for every test."""

    server = None

    @classmethod
    def setUpClass(cls):
        cls.server = ServerProcess(masterdata=SAMPLE_MASTERDATA)

    @classmethod
    def tearDownClass(cls):
        cls.server.stop()

    def setUp(self):
        self.server.control("clock", {"offset_seconds": 0})
        self.client = GameClient(self.server)
        self.reg, _ = self.client.register_and_login()
