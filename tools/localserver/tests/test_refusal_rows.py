"""Every result code this server can refuse a request with has a row of the client's error
table whose dialog lets the player stay (a Close among the buttons it shows): a refused
purchase, draw, receive or start must never leave the title as the only way on. The codes
are read from the server itself, each module's code constants and each code written into a
raise, so a code added without a row fails here."""
import csv
import importlib
import pathlib
import pkgutil
import re
import unittest

import gameserver
from gameserver import config
from gameserver import errors

ROOT = config.REPO_ROOT
TABLES = [ROOT / "content" / "data" / "CSV" / "error_code.csv",  # built into the client
          ROOT / "content" / "masterdata" / "error_code.csv"]     # downloaded over it
CODE = re.compile(r"^\d{4}$")
RAISED = re.compile(r"(?:ApiError|Refused)\(\s*[\"'](\d{4})[\"']")
# Not refusals: success, and the expired session the client answers with a silent login.
NOT_REFUSALS = {"0000", errors.SESSION_EXPIRED}
CLOSE = 3  # the flags' places: Title 1, Retry 2, Close 3, Store 4, Support 5, HomePage 6, AppEnd 7


def server_codes():
    codes = {}
    folder = pathlib.Path(gameserver.__file__).parent
    for info in pkgutil.iter_modules([str(folder)]):
        module = importlib.import_module("gameserver." + info.name)
        for name, value in vars(module).items():
            if name.isupper() and isinstance(value, str) and CODE.match(value):
                codes.setdefault(value, f"{info.name}.{name}")
        for code in RAISED.findall((folder / (info.name + ".py")).read_text(encoding="utf-8")):
            codes.setdefault(code, f"{info.name}.py raises it")
    return {c: where for c, where in codes.items() if c not in NOT_REFUSALS}


def shown_buttons(flags):
    """The places of the set flags, the first two, as the dialog reads them: empty items are
    skipped uncounted, a flag that is no number is 0, and two buttons at most are shown."""
    items = [f for f in flags.split("|") if f]
    places = [i for i, f in enumerate(items, 1) if f.lstrip("+-").isdigit() and int(f) != 0]
    return places[:2]


class RefusalRows(unittest.TestCase):
    def test_the_reader_finds_the_codes_of_every_kind_of_refusal(self):
        codes = server_codes()
        # A purchase, a stage start, a battle report, a transfer and a name.
        for code in ("9999", "8005", "0206", "8002", "2002", "2003", "3001", "4001"):
            self.assertIn(code, codes)
        self.assertNotIn("0013", codes)

    def test_every_refusal_has_a_row_whose_dialog_can_be_closed(self):
        codes = server_codes()
        for table in TABLES:
            with table.open(encoding="utf-8", newline="") as f:
                rows = {r["errorCode"]: r for r in csv.DictReader(f)}
            for code, where in sorted(codes.items()):
                with self.subTest(table=table.name, code=code, where=where):
                    self.assertTrue(code in rows, f"{code} ({where}) has no row in {table}")
                    self.assertTrue(rows[code]["dialogMessage"].strip())
                    self.assertIn(CLOSE, shown_buttons(rows[code]["buttonType"]),
                                  f"{code}: {rows[code]['buttonType']} offers no Close")

    def test_shown_buttons_reads_the_flags_as_the_dialog_does(self):
        for flags, shown in (("|0|0|1|", [3]), ("|1|0|1|", [1, 3]), ("|1|", [1]), ("", []),
                             ("|1|1|0|1|", [1, 2]), ("|x|0|1|", [3]), ("|0||1|", [2])):
            with self.subTest(flags=flags):
                self.assertEqual(shown_buttons(flags), shown)


if __name__ == "__main__":
    unittest.main()
