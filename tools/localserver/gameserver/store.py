"""Accounts, sessions and transfer codes in one SQLite file of the data folder. An account's
game state (status, box, parties, clears, flags) is one JSON document, so test control can
read and write any field without a schema change. Callers serialise access (one lock)."""
import hashlib
import json
import secrets
import sqlite3

# Wrong passwords a transfer code takes before it is locked for good.
MAX_CODE_FAILURES = 5

# guid is NULL for an account whose device took over another one.
ACCOUNTS_TABLE = """
CREATE TABLE IF NOT EXISTS accounts (
  user_id INTEGER PRIMARY KEY AUTOINCREMENT,
  guid TEXT UNIQUE,
  pid TEXT NOT NULL,
  state TEXT NOT NULL);
"""
SCHEMA = ACCOUNTS_TABLE + """
CREATE TABLE IF NOT EXISTS sessions (
  sid TEXT PRIMARY KEY,
  user_id INTEGER NOT NULL,
  expires_ticks INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS transfer_codes (
  code INTEGER PRIMARY KEY,
  user_id INTEGER NOT NULL,
  salt TEXT NOT NULL,
  pw_hash TEXT NOT NULL,
  expires_ticks INTEGER NOT NULL,
  used INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS settled_results (
  stageseq TEXT PRIMARY KEY,
  user_id INTEGER NOT NULL,
  answer TEXT NOT NULL);
"""


def _pw_hash(salt: str, password: str) -> str:
    # Transfer passwords are kept only as salted hashes, never in clear.
    return hashlib.pbkdf2_hmac("sha256", password.encode("utf-8"), salt.encode("ascii"),
                               10000).hex()


class Store:
    def __init__(self, path):
        self.db = sqlite3.connect(str(path), check_same_thread=False, isolation_level=None)
        self.db.executescript(SCHEMA)
        self._allow_accounts_without_guid()
        self.code_failures = {}  # code -> wrong passwords so far (a restart forgives them)

    def _allow_accounts_without_guid(self):
        # Folders written before takeovers could leave an account behind keep guid NOT NULL;
        # copy their accounts into the current table once so the folder stays usable.
        columns = self.db.execute("PRAGMA table_info(accounts)").fetchall()
        if not any(c[1] == "guid" and c[3] for c in columns):
            return
        self.db.executescript(
            "BEGIN; ALTER TABLE accounts RENAME TO accounts_old;" + ACCOUNTS_TABLE +
            "INSERT INTO accounts SELECT user_id, guid, pid, state FROM accounts_old;"
            "DROP TABLE accounts_old; COMMIT;")

    def close(self):
        self.db.close()

    # -- accounts ---------------------------------------------------------------------------

    def create_account(self, guid, state):
        pid = str(100000000 + secrets.randbelow(900000000))
        cur = self.db.execute("INSERT INTO accounts (guid, pid, state) VALUES (?, ?, ?)",
                              (guid, pid, json.dumps(state)))
        return self.account_by_user_id(cur.lastrowid)

    def _row(self, row):
        if row is None:
            return None
        return {"user_id": row[0], "guid": row[1], "pid": row[2], "state": json.loads(row[3])}

    def account_by_guid(self, guid):
        return self._row(self.db.execute(
            "SELECT user_id, guid, pid, state FROM accounts WHERE guid = ?", (guid,)).fetchone())

    def account_by_user_id(self, user_id):
        return self._row(self.db.execute(
            "SELECT user_id, guid, pid, state FROM accounts WHERE user_id = ?",
            (user_id,)).fetchone())

    def accounts(self):
        rows = self.db.execute("SELECT user_id, guid, pid, state FROM accounts ORDER BY user_id")
        return [self._row(r) for r in rows]

    def save_state(self, user_id, state):
        self.db.execute("UPDATE accounts SET state = ? WHERE user_id = ?",
                        (json.dumps(state), user_id))

    def delete_account(self, user_id):
        self.db.execute("BEGIN")
        self.db.execute("DELETE FROM sessions WHERE user_id = ?", (user_id,))
        self.db.execute("DELETE FROM transfer_codes WHERE user_id = ?", (user_id,))
        self.db.execute("DELETE FROM accounts WHERE user_id = ?", (user_id,))
        self.db.execute("COMMIT")

    def rebind_guid(self, user_id, guid):
        """Moves an account to another device's GUID. A device registers its own account
        before its title screen offers the takeover, so an account already on that GUID is
        kept but left without any GUID: nothing logs in to it any more. The device that had
        the moved account no longer reaches it either."""
        if not guid:
            return False
        other = self.account_by_guid(guid)
        self.db.execute("BEGIN")
        if other is not None and other["user_id"] != user_id:
            self.db.execute("UPDATE accounts SET guid = NULL WHERE user_id = ?",
                            (other["user_id"],))
            self.db.execute("DELETE FROM sessions WHERE user_id = ?", (other["user_id"],))
        self.db.execute("UPDATE accounts SET guid = ? WHERE user_id = ?", (guid, user_id))
        self.db.execute("DELETE FROM sessions WHERE user_id = ?", (user_id,))
        self.db.execute("COMMIT")
        return True

    # -- sessions ---------------------------------------------------------------------------

    def new_session(self, user_id, expires_ticks):
        sid = secrets.token_hex(16)
        self.db.execute("DELETE FROM sessions WHERE user_id = ?", (user_id,))
        self.db.execute("INSERT INTO sessions VALUES (?, ?, ?)", (sid, user_id, expires_ticks))
        return sid

    def session_user(self, sid, now_ticks):
        row = self.db.execute("SELECT user_id, expires_ticks FROM sessions WHERE sid = ?",
                              (sid,)).fetchone()
        if row is None or row[1] <= now_ticks:
            return None
        return row[0]

    def expire_sessions(self, user_id=None):
        if user_id is None:
            self.db.execute("UPDATE sessions SET expires_ticks = 0")
        else:
            self.db.execute("UPDATE sessions SET expires_ticks = 0 WHERE user_id = ?", (user_id,))

    # -- transfer codes ---------------------------------------------------------------------

    def issue_code(self, user_id, password, expires_ticks):
        self.db.execute("DELETE FROM transfer_codes WHERE user_id = ?", (user_id,))
        while True:
            code = 10000000 + secrets.randbelow(90000000)  # 8 digits, none with a leading zero
            if not self.db.execute("SELECT 1 FROM transfer_codes WHERE code = ?",
                                   (code,)).fetchone():
                break
        salt = secrets.token_hex(8)
        self.db.execute("INSERT INTO transfer_codes VALUES (?, ?, ?, ?, ?, 0)",
                        (code, user_id, salt, _pw_hash(salt, password), expires_ticks))
        return code

    def code_of(self, user_id):
        row = self.db.execute(
            "SELECT code, expires_ticks, used FROM transfer_codes WHERE user_id = ?",
            (user_id,)).fetchone()
        return None if row is None else {"code": row[0], "expires_ticks": row[1], "used": row[2]}

    def expire_codes(self, user_id=None):
        if user_id is None:
            self.db.execute("UPDATE transfer_codes SET expires_ticks = 0")
        else:
            self.db.execute("UPDATE transfer_codes SET expires_ticks = 0 WHERE user_id = ?",
                            (user_id,))

    def check_code(self, code, password, now_ticks):
        """user id for a live, unused code whose password matches; else an error word."""
        row = self.db.execute(
            "SELECT user_id, salt, pw_hash, expires_ticks, used FROM transfer_codes "
            "WHERE code = ?", (code,)).fetchone()
        if row is None or row[4]:
            return None, "unknown"
        # The password first: an expired code must not tell a guesser that it exists.
        if not secrets.compare_digest(_pw_hash(row[1], password), row[2]):
            failures = self.code_failures.get(code, 0) + 1
            self.code_failures[code] = failures
            if failures >= MAX_CODE_FAILURES:  # guessed at: the code is dead from now on
                self.db.execute("UPDATE transfer_codes SET used = 1 WHERE code = ?", (code,))
                self.code_failures.pop(code, None)
            return None, "password"
        if row[3] <= now_ticks:
            return None, "expired"
        self.db.execute("UPDATE transfer_codes SET used = 1 WHERE code = ?", (code,))
        return row[0], None

    # -- settled battle results (a re-sent result gets the first answer again) --------------

    def settled_result(self, stageseq):
        row = self.db.execute("SELECT user_id, answer FROM settled_results WHERE stageseq = ?",
                              (stageseq,)).fetchone()
        return None if row is None else (row[0], json.loads(row[1]))

    def settle_result(self, stageseq, user_id, answer):
        self.db.execute("INSERT INTO settled_results VALUES (?, ?, ?)",
                        (stageseq, user_id, json.dumps(answer)))
