"""The account file itself, without a server around it."""
import json
import pathlib
import sqlite3
import tempfile
import unittest

from gameserver.store import Store


class AccountFile(unittest.TestCase):
    def test_a_folder_from_before_takeovers_keeps_its_accounts_and_can_lose_a_guid(self):
        with tempfile.TemporaryDirectory() as d:
            path = pathlib.Path(d) / "accounts.sqlite"
            old = sqlite3.connect(str(path))
            old.executescript(
                "CREATE TABLE accounts (user_id INTEGER PRIMARY KEY AUTOINCREMENT,"
                " guid TEXT UNIQUE NOT NULL, pid TEXT NOT NULL, state TEXT NOT NULL);")
            old.executemany("INSERT INTO accounts (guid, pid, state) VALUES (?, ?, ?)",
                            [("dev-a", "111111111", json.dumps({"n": 1})),
                             ("dev-b", "222222222", json.dumps({"n": 2}))])
            old.commit()
            old.close()

            store = Store(path)
            self.assertTrue(store.rebind_guid(1, "dev-b"))
            self.assertEqual([(a["user_id"], a["guid"], a["state"]) for a in store.accounts()],
                             [(1, "dev-b", {"n": 1}), (2, None, {"n": 2})])
            self.assertEqual(store.create_account("dev-c", {})["user_id"], 3)
            store.close()


if __name__ == "__main__":
    unittest.main()
