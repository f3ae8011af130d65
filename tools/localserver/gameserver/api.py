"""One API request from form to envelope: decode the form and its payload, check the
session, run the stateful handler or the canned answer, apply an armed fault, and pack the
answer. Every request is entered in the request log the tests read."""
import base64
import json
import re
import struct
import threading
import urllib.parse

from . import errors
from . import faults as flt
from . import game as gm
from . import packing
from . import proclog
from .answers import fill_page_links, fill_playerinfo


# A device id: a GUID as the client makes it, or another short id of letters and digits.
_UID = re.compile(r"[0-9A-Za-z][0-9A-Za-z_-]{0,63}")


class Reply:
    """What the listener does: send (status, type, body), drop the connection, or hold it."""

    def __init__(self, action, status=200, body=b"", content_type="application/json",
                 hold_seconds=0.0):
        self.action, self.status, self.body = action, status, body
        self.content_type, self.hold_seconds = content_type, hold_seconds
        self.delay_seconds = 0.0


class RequestLog:
    def __init__(self, path):
        self.entries = []
        self.path = path

    def add(self, entry):
        entry["seq"] = len(self.entries) + 1
        self.entries.append(entry)
        # Test-only file: it holds whatever the client sent, identities included.
        with open(self.path, "a", encoding="utf-8") as f:
            f.write(json.dumps(entry, ensure_ascii=True) + "\n")

    def since(self, seq):
        return [e for e in self.entries if e["seq"] > seq]

    def clear(self):
        self.entries.clear()


class Api:
    def __init__(self, game, answers, faults, key, iv, log_path):
        self.game, self.answers, self.faults = game, answers, faults
        self.key, self.iv = key, iv
        self.log = RequestLog(log_path)
        self.lock = threading.RLock()  # one request at a time touches the state
        self.settings = {"asset_version": "1", "compress": "auto", "check_asset_query": False}

    # -- envelope ---------------------------------------------------------------------------

    def envelope(self, code, payload=None, has_data=False, fault=None, message=None,
                 store_url=None):
        kind = fault["kind"] if fault else None
        env = {"result": "OK" if code == "0000" else "NG", "code": code}
        comp = 0
        if has_data and kind != "no_data":
            text = packing.to_json(payload)
            env["data"], comp = self._pack(text, fault)
        env["cipher"] = 1
        env["comp"] = comp
        env["resultMessage"] = message
        version = self.settings["asset_version"]
        if kind == "asset_version":
            version = str(fault.get("version", "999"))
        if version is not None:
            env["assetVersion"] = version
        env["androidStoreUrlVersionUp"] = store_url
        env["iOSStoreUrlVersionUp"] = None
        return env

    def _pack(self, text, fault):
        kind = fault["kind"] if fault else None
        mode = self.settings["compress"]
        compress = {"always": True, "never": False}.get(mode)
        if kind == "wrong_key":
            return packing.pack(text, bytes(reversed(self.key)), self.iv, compress=compress)
        if kind in ("corrupt_stream", "bad_length"):
            raw = packing.zip_text(text)
            if kind == "corrupt_stream":
                cut = 4 + 10  # past the prefix and the stream header: the block data
                raw = raw[:cut] + bytes(b ^ 0x5A for b in raw[cut:cut + 16]) + raw[cut + 16:]
            else:
                real = struct.unpack("<i", raw[:4])[0]
                raw = struct.pack("<i", int(fault.get("length", real + 7))) + raw[4:]
            return base64.b64encode(packing.encrypt(raw, self.key, self.iv)).decode("ascii"), 1
        return packing.pack(text, self.key, self.iv, compress=compress)

    def _json_reply(self, env):
        return Reply("send", body=packing.to_json(env).encode("ascii"))

    # -- one request ------------------------------------------------------------------------

    def handle(self, path, headers, body: bytes):
        with self.lock:
            try:
                pairs = urllib.parse.parse_qsl(body.decode("ascii"), keep_blank_values=True,
                                               strict_parsing=False)
            except UnicodeDecodeError:
                pairs = None
            entry = {"time": self.game.clock.now_seconds(), "path": path,
                     "headers": [[k, v] for k, v in headers],
                     "fields": [k for k, _ in pairs or []],
                     "form": {k: v for k, v in pairs or []}, "json": None,
                     "code": None, "fault": None}
            delay = self.faults.take(path, flt.DELAY_KINDS)
            try:
                reply = self._handle(path, pairs, entry)
            except Exception as e:  # noqa: BLE001 - any fault of ours answers, never drops
                entry["code"] = errors.BAD_REQUEST
                proclog.line(f"localserver: {path}: unexpected {e.__class__.__name__}")
                reply = self._json_reply(self.envelope(errors.BAD_REQUEST))
            if delay:
                entry["fault"] = entry["fault"] or "delay"
                reply.delay_seconds = float(delay.get("seconds", 1))
            self.log.add(entry)
            proclog.line(f"localserver: {path} -> {entry['code'] or entry['fault']}")
            return reply

    def _handle(self, path, pairs, entry):
        handler = self.game.handlers.get(path)
        # A production server has no debug kinds: only the debug profile answers them.
        hidden = path.startswith("debug_") and not self.game.debug_kinds
        if hidden or (handler is None and not self.answers.has(path)):
            entry["code"] = "404"
            return Reply("send", 404, b"unknown path\n", "text/plain")

        fault = self.faults.take(path, flt.TRANSPORT_KINDS)
        if fault:
            entry["fault"] = fault["kind"]
            if fault["kind"] == "drop":
                return Reply("drop")
            if fault["kind"] == "no_answer":
                return Reply("hold", hold_seconds=float(fault.get("hold_seconds", 60)))
            return Reply("send", body=str(fault.get("body", "<html>busy</html>")).encode(),
                         content_type="text/html")

        if pairs is None:
            entry["code"] = errors.BAD_REQUEST
            return self._json_reply(self.envelope(errors.BAD_REQUEST))
        form = dict(pairs)
        # The device id names the account: empty or not an id, it names none.
        # (A version check and a first start's name check come before any account, with an
        # empty one.)
        uid = form.get("uid")
        if (uid is not None and not _UID.fullmatch(uid)
                and not (path in gm.BEFORE_ACCOUNT_KINDS and uid == "")):
            entry["code"] = errors.BAD_REQUEST
            return self._json_reply(self.envelope(errors.BAD_REQUEST))
        if path == "transfer_code_verify" and "uid" not in form:
            entry["code"] = errors.BAD_REQUEST
            return self._json_reply(self.envelope(errors.BAD_REQUEST))
        req = None
        if "data" in form:
            try:
                text = packing.unpack(form["data"], self.key, self.iv,
                                      packing.parse_flag(form.get("cipher")),
                                      packing.parse_flag(form.get("comp")))
                entry["json"] = text
                req = json.loads(text)
            except (packing.PackError, ValueError, RecursionError):
                entry["code"] = errors.BAD_REQUEST
                return self._json_reply(self.envelope(errors.BAD_REQUEST))

        account = self.game.store.account_by_guid(form.get("uid", "")) if form.get("uid") else None
        if path in gm.SESSION_ONLY_KINDS:
            user = self.game.store.session_user(form.get("sid", ""), self.game.now())
            account = self.game.store.account_by_user_id(user) if user is not None else None
        elif account is None and path == "tutorial_update" and self.game.debug_kinds:
            # The debug menu posts the tutorial state with the server's user id in place of
            # the device id; the session must belong to that user.
            user = self.game.store.session_user(form.get("sid", ""), self.game.now())
            if user is not None and str(user) == form.get("uid"):
                account = self.game.store.account_by_user_id(user)
        expire = self.faults.take(path, {"expire_session"})
        if expire:
            entry["fault"] = "expire_session"
            if account:
                self.game.store.expire_sessions(account["user_id"])
        if path not in gm.SESSIONLESS_KINDS:
            user = self.game.store.session_user(form.get("sid", ""), self.game.now())
            if account is None or user != account["user_id"]:
                entry["code"] = errors.SESSION_EXPIRED
                return self._json_reply(self.envelope(errors.SESSION_EXPIRED))

        # Taken only once the session holds, so a fault armed for a request survives the
        # silent re-login that an expired session causes and meets the re-sent request.
        fault = self.faults.take(path, flt.ENVELOPE_KINDS - {"expire_session"})
        if fault:
            entry["fault"] = fault["kind"]

        if fault and fault["kind"] == "code":
            entry["code"] = fault["code"]
            return self._json_reply(self.envelope(
                fault["code"], message=fault.get("resultMessage"),
                store_url=fault.get("androidStoreUrlVersionUp")))

        try:
            if handler is not None and path not in self.answers.overrides:
                payload = handler(account, req, form)
            else:
                payload = fill_page_links(self.answers.get(path), self.game.api_url)
                if account is not None:
                    payload = fill_playerinfo(payload, self.game.status(account))
        except errors.ApiError as e:
            entry["code"] = e.code
            return self._json_reply(self.envelope(e.code, message=e.message))
        except Exception as e:  # noqa: BLE001 - a state written by hand must not kill a thread
            entry["code"] = errors.BAD_REQUEST
            proclog.line(f"localserver: {path}: {e.__class__.__name__} {e}")
            return self._json_reply(self.envelope(errors.BAD_REQUEST))
        entry["code"] = "0000"
        return self._json_reply(self.envelope("0000", payload, payload is not None, fault))
