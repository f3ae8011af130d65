"""The one price rule of every purchase kind: the server charges its own price from its
tables (a price the client posts is only what it showed), gold spends the free stones
before the paid ones and keeps "gold" their sum, and a short balance is refused before
anything changes."""
from .masterdata import to_int

SHORT_GOLD = "8005"
SHORT_SILVER = "9999"


class ShortBalance(Exception):
    def __init__(self, code):
        super().__init__(code)
        self.code = code


def charge(status, gold=0, silver=0):
    """Takes gold and silver from a player status record in place, or raises ShortBalance
    with nothing taken. Prices below 0 count as 0."""
    gold, silver = max(0, int(gold)), max(0, int(silver))
    free, paid = max(0, to_int(status.get("freegold"))), max(0, to_int(status.get("paygold")))
    have_silver = max(0, to_int(status.get("silver")))
    if free + paid < gold:
        raise ShortBalance(SHORT_GOLD)
    if have_silver < silver:
        raise ShortBalance(SHORT_SILVER)
    from_free = min(free, gold)
    free, paid = free - from_free, paid - (gold - from_free)
    status["freegold"], status["paygold"] = str(free), str(paid)
    status["gold"] = str(free + paid)
    status["silver"] = str(have_silver - silver)
