"""The dig slots of an account: `gacha_info` lists them against the server clock,
`gacha_start` sends a hero team to a free slot and `gacha_end` collects an ended one. The slots live in the account's state under "dig":
{"slots": [...], "next_digseq": n}; tests write them through `POST account` `state`.

A slot: gridid, expandtype (1 normal, 2 rental), rental_end (plain ticks or null), status
("free" or "digging"), end (plain ticks), heroes ([{boxseq, heroid}]), rank, grade,
skillkind, skillid, recipe, timeitem, shortening and rewardup ({effectnum, end, name} or
null). A collected slot keeps what it paid ("collected") until its next dig, so a retried
collection is answered again without paying twice."""
import copy
import json

from . import clock as clk
from . import state as st
from .errors import refuse
from .masterdata import to_int

NORMAL, RENTAL = 1, 2
FREE, DIGGING = "free", "digging"
# Status texts of the answer.
DIG_FREE, DIG_DIGGING, DIG_ENDED = "0", "1", "2"
# The prizes a collection draws from: item kinds monster (2), bait (3) and stone (7).
PRIZE_KINDS = (2, 3, 7)
PRIZE_COUNT = (1, 10)
STONE_COUNT = (1, 5)
FALLBACK_PRIZES = {2: [1, 2, 3], 3: [1, 2], 7: [7002]}


def empty_slot(gridid, expandtype=NORMAL, rental_end=None):
    return {"gridid": gridid, "expandtype": expandtype, "rental_end": rental_end,
            "status": FREE, "end": None, "heroes": [], "rank": "", "grade": 0,
            "skillkind": 0, "skillid": 0, "recipe": 0, "timeitem": 0,
            "shortening": None, "rewardup": None}


def new_dig():
    """Grids 1 and 2 normal and free; 3 to 5 rentable, not rented; 6 the record past the
    rental maximum, rentable as well."""
    slots = [empty_slot(g) for g in (1, 2)] + [empty_slot(g, RENTAL) for g in (3, 4, 5, 6)]
    return {"slots": slots, "next_digseq": 1}


def dig_of(state):
    dig = state.get("dig")
    if not isinstance(dig, dict) or not isinstance(dig.get("slots"), list):
        dig = state["dig"] = new_dig()
    dig.setdefault("next_digseq", 1)
    return dig


def _slots(state):
    return sorted((s for s in dig_of(state)["slots"] if isinstance(s, dict)),
                  key=lambda s: to_int(s.get("gridid")))


def _ended(slot, now):
    return slot.get("status") == DIGGING and clk.from_text(slot.get("end")) <= now


def _effect(slot, key):
    e = slot.get(key) if isinstance(slot.get(key), dict) else None
    if e is None:
        return {f"{key}_endtime": "0", f"{key}_name": "", f"{key}_effectnum": "0"}
    end = clk.from_text(e.get("end"))
    return {f"{key}_endtime": clk.utc_text(end) if end else "0",
            f"{key}_name": st.b64(str(e.get("name", ""))),
            f"{key}_effectnum": str(to_int(e.get("effectnum")))}


def _running_effect(state, key, now):
    """The account's effect of key as a slot keeps it, or None when it is not running."""
    e = (state.get("effects") or {}).get(key)
    if not isinstance(e, dict) or clk.from_text(e.get("end")) <= now:
        return None
    return {"effectnum": to_int(e.get("effectnum")), "end": clk.from_text(e.get("end")),
            "name": str(e.get("name", ""))}


def running_effects(state, now):
    """The ends and names of the account's running effects as the answers' top-level fields;
    "0" and "" for one not running."""
    out = {}
    for key in ("shortening", "rewardup"):
        e = _running_effect(state, key, now)
        out[f"{key}_endtime"] = clk.utc_text(e["end"]) if e else "0"
        out[f"{key}_name"] = st.b64(e["name"]) if e else ""
    return out


def prize_factor(slot):
    """What a collection multiplies its prizes by: a reward-up of number n pays n + 1 times,
    as the slot shows it ("2倍" for 1)."""
    e = slot.get("rewardup") if isinstance(slot.get("rewardup"), dict) else None
    return 1 + max(0, to_int(e.get("effectnum"))) if e else 1


def slot_record(slot, now):
    digging = slot.get("status") == DIGGING
    end = clk.from_text(slot.get("end")) if digging else 0
    record = {
        "gridid": str(to_int(slot.get("gridid"))),
        "digstatus": (DIG_ENDED if _ended(slot, now) else DIG_DIGGING) if digging else DIG_FREE,
        "enddate": clk.utc_text(end) if end else "0",
        "skillid": str(to_int(slot.get("skillid"))),
        "skillkind": str(to_int(slot.get("skillkind"))),
        "herolist": [{"heroid": str(to_int(h.get("heroid")))} for h in slot.get("heroes") or []
                     if isinstance(h, dict)] if digging else [],
        "rank": str(slot.get("rank") or "") if digging else "",
        "grade": str(to_int(slot.get("grade"))) if digging else "0",
        "digexpandtype": to_int(slot.get("expandtype")) or NORMAL,
        "timeitem": str(to_int(slot.get("timeitem"))),
    }
    record.update(_effect(slot, "shortening"))
    record.update(_effect(slot, "rewardup"))
    if slot.get("rental_end") is not None:
        record["rental_endtime"] = clk.utc_text(clk.from_text(slot["rental_end"]))
    return record


def _box_full(state):
    return len(state["box"]) >= to_int(state["maxbox"])


def gacha_info(game, account, canned):
    """The slot list in grid order; the lottery list stays the canned one."""
    s, now = account["state"], game.now()
    slots = _slots(s)
    game.save(account)
    answer = dict(canned or {})
    answer.update({"boxfullflg": "1" if _box_full(s) else "0",
                   "maxnormallist": str(len(slots)),
                   "normallist": [slot_record(x, now) for x in slots]})
    return answer


def _prize_ids(game, kind):
    ids = [i for i, k in game.master.items if k == kind]
    if kind == 2:
        ids = sorted(game.master.monsters)[:5] or ids
    return ids or FALLBACK_PRIZES[kind]


def _draw_prizes(game):
    prizes = []
    for _ in range(game.rng.randint(*PRIZE_COUNT)):
        kind = game.rng.choice(PRIZE_KINDS)
        item_id = game.rng.choice(_prize_ids(game, kind))
        num = game.rng.randint(*STONE_COUNT) if kind == 7 else 1
        prizes.append((kind, item_id, num))
    return prizes


def _item_record(kind, item_id, num):
    return {"itemid": str(item_id), "itemkind": str(kind), "itemnum": str(num), "level": "1",
            "plus": "0", "newflag": "0", "rate": "0"}


def gacha_end(game, account, gridid):
    """Collects the ended slot of gridid: the box takes what it holds, the rest goes to the
    presents. An unknown grid or a slot not ended is refused with nothing
    changed; a slot collected and not dug since answers what it paid again."""
    s, now = account["state"], game.now()
    slot = next((x for x in _slots(s) if to_int(x.get("gridid")) == to_int(gridid)), None)
    if slot is None or str(gridid).strip() == "":
        refuse()
    if slot.get("status") == FREE and isinstance(slot.get("collected"), dict):
        answer = copy.deepcopy(slot["collected"])
        answer["playerinfo"] = game.status(account)
        return answer
    if not _ended(slot, now):
        refuse()
    dig = dig_of(s)
    digseq = to_int(slot.get("digseq")) or dig["next_digseq"]
    dig["next_digseq"] = max(dig["next_digseq"], digseq) + 1
    items, presents = [], []
    factor = prize_factor(slot)
    for kind, item_id, num in _draw_prizes(game) * factor:
        if kind in (1, 2, 3) and len(s["box"]) + num > to_int(s["maxbox"]):
            game.give_present(account, kind, item_id, num, "dig")
            presents.append({"itemid": str(item_id), "itemkind": str(kind), "itemnum": str(num)})
        else:
            game._give(account, kind, item_id, num)
            items.append(_item_record(kind, item_id, num))
    recipe = to_int(slot.get("recipe"))
    if recipe:
        st.know_recipe(s, recipe, success=True)
    st.refresh_party_flags(s)
    answer = {"itemlist": items, "presentlist": presents, "digseq": str(digseq),
              "recipeID": recipe}
    kept = {"expandtype": to_int(slot.get("expandtype")) or NORMAL,
            "rental_end": slot.get("rental_end")}
    slot.clear()
    slot.update(empty_slot(to_int(gridid), kept["expandtype"], kept["rental_end"]))
    slot["collected"] = copy.deepcopy(answer)
    # One write of the account: the prizes, the presents and the freed slot together.
    answer["playerinfo"] = game.status(account)
    return answer


# Rank ids 1 to 4 are the letters "D" to "A"; any other id reads "E".
RANK_LETTERS = {1: "D", 2: "C", 3: "B", 4: "A"}
RARITY_POINTS = {"UR": 3, "SR": 2, "R": 1}


def dig_rank(master, hero_ids):
    """The team's common dig skill ranks it; otherwise the mean of its rarity points,
    rounded half up, over the heroes the table knows."""
    heroes = [master.heroes.get(i) for i in hero_ids]
    skills = {h["digSkillID"] if h else 0 for h in heroes}
    if hero_ids and len(skills) == 1 and 0 not in skills:
        return master.dig_skill_ranks.get(skills.pop(), 0)
    known = [h for h in heroes if h]
    if not known:
        return 0
    return int(sum(RARITY_POINTS.get(h["rarity"], 0) for h in known) / len(known) + 0.5)


def dig_grade(master, hero_ids):
    points = sum(master.heroes[i]["lv"] for i in hero_ids if i in master.heroes)
    return next((g for g, lo, hi in master.dig_grades if lo <= points <= hi), 0)


def _hero_ids(state, herolist):
    """The hero ids of the box entries the list names, in its order; an entry that is not a
    hero of the box stands as id 0, which no table holds."""
    try:
        records = json.loads(herolist) if isinstance(herolist, str) else None
    except ValueError:
        records = None
    if not isinstance(records, list) or not all(
            isinstance(r, dict) and isinstance(r.get("boxseq"), str) for r in records):
        refuse()
    heroes = {str(e.get("boxseq")): to_int(e.get("id")) for e in state["box"]
              if str(e.get("boxkind")) == "1"}
    return [heroes.get(r["boxseq"], 0) for r in records]


def gacha_estimate(game, account, gridid, herolist):
    """The rank letter and grade of the team for the slot of gridid, with the running effects
    a dig started now would keep; an unknown grid or a list that is not of box sequences is
    refused."""
    s = account["state"]
    slot = next((x for x in _slots(s) if to_int(x.get("gridid")) == to_int(gridid)), None)
    if slot is None or str(gridid).strip() == "":
        refuse()
    ids = _hero_ids(s, herolist)
    answer = {"rank": RANK_LETTERS.get(dig_rank(game.master, ids), "E"),
              "grade": str(dig_grade(game.master, ids))}
    # The items a dig started now would run with: the account's, not the free slot's.
    answer.update(running_effects(s, game.now()))
    # How long a dig started now would take, in seconds, so the confirmation can say it; a
    # team that forms a recipe digs for the recipe's time, as the start will.
    recipe = next((r for _, r in sorted(game.master.recipes.items())
                   if recipe_matches(r, [i for i in ids if i])), None)
    answer["digtime"] = str(int(dig_seconds(game, s, ids, recipe, game.now())))
    return answer


# A dig's length by rank id (0 "E" to 4 "A"), a few minutes so that a run sees digs end; a
# recipe team digs for its recipe's digTime instead.
DIG_MINUTES = {0: 2, 1: 3, 2: 4, 3: 5, 4: 6}


def dig_seconds(game, s, hero_ids, recipe, now):
    """A dig's length for the team started now: the recipe's digTime or the rank's minutes,
    cut by a running shortening's number in percent."""
    seconds = (recipe["digTime"] if recipe and recipe["digTime"] > 0
               else DIG_MINUTES.get(dig_rank(game.master, hero_ids), DIG_MINUTES[0]) * 60)
    shortening = _running_effect(s, "shortening", now)
    if shortening:
        seconds = seconds * (100 - max(0, min(100, shortening["effectnum"]))) / 100
    return seconds


def _common_skill(master, hero_ids):
    skills = {master.heroes[i]["digSkillID"] if i in master.heroes else 0 for i in hero_ids}
    return skills.pop() if len(skills) == 1 else 0


# The selection has four places.
MAX_TEAM = 4


def busy_heroes(state):
    """The box sequences of the heroes standing in a digging team (ended and not collected
    too: the collection pays for them)."""
    return {str(h.get("boxseq")) for x in _slots(state) if x.get("status") == DIGGING
            for h in x.get("heroes") or [] if isinstance(h, dict)}


def recipe_matches(recipe, hero_ids):
    """Whether the team is one of the recipe's: at least two heroes, the key hero among them,
    every hero one of the recipe's and none twice. An empty place (id 0) is never one of a
    recipe's heroes, whatever the table lists beside its key hero."""
    members = {h for h in recipe["heroes"] if h}
    key = recipe["heroes"][0] if recipe["heroes"] else 0
    return (len(hero_ids) >= 2 and key in hero_ids and len(set(hero_ids)) == len(hero_ids)
            and all(h in members for h in hero_ids))


def gacha_start(game, account, gridid, herolist, recipe_id):
    """Sends the team to the free slot of gridid and stores the dig there; the answer and
    the slot's grid and sequence, by which a retry knows its dig. Refused with nothing
    changed: an unknown grid, a slot not free or a rental slot not rented, an empty team or
    one of more than four, an entry that is not a hero of this box or is named twice, a hero
    locked as a favourite or one already digging in another slot, a recipe the tables do not
    know or whose team this is not."""
    s, now = account["state"], game.now()
    slots = _slots(s)
    slot = next((x for x in slots if to_int(x.get("gridid")) == to_int(gridid)), None)
    if slot is None or str(gridid).strip() == "" or slot.get("status") != FREE:
        refuse()
    if to_int(slot.get("expandtype")) == RENTAL and (
            slot.get("rental_end") is None or clk.from_text(slot["rental_end"]) <= now):
        refuse()
    try:
        records = json.loads(herolist) if isinstance(herolist, str) else None
    except ValueError:
        records = None
    if not isinstance(records, list) or not 1 <= len(records) <= MAX_TEAM or not all(
            isinstance(r, dict) and isinstance(r.get("boxseq"), str) for r in records):
        refuse()
    seqs = [r["boxseq"] for r in records]
    heroes = {str(e.get("boxseq")): e for e in s["box"] if str(e.get("boxkind")) == "1"}
    busy = busy_heroes(s)
    if len(set(seqs)) != len(seqs) or any(
            q not in heroes or str(heroes[q].get("favoriteflg")) == "1" or q in busy
            for q in seqs):
        refuse()
    ids = [to_int(heroes[q].get("id")) for q in seqs]
    recipe = None
    if to_int(recipe_id):
        recipe = game.master.recipes.get(to_int(recipe_id))
        if recipe is None or not recipe_matches(recipe, ids):
            refuse()
    rank = dig_rank(game.master, ids)
    seconds = dig_seconds(game, s, ids, recipe, now)
    # The effects running at the start ride with the dig: a shortening cuts its length (in
    # dig_seconds), a reward-up multiplies what it pays.
    effects = {key: _running_effect(s, key, now) for key in ("shortening", "rewardup")}
    end = now + int(seconds * clk.TICKS_PER_SECOND)
    dig = dig_of(s)
    digseq = dig["next_digseq"]
    dig["next_digseq"] = digseq + 1
    skill = _common_skill(game.master, ids)
    slot.pop("collected", None)
    slot.update({"status": DIGGING, "start": now, "end": end, "digseq": digseq,
                 "heroes": [{"boxseq": q, "heroid": i} for q, i in zip(seqs, ids)],
                 "rank": RANK_LETTERS.get(rank, "E"), "grade": dig_grade(game.master, ids),
                 "skillkind": 1 if skill else 0, "skillid": skill,
                 "recipe": to_int(recipe_id) if recipe else 0, **effects})
    answer = {"enddate": clk.utc_text(end), "skillid": str(skill),
              "playerinfo": st.status_record(s, now), "digseq": str(digseq),
              "shortening_effectnum": _effect(slot, "shortening")["shortening_effectnum"],
              "rewardup_effectnum": _effect(slot, "rewardup")["rewardup_effectnum"]}
    return answer, {"gridid": to_int(gridid), "digseq": digseq}


def still_digging(state, mark):
    """Whether the dig a start made (its grid and sequence) is still on its slot."""
    if not isinstance(mark, dict):
        return False
    slot = next((x for x in _slots(state) if to_int(x.get("gridid")) == mark.get("gridid")),
                None)
    return (slot is not None and slot.get("status") == DIGGING
            and to_int(slot.get("digseq")) == mark.get("digseq"))
