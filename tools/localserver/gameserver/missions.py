"""The missions of an account: progress kept per mission in the state's "missions"
({"<id>": {value, clear, received, period}}), counters moved by the handlers that see the
play (login days, stage clears, best combo and score, dungeons cleared, heroes sent to dig),
values read from the account (rank, books, captured heroes, found recipes), the daily reset
at 04:00 and the monthly one on the 1st at 04:00 in Japan time on the server clock, and the
receive kinds. A mission is paid once: a received one is refused, and a receive sent again
while nothing changed gets its first answer (`replies`), so a retry is never granted twice."""
import time

from . import clock as clk
from . import state as st
from .masterdata import to_int

DAILY, MONTHLY, CONSTANCY = 1, 2, 3
RESET_HOUR = 4
BOX_KINDS = (1, 2, 3)  # rewards that need room in the box

# Conditions the handlers count.
LOGIN, DUNGEON, COMBO, CLEAR_DUNGEON, SCORE, DIG_NUM = 1, 3, 14, 15, 17, 20
# Conditions read from the account each time.
RANK, HERO_BOOK, MONSTER_BOOK, RECIPE, HERO_NUM, ALL_CLEAR = 2, 8, 9, 13, 19, 23
# Kept as the best value reached, not summed.
BEST_OF = {COMBO, SCORE}


class MissionRefused(Exception):
    """An unknown mission, one not cleared or one already received."""


def _mission_time(now_ticks):
    """The server clock in Japan time moved back to the 04:00 reset, as a struct_time."""
    seconds = (now_ticks - clk.EPOCH_TICKS) // clk.TICKS_PER_SECOND + (9 - RESET_HOUR) * 3600
    return time.gmtime(seconds)


def period_of(mission_type, now_ticks):
    """The reset period a progress belongs to: the mission day, the mission month, or none."""
    t = _mission_time(now_ticks)
    if mission_type == DAILY:
        return f"{t.tm_year:04d}-{t.tm_mon:02d}-{t.tm_mday:02d}"
    if mission_type == MONTHLY:
        return f"{t.tm_year:04d}-{t.tm_mon:02d}"
    return ""


def _records(state):
    return state.setdefault("missions", {})


def _record(state, mission, now_ticks, create=True):
    """The mission's record of the current period; a record of a past period starts again."""
    records = _records(state)
    key = str(mission["id"])
    period = period_of(mission["type"], now_ticks)
    rec = records.get(key)
    if rec is not None and str(rec.get("period", "")) != period:
        del records[key]
        rec = None
    if rec is None and create:
        rec = records[key] = {"value": "0", "clear": 0, "received": 0, "period": period}
    return rec


def _settle(rec, mission):
    if mission["condition"] == CLEAR_DUNGEON:
        reached = str(rec.get("value", "")).count("_") >= 2
    else:
        reached = to_int(rec.get("value")) >= max(1, mission["target"])
    if reached:
        rec["clear"] = 1


def _account_value(state, mission, cleared_others):
    cond = mission["condition"]
    if cond == RANK:
        return to_int(state["status"].get("lv"))
    if cond == HERO_BOOK:
        return len(set(state.get("heroes", [])))
    if cond == MONSTER_BOOK:
        return len({e["id"] for e in state.get("box", []) if e.get("boxkind") == "2"}
                   | {str(m) for m in state.get("monster_book", [])})
    if cond == HERO_NUM:
        return sum(1 for e in state.get("box", []) if e.get("boxkind") == "1")
    if cond == RECIPE:
        return 1 if mission["target"] in {to_int(r) for r in state.get("recipes", [])} else 0
    if cond == ALL_CLEAR:
        return cleared_others
    return None


def refresh(master, state, now_ticks):
    """Resets past periods and reads the account-derived values; the records after it."""
    for m in master.missions:
        _record(state, m, now_ticks, create=False)
    for m in master.missions:
        if m["condition"] == ALL_CLEAR:
            continue
        value = _account_value(state, m, 0)
        if value is None:
            continue
        rec = _record(state, m, now_ticks, create=value > 0)
        if rec is not None and not rec.get("received"):
            rec["value"] = str(value)
            _settle(rec, m)
    for m in master.missions:
        if m["condition"] != ALL_CLEAR:
            continue
        records = _records(state)
        others = sum(1 for o in master.missions if o["id"] != m["id"]
                     and records.get(str(o["id"]), {}).get("clear"))
        rec = _record(state, m, now_ticks, create=others > 0)
        if rec is not None and not rec.get("received"):
            rec["value"] = str(others)
            _settle(rec, m)
    return _records(state)


def advance(master, state, now_ticks, condition, amount=1, event=0):
    """Moves every mission of the condition by amount (or to it, for the best-of ones)."""
    for m in master.missions:
        if m["condition"] != condition or (m["event"] and m["event"] != event):
            continue
        rec = _record(state, m, now_ticks)
        if rec.get("clear"):
            continue
        old = to_int(rec.get("value"))
        rec["value"] = str(max(old, amount) if condition in BEST_OF else old + amount)
        _settle(rec, m)


def on_login_day(master, state, now_ticks, day):
    """Counts one login day per Japan-time day (the daily bonus's day rule)."""
    if state.get("mission_login_day") == day:
        return
    state["mission_login_day"] = day
    advance(master, state, now_ticks, LOGIN)


def on_stage_result(master, state, now_ticks, battle, stage_name, cleared, score, combo):
    """A won battle counts a clear, its combo and score, and its dungeon once every stage of
    that dungeon has a clear."""
    if not cleared:
        return
    event = to_int((battle.get("start") or {}).get("eventid", 0))
    advance(master, state, now_ticks, DUNGEON, 1, event)
    advance(master, state, now_ticks, COMBO, combo, event)
    advance(master, state, now_ticks, SCORE, score, event)
    land, dungeon = to_int(battle["land"]), to_int(battle["dungeon"])
    stages = [s for s in master.stages if s["land"] == land and s["dungeon"] == dungeon]
    clears = state.get("clears", {})
    if not stages or any(clears.get(f"{land}_{dungeon}_{s['stage']}", {}).get("rank", "Z") == "Z"
                         for s in stages):
        return
    for m in master.missions:
        if m["condition"] == CLEAR_DUNGEON and (m["value2"], m["value3"]) == (land, dungeon):
            rec = _record(state, m, now_ticks)
            if not rec.get("clear"):
                rec["value"] = f"{land}_{dungeon}_{stage_name}"
                _settle(rec, m)


def waiting_count(master, state, now_ticks):
    """The cleared missions whose reward was not taken: the home's badge."""
    records = refresh(master, state, now_ticks)
    return sum(1 for r in records.values() if r.get("clear") and not r.get("received"))


def data_records(master, state, now_ticks):
    records = refresh(master, state, now_ticks)
    known = {m["id"] for m in master.missions}
    return [{"missionid": to_int(k), "value": str(r.get("value", "0")),
             "clearflg": 1 if r.get("clear") else 0, "receiveflg": 1 if r.get("received") else 0}
            for k, r in records.items() if to_int(k) in known]


def _payable(state, records, mission):
    """Cleared, not received, and its reward fits: a receive would pay it now."""
    rec = records.get(str(mission["id"]))
    if not rec or not rec.get("clear") or rec.get("received"):
        return False
    return (mission["kind"] not in BOX_KINDS
            or len(state["box"]) + max(1, mission["num"]) <= to_int(state["maxbox"]))


def receive(master, state, now_ticks, chosen, give):
    """Pays the chosen missions in master order through give(kind, id, count); a box reward
    the box cannot hold stays unreceived. The answer's item list and recipe releases."""
    records = refresh(master, state, now_ticks)
    items, releases = [], []
    for m in chosen:
        if not _payable(state, records, m):
            continue
        rec = records[str(m["id"])]
        give(m["kind"], m["item"], m["num"])
        rec["received"] = 1
        items.append({"missionid": m["id"], "itemid": m["item"], "itemkind": m["kind"],
                      "itemnum": m["num"], "newcollection": 0, "plus": 0})
        if m["condition"] == RECIPE:
            st.know_recipe(state, m["target"])
            releases.append({"recipeId": m["target"]})
    st.refresh_party_flags(state)
    return {"itemlist": items, "recipeReleaseResponseParams": releases}


def paid_marks(state, answer):
    """[missionid, period] of each mission a receive's answer paid."""
    records = _records(state)
    return [[i["missionid"], str(records.get(str(i["missionid"]), {}).get("period", ""))]
            for i in answer["itemlist"]]


def settled(master, state, now_ticks, chosen, marks):
    """Whether a receive that paid marks changed nothing since: each of them still received
    in its period, and none of chosen payable now. A receive sent again then pays nothing,
    and gets the first answer instead of an empty or refused one."""
    records = refresh(master, state, now_ticks)
    for mission_id, period in marks or []:
        rec = records.get(str(mission_id))
        if not rec or not rec.get("received") or str(rec.get("period", "")) != period:
            return False
    return not any(_payable(state, records, m) for m in chosen)


def chosen_one(master, state, now_ticks, mission_id):
    """The one mission a single receive names; MissionRefused unless it can be paid."""
    records = refresh(master, state, now_ticks)
    m = next((m for m in master.missions if m["id"] == mission_id), None)
    rec = records.get(str(mission_id)) if m else None
    if not rec or not rec.get("clear") or rec.get("received"):
        raise MissionRefused(mission_id)
    return [m]


def chosen_of_type(master, mission_type, skip_box_kinds):
    return [m for m in master.missions if m["type"] == mission_type
            and not (skip_box_kinds and m["kind"] in BOX_KINDS)]
