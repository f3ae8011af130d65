"""The shop's purchases (`shop_buy`): a quote (`buykind` "0") of what an item would change
for the account, and its purchase (`buykind` "1"), for every item group. The item and its
price are the server's own (shop_items.json; the dig completion by the shortening-stone
table): the posted prices only say which currency the player chose. A refused purchase
changes nothing; an applied one is written in one save, and one sent again with the same
`buykey` gets its first answer without being granted twice. The main tutorial's own item
(the first dig lesson's completion) is free while that tutorial runs and never sold after.

Account state used: status `axe`, `axelv`, `maxaxe`, `axerecoverynum`, the stones; `maxbox`;
the dig slots (dig.py; a rented slot keeps `rental_itemid`); `effects` = {"rewardup",
"shortening"}, each {effectnum, end (plain ticks), name} or null; `shop_buys`, the answers
of the last purchases by key."""
import base64
import copy

from . import clock as clk
from . import dig
from . import prices
from . import state as st
from .lottery import is_tutorial_item
from .masterdata import to_int

REFUSED = "9999"
PICKS_FULL = "0206"
LEVEL_UP, RECOVERY, BOX_SIZE_UP, MINING_SIZE_UP, REWARD_UP, MINING_END = "1", "2", "3", "4", "5", "6"
# The pick-axe levels, counted from 0: (pick maximum, picks recovered per step).
AXE_LEVELS = [(10, 1), (12, 1), (14, 1), (16, 2), (18, 2), (20, 2), (23, 3), (26, 3), (30, 3),
              (35, 4)]
MAX_BOX = 300
MAX_DIG_GRID = 5  # grid 6 is the record past the rental maximum
KEPT_BUYS = 20
MINUTE = 60 * clk.TICKS_PER_SECOND


class Refused(Exception):
    def __init__(self, code):
        super().__init__(code)
        self.code = code


def _group(item):
    kind = str(item.get("itemtype", ""))
    return kind if kind in (RECOVERY, BOX_SIZE_UP, MINING_SIZE_UP, REWARD_UP, MINING_END) else LEVEL_UP


def _level_info(level):
    level = max(0, min(level, len(AXE_LEVELS) - 1))
    maxnum, recovery = AXE_LEVELS[level]
    return {"level": str(level), "maxnum": str(maxnum), "recoverynum": str(recovery)}


def effect_end(state, key):
    e = (state.get("effects") or {}).get(key)
    return clk.from_text(e.get("end")) if isinstance(e, dict) else 0


def _slots(state):
    return dig._slots(state)


def _rented(slot, now):
    return slot.get("rental_end") is not None and clk.from_text(slot["rental_end"]) > now


def _held(slot, now):
    """A rental in its time, or past it while its slot still digs."""
    return _rented(slot, now) or (slot.get("rental_end") is not None
                                  and slot.get("status") == dig.DIGGING)


def _usable(slot, now):
    return slot.get("expandtype") != dig.RENTAL or _held(slot, now)


def lock_ended_rentals(state, now):
    """A rental whose time has passed is locked again unless its slot still digs."""
    changed = False
    for slot in _slots(state):
        if (slot.get("expandtype") == dig.RENTAL and slot.get("rental_end") is not None
                and not _held(slot, now)):
            slot["rental_end"] = None
            slot.pop("rental_itemid", None)
            changed = True
    return changed


def _ending_slots(state, gridid, now):
    """The digging slots a completion ends: that grid's, or every one for grid 0."""
    return [s for s in _slots(state) if s.get("status") == dig.DIGGING
            and clk.from_text(s.get("end")) > now
            and (gridid == 0 or to_int(s.get("gridid")) == gridid)]


def _completion_price(master, slots, now):
    """The shortening-stone row of the longest remaining time: the first row whose seconds
    cover it, else the last; (0, 0) without a slot or a table."""
    rows = master.shortening_stones
    if not slots or not rows:
        return 0, 0
    remaining = max(clk.from_text(s.get("end")) - now for s in slots) / clk.TICKS_PER_SECOND
    _, gold, silver = next((r for r in rows if r[0] >= remaining), rows[-1])
    return gold, silver


def _tutorial_gift(item, state):
    """The main tutorial's own item, free while it runs; after it, never sold."""
    if not is_tutorial_item(item):
        return False
    if not st.in_main_tutorial(state):
        raise Refused(REFUSED)
    return True


def _price(game, state, item, gridid, now):
    if _tutorial_gift(item, state):
        return 0, 0
    if _group(item) == MINING_END:
        return _completion_price(game.master, _ending_slots(state, gridid, now), now)
    return max(0, to_int(item.get("gold"))), max(0, to_int(item.get("silver")))


def quote(game, account, item, gridid=0):
    """The fields of the item's group against the account, with the price to be charged."""
    s, now = account["state"], game.now()
    status, group = s["status"], _group(item)
    gold, silver = _price(game, s, item, gridid, now)
    answer = {"priceinfo": {"pricekind": "0", "gold": str(gold), "silver": str(silver)},
              "effectnum": str(to_int(item.get("effectnum"))),
              "effecttime": str(to_int(item.get("effecttime")))}
    if group == LEVEL_UP:
        level = to_int(status.get("axelv"))
        answer.update(maxaxelv=str(len(AXE_LEVELS)), before=_level_info(level),
                      after=_level_info(level + 1))
    elif group == RECOVERY:
        st.recover_picks(s, now)
        answer.update(beforeaxenum=str(to_int(status.get("axe"))),
                      afteraxenum=str(to_int(item.get("effectnum"))))
    elif group == BOX_SIZE_UP:
        answer.update(nowgridnum=str(to_int(s.get("maxbox"))), maxgridnum=str(MAX_BOX),
                      expandnum=str(to_int(item.get("effectnum"))))
    elif group == MINING_SIZE_UP:
        usable = sum(1 for x in _slots(s)
                     if to_int(x.get("gridid")) <= MAX_DIG_GRID and _usable(x, now))
        answer.update(nowgridnum=str(usable), maxgridnum=str(MAX_DIG_GRID), expandnum="1")
    answer["playerinfo"] = game.status(account)
    return answer


def _apply(game, account, item, gridid, now):
    """Checks the purchase against the state (raising Refused with nothing changed), then
    applies it."""
    s = account["state"]
    status, group = s["status"], _group(item)
    effecttime = max(0, to_int(item.get("effecttime")))
    if group == LEVEL_UP:
        level = to_int(status.get("axelv"))
        if level + 1 >= len(AXE_LEVELS):
            raise Refused(REFUSED)
        yield
        maxnum, recovery = AXE_LEVELS[level + 1]
        status.update(axelv=str(level + 1), maxaxe=str(maxnum), axerecoverynum=str(recovery))
    elif group == RECOVERY:
        st.recover_picks(s, now)
        restores = to_int(item.get("effectnum"))
        if to_int(status.get("axe")) >= restores:
            raise Refused(PICKS_FULL)
        yield
        status["axe"] = str(to_int(status.get("axe")) + restores)
    elif group == BOX_SIZE_UP:
        if to_int(s.get("maxbox")) >= MAX_BOX:
            raise Refused(REFUSED)
        yield
        s["maxbox"] = str(min(MAX_BOX, to_int(s["maxbox"]) + max(0, to_int(item.get("effectnum")))))
    elif group == MINING_SIZE_UP:
        slot = next((x for x in _slots(s) if x.get("expandtype") == dig.RENTAL
                     and to_int(x.get("gridid")) <= MAX_DIG_GRID and not _held(x, now)), None)
        if slot is None:
            raise Refused(REFUSED)
        yield
        slot["rental_end"] = now + effecttime * MINUTE
        slot["rental_itemid"] = str(item.get("itemid"))
    elif group == REWARD_UP:
        if effect_end(s, "rewardup") > now:
            raise Refused(REFUSED)
        yield
        _set_effect(s, "rewardup", item, now)
    else:
        slots = _ending_slots(s, gridid, now)
        if not slots:
            raise Refused(REFUSED)
        yield
        # A completion ends digs; it starts no shortening of the digs that follow.
        for slot in slots:
            slot["end"] = now
            slot["timeitem"] = 1
    st.refresh_party_flags(s)


def _set_effect(state, key, item, now):
    try:
        name = base64.b64decode(str(item.get("itemname", ""))).decode("utf-8")
    except ValueError:
        name = ""
    state.setdefault("effects", {})[key] = {
        "effectnum": to_int(item.get("effectnum")),
        "end": now + max(0, to_int(item.get("effecttime"))) * MINUTE, "name": name}


def purchase(game, account, item, req):
    """Buys the item in the currency the posted prices name (gold when its posted gold is not
    0, else silver) at the server's price; raises Refused with nothing changed."""
    s, now = account["state"], game.now()
    key = req.get("buykey")
    key = key if isinstance(key, str) and key else ""
    kept = s.get("shop_buys", {})
    if key and key in kept:
        answer = copy.deepcopy(kept[key])
        answer["playerinfo"] = game.status(account)
        return answer
    gridid = to_int(req.get("gridid"))
    answer = quote(game, account, item, gridid)
    answer.pop("playerinfo")
    gold, silver = _price(game, s, item, gridid, now)  # a tutorial item past it: refused
    gift = is_tutorial_item(item)
    if gift:
        cost = (0, 0)  # the lesson's free row, a silver row priced "0"
    elif to_int(req.get("gold")) > 0:
        cost = (gold, 0)
    elif to_int(req.get("silver")) > 0:
        cost = (0, silver)
    else:
        raise Refused(REFUSED)
    if max(cost) <= 0 and not gift:  # not sold for that currency: never for nothing
        raise Refused(REFUSED)
    answer["priceinfo"] = {"pricekind": "0" if cost[0] else "1", "gold": str(cost[0]),
                           "silver": str(cost[1])}
    steps = _apply(game, account, item, gridid, now)
    next(steps)  # the state checks; Refused leaves everything as it was
    try:
        prices.charge(s["status"], *cost)
    except prices.ShortBalance as e:
        raise Refused(e.code) from None
    next(steps, None)
    if key:
        kept[key] = copy.deepcopy(answer)
        while len(kept) > KEPT_BUYS:
            kept.pop(next(iter(kept)))
        s["shop_buys"] = kept
    # One save: the charge, the change and the kept answer together.
    answer["playerinfo"] = game.status(account)
    return answer
