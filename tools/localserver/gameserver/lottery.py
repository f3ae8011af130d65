"""The sample lotteries (lotteries.json) and shop items (shop_items.json), read once at
start: gacha_info lists the lotteries, shop_data the items, and the prices a draw or a
purchase is charged come from here, never from what the client posts."""
import copy
import json
import pathlib

from . import clock as clk
from .masterdata import to_int

HERE = pathlib.Path(__file__).resolve().parent.parent
LOTTERIES = HERE / "lotteries.json"
SHOP_ITEMS = HERE / "shop_items.json"
SALE_END_MARK = "SALEEND"  # a sale end one week after the answer
WEEK_SECONDS = 7 * 24 * 3600


def _load(path, key):
    try:
        doc = json.loads(pathlib.Path(path).read_text(encoding="utf-8"))
    except (OSError, ValueError):
        return []
    rows = doc.get(key) if isinstance(doc, dict) else None
    return [r for r in rows if isinstance(r, dict)] if isinstance(rows, list) else []


def _rate(line):
    try:
        return max(0.0, float(line.get("rate", 0)))
    except (TypeError, ValueError):
        return 0.0


def _pick(lines, rng):
    total = sum(_rate(line) for line in lines)
    roll = rng.random() * total
    for line in lines:
        roll -= _rate(line)
        if roll < 0:
            return dict(line)
    return dict(lines[-1])  # a rounding rest, or every rate 0


def is_tutorial_item(item):
    return str(item.get("tutorial", "")) == "1"


class Catalogue:
    def __init__(self, lotteries=LOTTERIES, shop_items=SHOP_ITEMS):
        self.lotteries = _load(lotteries, "lotteries")
        self.shop_items = _load(shop_items, "items")

    def speciallist(self):
        return copy.deepcopy(self.lotteries)

    def lottery(self, gacha_id):
        return next((g for g in self.lotteries if str(g.get("gachaid")) == str(gacha_id)), None)

    @staticmethod
    def draw_price(lottery, times):
        """The stones one or ten draws cost; None for any other count. The flag "1" charges
        the undiscounted fields, as the client shows them."""
        if times not in (1, 10):
            return None
        plain = str(lottery.get("discountflg")) == "1"
        key = ("gold" if plain else "discountgold") + str(times)
        return to_int(lottery.get(key))

    @staticmethod
    def draw(lottery, times, rng):
        """The prizes of one or ten draws, each a copy of a line chosen by its rate: a
        ten-draw takes its last `fixednum` prizes from the fixed list when it has one."""
        fixed = lottery.get("fixedlist") or []
        guaranteed = min(times, max(0, to_int(lottery.get("fixednum")))) if times == 10 and fixed else 0
        lines = lottery.get("itemlist") or []
        return ([_pick(lines, rng) for _ in range(times - guaranteed)]
                + [_pick(fixed, rng) for _ in range(guaranteed)])

    def shop_item(self, item_id):
        return next((i for i in self.shop_items if str(i.get("itemid")) == str(item_id)), None)

    def shop_list(self, now_ticks, in_main_tutorial=False):
        """The listed items: the tutorial's own only while the main tutorial runs, without
        the flag that marks them."""
        out = [copy.deepcopy(i) for i in self.shop_items
               if in_main_tutorial or not is_tutorial_item(i)]
        for item in out:
            item.pop("tutorial", None)
            if item.get("saleend") == SALE_END_MARK:
                item["saleend"] = clk.utc_text(now_ticks + WEEK_SECONDS * clk.TICKS_PER_SECOND)
        return out
