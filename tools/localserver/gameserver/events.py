"""The guerrilla (kind 7) and hierarchy (kind 8) events played on stages of their own. An
account keeps "event_clears" ({"<event>_<land>_<dungeon>_<stage>": {rank, hiscore}}) and
"event_listed" ({"<event>": ["<dungeon>_<stage>", ...]}, what the event's last listing showed
open, so that the next one marks what opened since as new). Stages open one after another
in (dungeon, stage) order, as the campaign's do; a dungeon is open with its first stage."""
import time

from . import clock as clk
from .masterdata import to_int

GUERRILLA, HIERARCHY = 7, 8
EVENT_CLOSED = "0251"  # the error-code table's "the event has ended"
START_KINDS = {"guerrilla_start": GUERRILLA, "hierarchy_start": HIERARCHY}
RESULT_KINDS = {"guerrilla_result_reflect": GUERRILLA, "hierarchy_result_reflect": HIERARCHY}


def clear_key(event, land, dungeon, stage):
    return f"{event}_{land}_{dungeon}_{stage}"


def _clears(state):
    return state.setdefault("event_clears", {})


def japan_now(now_ticks):
    """The server clock in Japan time, as the tables write their times."""
    seconds = (now_ticks - clk.EPOCH_TICKS) // clk.TICKS_PER_SECOND + 9 * 3600
    return time.strftime("%Y/%m/%d %H:%M:%S", time.gmtime(seconds))


def in_window(master, event, now_ticks):
    """A guerrilla event inside one of its windows (start <= now <= end); an empty bound is
    open that way."""
    now = japan_now(now_ticks)
    return any((not start or start <= now) and (not end or now <= end)
               for _, start, end in master.guerrilla_windows.get(event, []))


def is_cleared(state, stage):
    c = _clears(state).get(clear_key(stage["event"], stage["land"], stage["dungeon"],
                                     stage["stage"]))
    return c is not None and c["rank"] not in ("", "Z")


def open_stages(master, state, event, land):
    """The event's stages on the land that are open: the first, and each one whose
    predecessor is cleared."""
    out, previous_cleared = [], True
    for s in master.event_stages_of(event, land):
        if not previous_cleared:
            break
        out.append(s)
        previous_cleared = is_cleared(state, s)
    return out


def stage_entry(game, account, s, is_open, is_new):
    state = account["state"]
    c = _clears(state).get(clear_key(s["event"], s["land"], s["dungeon"], s["stage"]))
    cleared = c is not None and c["rank"] not in ("", "Z")
    return {"stageid": str(s["stage"]), "clearrank": c["rank"] if c else "",
            "hiscore": str(c["hiscore"] if c else 0), "openflg": "1" if is_open else "0",
            "newflg": "1" if is_new else "0", "herolist": game.heroes_of_stage(account, s),
            # The first-clear reward is offered until the stage is cleared.
            "itemlist": [] if cleared else game.reward_items(s["firstReward"])}


def dungeon_list(game, account, event, land):
    """The dungeon list answer of an open event; the listing is remembered for the new flags."""
    state = account["state"]
    opened = {(s["dungeon"], s["stage"]) for s in open_stages(game.master, state, event, land)}
    listed = state.setdefault("event_listed", {})
    before = {tuple(to_int(p) for p in k.split("_")) for k in listed.get(str(event), [])}
    dungeons = {}
    for s in game.master.event_stages_of(event, land):
        dungeons.setdefault(s["dungeon"], []).append(s)
    out = []
    for d, stages in sorted(dungeons.items()):
        items = [stage_entry(game, account, s, (d, s["stage"]) in opened,
                             (d, s["stage"]) in opened and (d, s["stage"]) not in before)
                 for s in stages]
        first_open = (d, stages[0]["stage"]) in opened
        out.append({"eventid": str(event), "dungeonid": str(d),
                    "openflg": "1" if first_open else "0",
                    "newflg": "1" if first_open and (d, stages[0]["stage"]) not in before else "0",
                    "stagelist": items})
    listed[str(event)] = [f"{d}_{st}" for d, st in sorted(opened)]
    return out


def check_open(game, event, kind=None, windows=True):
    """False for an event that is not open on the server clock (or not of the kind asked
    for) and, with windows, for a guerrilla event outside every window."""
    open_ids = {e["eventId"] for e in game.open_events()}
    actual = game.master.event_kinds.get(event)
    if event not in open_ids or actual not in (GUERRILLA, HIERARCHY):
        return False
    if kind is not None and actual != kind:
        return False
    return not windows or actual != GUERRILLA or in_window(game.master, event, game.now())


def record_result(state, battle, rank, score, ranks):
    """Records an event battle's clear and best score; True on the stage's first clear."""
    key = clear_key(battle["event"], battle["land"], battle["dungeon"], battle["stage"])
    clears = _clears(state)
    old = clears.get(key)
    first = rank != "Z" and (old is None or old["rank"] in ("", "Z"))
    best = dict(old) if old else {"rank": "Z", "hiscore": 0}
    if ranks[rank] > ranks.get(best["rank"], 0):
        best["rank"] = rank
    best["hiscore"] = max(best["hiscore"], score)
    clears[key] = best
    return first
