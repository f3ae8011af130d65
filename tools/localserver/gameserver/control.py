"""The test control endpoint: JSON in, JSON out, loopback only and off unless asked for.
It reads and writes accounts, moves the clock, seeds the random choices, arms faults,
issues and expires codes and sessions, replaces canned answers and reads the request log.
New flows add fields to these calls rather than new mechanisms."""
from . import faults as flt
from . import state as st


class Control:
    def __init__(self, api):
        self.api = api
        self.game = api.game
        self.routes = {
            ("GET", "requests"): self.requests, ("POST", "requests/clear"): self.requests_clear,
            ("GET", "accounts"): self.accounts, ("GET", "account"): self.account_get,
            ("POST", "account"): self.account_set,
            ("GET", "clock"): self.clock_get, ("POST", "clock"): self.clock_set,
            ("POST", "seed"): self.seed,
            ("GET", "settings"): self.settings_get, ("POST", "settings"): self.settings_set,
            ("GET", "faults"): self.faults_get, ("POST", "faults"): self.faults_arm,
            ("POST", "faults/clear"): self.faults_clear,
            ("POST", "sessions/expire"): self.sessions_expire,
            ("POST", "codes/issue"): self.codes_issue, ("POST", "codes/expire"): self.codes_expire,
            ("POST", "answers"): self.answers_set, ("POST", "answers/clear"): self.answers_clear,
        }

    def dispatch(self, method, name, args, query):
        route = self.routes.get((method, name.strip("/")))
        if route is None:
            return 404, {"error": f"no control call {method} {name}"}
        if not isinstance(args, dict):
            return 400, {"error": "the body must be a JSON object"}
        # Query parameters (GET) and body fields (POST) are read the same way.
        for k, v in query.items():
            args.setdefault(k, v[0])
        with self.api.lock:
            try:
                return 200, route(args)
            except LookupError as e:
                return 404, {"error": str(e.args[0] if e.args else e)}
            except (ValueError, TypeError) as e:
                return 400, {"error": str(e)}

    def _account(self, args):
        store = self.game.store
        if "uid" in args:
            acc = store.account_by_guid(str(args["uid"]))
        elif "user_id" in args:
            acc = store.account_by_user_id(int(args["user_id"]))
        else:
            accounts = store.accounts()
            acc = accounts[-1] if len(accounts) == 1 else None
            if acc is None:
                raise ValueError("name the account with uid (the GUID) or user_id")
        if acc is None:
            raise LookupError("no such account")
        return acc

    @staticmethod
    def _describe(acc):
        return {"uid": acc["guid"], "user_id": acc["user_id"], "pid": acc["pid"],
                "state": acc["state"]}

    # -- request log ------------------------------------------------------------------------

    def requests(self, args):
        return {"requests": self.api.log.since(int(args.get("since", 0)))}

    def requests_clear(self, args):
        self.api.log.clear()
        return {}

    # -- accounts ---------------------------------------------------------------------------

    def accounts(self, args):
        return {"accounts": [{"uid": a["guid"], "user_id": a["user_id"], "pid": a["pid"]}
                             for a in self.game.store.accounts()]}

    def account_get(self, args):
        acc = self._account(args)
        st.recover_picks(acc["state"], self.game.now())
        return self._describe(acc)

    def account_set(self, args):
        """Merges "status" and "flags" key by key and replaces "box", "parties", "clears",
        "heroes"; "state" merges any other top-level field."""
        acc = self._account(args)
        st.apply_account_fields(acc["state"], args)
        self.game.store.save_state(acc["user_id"], acc["state"])
        return self._describe(acc)

    # -- clock, randomness, settings --------------------------------------------------------

    def clock_get(self, args):
        return {"offset_seconds": self.game.clock.offset_seconds,
                "now_ticks": self.game.now()}

    def clock_set(self, args):
        if "offset_seconds" in args:
            self.game.clock.offset_seconds = float(args["offset_seconds"])
        if "advance_seconds" in args:
            self.game.clock.offset_seconds += float(args["advance_seconds"])
        return self.clock_get(args)

    def seed(self, args):
        self.game.rng.seed(int(args["seed"]))
        return {}

    def settings_get(self, args):
        return dict(self.api.settings, capture=self.game.capture, treasure=self.game.treasure,
                    stage_heroes=self.game.stage_heroes,
                    sample_account=self.game.sample_account, new_accounts=self.game.new_accounts)

    def settings_set(self, args):
        if "asset_version" in args:
            v = args["asset_version"]
            self.api.settings["asset_version"] = None if v is None else str(v)
        if "compress" in args:
            if args["compress"] not in ("auto", "always", "never"):
                raise ValueError("compress is auto, always or never")
            self.api.settings["compress"] = args["compress"]
        if "check_asset_query" in args:
            self.api.settings["check_asset_query"] = bool(args["check_asset_query"])
        if "capture" in args:
            if args["capture"] not in ("random", "all", "none"):
                raise ValueError("capture is random, all or none")
            self.game.capture = args["capture"]
        if "treasure" in args:
            if args["treasure"] not in ("random", "all", "none"):
                raise ValueError("treasure is random, all or none")
            self.game.treasure = args["treasure"]
        if "stage_heroes" in args:
            heroes = args["stage_heroes"]
            if heroes is not None and (not isinstance(heroes, list) or len(heroes) != 3 or not all(
                    isinstance(h, int) and not isinstance(h, bool) and h > 0 for h in heroes)):
                raise ValueError("stage_heroes is null or a list of three hero ids")
            self.game.stage_heroes = heroes
        if "sample_account" in args:
            if not isinstance(args["sample_account"], bool):
                raise ValueError("sample_account is true or false")
            self.game.sample_account = args["sample_account"]
        if "new_accounts" in args:
            fields = args["new_accounts"]
            if fields is not None:
                if not isinstance(fields, dict):
                    raise ValueError("new_accounts is null or the fields of POST account")
                # Tried on a fresh state now, so a bad field fails this call, not a registration.
                st.apply_account_fields(st.new_state(self.game.master, "", self.game.now()), fields)
            self.game.new_accounts = fields
        return self.settings_get(args)

    # -- faults, sessions, codes, answers ---------------------------------------------------

    def faults_get(self, args):
        return {"faults": list(self.api.faults.armed)}

    def faults_arm(self, args):
        try:
            return {"armed": self.api.faults.arm(args)}
        except flt.FaultError as e:
            raise ValueError(str(e)) from None

    def faults_clear(self, args):
        self.api.faults.clear()
        return {}

    def sessions_expire(self, args):
        user_id = self._account(args)["user_id"] if ("uid" in args or "user_id" in args) else None
        self.game.store.expire_sessions(user_id)
        return {}

    def codes_issue(self, args):
        acc = self._account(args)
        password = str(args.get("password", ""))
        if not password:
            raise ValueError("password is required")
        seconds = float(args.get("valid_seconds", 7 * 24 * 3600))
        code = self.game.store.issue_code(acc["user_id"], password,
                                          self.game.now() + int(seconds * 10_000_000))
        return {"transfercode": code}

    def codes_expire(self, args):
        user_id = self._account(args)["user_id"] if ("uid" in args or "user_id" in args) else None
        self.game.store.expire_codes(user_id)
        return {}

    def answers_set(self, args):
        path = args.get("path")
        if not isinstance(path, str) or not path:
            raise ValueError("path is required")
        self.api.answers.set_override(path, args.get("data"))
        return {}

    def answers_clear(self, args):
        self.api.answers.clear_overrides()
        return {}
