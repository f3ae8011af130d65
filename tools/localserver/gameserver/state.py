"""One account's game state as a JSON document and the protocol records built from it.
Numbers the records declare as texts are kept as texts here too, so what test control
writes is what the client receives."""
import base64

from . import clock as clk
from .masterdata import to_int

PARTY_COUNT = 5
PARTY_SIZE = 5
MAIN_TUTORIAL_END = 19
# A sample hero converted gives its level as experience: three pass the first rank.
CONVERT_HERO_LEVEL = 40
CONVERT_MONSTER_LEVEL = 3
# The level limit add_box_entry gives every entry.
SAMPLE_LEVEL_LIMIT = 10


def in_main_tutorial(state) -> bool:
    return to_int(state["status"].get("maintutorial")) < MAIN_TUTORIAL_END


def b64(text: str) -> str:
    return base64.b64encode(text.encode("utf-8")).decode("ascii")


def unb64(text) -> str:
    try:
        return base64.b64decode(str(text or ""), validate=True).decode("utf-8")
    except ValueError:
        return ""


def new_state(master, name_b64, now_ticks, sample=False):
    status = {
        "name": name_b64 or "", "lv": "1", "exp": "0", "exp_prev": "0", "exp_next": "99",
        "power": "100", "axe": "10", "axe_plus": "0", "maxaxe": "10",
        "axerecoverydate": "0", "maxaxerecoverydate": "0", "axerecoverynum": "1",
        "axerecoverytime": "5", "silver": "1000", "gold": "100", "freegold": "100",
        "paygold": "0", "axelv": "0", "boxfull": "0", "digcnt": "0", "salelimitcnt": "0",
        "noticecnt": "0", "presentcnt": "0", "maintutorial": "0",
        "subtutorial": "0" * 15}
    state = {"status": status, "box": [], "parties": [], "clears": {}, "heroes": [],
             "battles": {}, "next_boxseq": 1, "next_battle": 1, "maxbox": "100",
             "maxcost": "999", "axe_base_ticks": None, "offsetSec": 0, "freezeTime": "",
             "maxcombo": 0, "flags": {}, "book_monsters": [],
             "book_new": {"monsters": 0, "heroes": 0}}
    seqs = [add_box_entry(state, "2", m["id"], now_ticks)["boxseq"]
            for m in master.starting_monsters(PARTY_SIZE)]
    for n in range(1, PARTY_COUNT + 1):
        state["parties"].append({"partyno": str(n), "partyname": b64(f"パーティ{n}"),
                                 "members": list(seqs)})
    if sample:
        add_sample_entries(state, master, now_ticks)
    refresh_party_flags(state)
    return state


def add_sample_entries(state, master, now_ticks):
    """The monster room's sample box after the party: a monster of each block level (the
    first a favourite) at levels rising within the limit, two captured heroes and a bait of
    each kind, all in no party."""
    party = {m["id"] for m in master.starting_monsters(PARTY_SIZE)}
    for n, m in enumerate(master.sample_monsters(party)):
        entry = add_monster_at_level(state, master, m["id"], now_ticks,
                                     min(2 * (n + 1), SAMPLE_LEVEL_LIMIT))
        if n == 0:
            entry["favoriteflg"] = "1"
    for hero_id in master.sample_heroes(2):
        add_box_entry(state, "1", hero_id, now_ticks)
        capture_hero(state, hero_id)
    for bait_id in master.sample_baits():
        add_box_entry(state, "3", bait_id, now_ticks)
    add_sample_recipes(state, master)
    # The conversion's monsters are others than the composition's base, which its lesson guides.
    compose_base = {m["id"] for m in master.sample_monsters(party)[:1]}
    add_convert_samples(state, master, now_ticks, set(party) | compose_base)
    add_sample_compose_entries(state, master, now_ticks, party)
    add_sample_event_monsters(state, master, now_ticks)
    add_sample_pre_register_heroes(state, master, now_ticks)
    add_sample_inheritance(state, master, now_ticks)
    # Last: the evolve lessons and tests take the last monster at its limit as the evolving one.
    add_sample_evolution(state, master, now_ticks)


# The recipe of the pre-registration reward team, whose heroes stay out of conversion.
PRE_REGISTER_RECIPE_ID = 24


def add_sample_pre_register_heroes(state, master, now_ticks):
    """Two of the pre-registration recipe's four heroes (its key hero and first partner), so
    the conversion meets heroes it may not take and a dig team can hold part of the recipe."""
    heroes = master.recipes.get(PRE_REGISTER_RECIPE_ID, {}).get("heroes", [])
    for hero_id in [h for h in heroes if h in master.heroes][:2]:
        add_box_entry(state, "1", hero_id, now_ticks)
        capture_hero(state, hero_id)


def add_convert_samples(state, master, now_ticks, avoid=()):
    """Entries worth converting: three seasoned heroes whose levels together pass the first
    rank (more of the sample's captured heroes, so the books stay as they were), and two low
    monsters of the first block level."""
    heroes = master.sample_heroes(2)
    for n in range(3):
        add_box_entry(state, "1", heroes[n % len(heroes)], now_ticks, lv=CONVERT_HERO_LEVEL)
    low = [m for m in master.sample_monsters(avoid) if m["blockLv"] == 1][:1]
    for m in low * 2:
        add_monster_at_level(state, master, m["id"], now_ticks, CONVERT_MONSTER_LEVEL)



# Composition's sample: the level of its base and the composition baits (below and at rank 3).
SAMPLE_COMPOSE_LEVEL = 3
SAMPLE_COMPOSE_BAITS = (11, 11, 12)
# Power enough to feed the sample's baits to its base.
SAMPLE_COMPOSE_POWER = 20000


def add_sample_compose_entries(state, master, now_ticks, party):
    """A base below its limit, its experience where its level starts, and baits to feed it."""
    monsters = master.sample_monsters(party)
    if monsters:
        m = monsters[0]
        table = master.monster_levels.get((m["blockLv"], m["evolution"])) or []
        exp = next((frm for lv, frm in table if lv == SAMPLE_COMPOSE_LEVEL),
                   (SAMPLE_COMPOSE_LEVEL - 1) * 100)
        entry = add_box_entry(state, "2", m["id"], now_ticks, lv=SAMPLE_COMPOSE_LEVEL)
        entry["exp"] = str(exp)
    for bait_id in SAMPLE_COMPOSE_BAITS:
        add_box_entry(state, "3", bait_id, now_ticks)
    # A bait's entry carries its experience, which the client's preview adds up.
    baits = master.bait_table()
    for e in state["box"]:
        if e["boxkind"] == "3" and to_int(e["id"]) in baits:
            e["exp"] = str(baits[to_int(e["id"])]["exp"])
    status = state["status"]
    status["power"] = str(max(to_int(status["power"]), SAMPLE_COMPOSE_POWER))


def add_sample_event_monsters(state, master, now_ticks):
    """The first bonus monster of each bonus dungeon of the first event that has any, for the
    box's event-special marks."""
    specials = master.event_special_monsters()
    for event_id in sorted(specials):
        for dungeon_id in sorted(specials[event_id]):
            monster_id = specials[event_id][dungeon_id][0]
            if monster_id in master.monsters:
                add_box_entry(state, "2", monster_id, now_ticks)
        return


def add_sample_inheritance(state, master, now_ticks):
    """For skill inheritance: a base whose active skill is below its highest level, two more
    of its species (one fed before, so it carries plus experience), two skill baits of its
    block level, and the power a few inheritances cost."""
    from .inheritance import SKILL_BAIT_KIND, max_skill_level
    from .masterdata import inheritance_tables
    tables = inheritance_tables(master)
    in_party = {to_int(e["id"]) for e in state["box"] if e["boxkind"] == "2"}
    for m in sorted(master.monsters.values(), key=lambda m: (m["blockLv"] != 2, m["id"])):
        skill = tables["skills"].get(m["activeSkill"])
        baits = [b for b, v in sorted(tables["baits"].items())
                 if v["kind"] == SKILL_BAIT_KIND and v["blockLv"] == m["blockLv"]]
        if m["enabled"] and m["id"] not in in_party and skill and baits \
                and max_skill_level(skill["turns"]) > 1:
            break
    else:
        return
    add_monster_at_level(state, master, m["id"], now_ticks, 10)
    add_box_entry(state, "2", m["id"], now_ticks)
    add_box_entry(state, "2", m["id"], now_ticks)["plusexp"] = "30"
    for _ in range(2):
        add_box_entry(state, "3", baits[0], now_ticks)
    state["status"]["power"] = "1000000"


def add_sample_evolution(state, master, now_ticks):
    """A monster at its level limit with every piece of its first route, for the evolve box:
    the lowest id the tables let evolve whose pieces all have their rows."""
    from .masterdata import evolution_routes, hero_text_ids, monster_growth_columns
    growth, texts = monster_growth_columns(master), hero_text_ids(master)
    baits = {b for b, _ in master.baits}
    for mid, routes in sorted(evolution_routes(master).items()):
        m, g = master.monsters.get(mid), growth.get(mid)
        route = next((r for r in routes if r is not None), None)
        if (not m or not m["enabled"] or not g or m["evolution"] >= g["evolutionMax"] or not route
                or not all(h in master.heroes and h in texts for h in route["heroes"])
                or not all(b in baits for b in route["baits"])):
            continue
        add_monster_at_level(state, master, mid, now_ticks, 10)
        for hero_id in route["heroes"]:
            add_box_entry(state, "1", hero_id, now_ticks)
            capture_hero(state, hero_id)
        for bait_id in route["baits"]:
            add_box_entry(state, "3", bait_id, now_ticks)
        return


def capture_hero(state, hero_id):
    """Keeps a hero as captured; a first capture is a new entry of the hero book."""
    if hero_id in state["heroes"]:
        return
    state["heroes"].append(hero_id)
    state.setdefault("book_new", {"monsters": 0, "heroes": 0})["heroes"] += 1


def add_box_entry(state, kind, item_id, now_ticks, lv=1):
    seq = state["next_boxseq"]
    state["next_boxseq"] = seq + 1
    entry = {"boxseq": str(seq), "boxkind": kind, "id": str(item_id), "lv": str(lv),
             "lvlimit": str(SAMPLE_LEVEL_LIMIT), "exp": "0", "skilllv": "1", "pskilllv": "1", "plus": "0",
             "plusexp": "0", "partyflg": "0", "getdate": clk.utc_text(now_ticks),
             "favoriteflg": "0"}
    state["box"].append(entry)
    if kind == "2":
        # The monster book holds every monster ever in the box.
        seen = state.setdefault("book_monsters", [])
        if str(item_id) not in seen:
            seen.append(str(item_id))
            state.setdefault("book_new", {"monsters": 0, "heroes": 0})["monsters"] += 1
    return entry


def add_monster_at_level(state, master, monster_id, now_ticks, lv):
    """A monster entry whose experience is where its level begins, so the client's level
    table and the entry agree."""
    entry = add_box_entry(state, "2", monster_id, now_ticks, lv=lv)
    entry["exp"] = str(master.level_start_exp(to_int(monster_id), lv))
    return entry


def box_entry(state, boxseq):
    return next((e for e in state["box"] if e["boxseq"] == str(boxseq)), None)


def apply_account_fields(state, fields):
    """The fields of the control endpoint's POST account written into an account's state:
    "status" and "flags" merged key by key, "box", "parties", "clears" and "heroes" replaced,
    "state" merging any other top-level field; the party flags follow the parties."""
    for key in ("status", "flags"):
        if key in fields:
            if not isinstance(fields[key], dict):
                raise ValueError(f"{key} must be an object")
            state[key].update({k: v for k, v in fields[key].items()})
    for key in ("box", "parties", "clears", "heroes"):
        if key in fields:
            state[key] = fields[key]
    if isinstance(fields.get("state"), dict):
        state.update(fields["state"])
    if "status" in fields and "axe" in fields["status"]:
        state["axe_base_ticks"] = None  # a set pick count starts its recovery afresh
    refresh_party_flags(state)


def refresh_party_flags(state):
    in_party = {m for p in state["parties"] for m in p["members"]}
    for e in state["box"]:
        e["partyflg"] = "1" if e["boxseq"] in in_party else "0"
    state["status"]["boxfull"] = "1" if len(state["box"]) >= to_int(state["maxbox"]) else "0"


# -- picks recover over server time ------------------------------------------------------

def _recovery_step(status):
    minutes = max(1, to_int(status.get("axerecoverytime")))
    return minutes * 60 * clk.TICKS_PER_SECOND, max(1, to_int(status.get("axerecoverynum")))


def recover_picks(state, now_ticks):
    status = state["status"]
    axe, cap = to_int(status["axe"]), to_int(status["maxaxe"])
    base = state.get("axe_base_ticks")
    step, num = _recovery_step(status)
    if axe >= cap:
        state["axe_base_ticks"] = None
        status["axerecoverydate"] = status["maxaxerecoverydate"] = clk.utc_text(now_ticks)
        return
    if base is None:
        base = now_ticks
    steps = max(0, (now_ticks - base) // step)
    axe = min(cap, axe + steps * num)
    base += steps * step
    status["axe"] = str(axe)
    if axe >= cap:
        state["axe_base_ticks"] = None
        status["axerecoverydate"] = status["maxaxerecoverydate"] = clk.utc_text(now_ticks)
        return
    state["axe_base_ticks"] = base
    missing_steps = -(-(cap - axe) // num)
    status["axerecoverydate"] = clk.utc_text(base + step)
    status["maxaxerecoverydate"] = clk.utc_text(base + missing_steps * step)


def can_spend_picks(status, cost):
    """The one pick rule of every stage start: the picks and the bonus picks together must
    reach the cost."""
    return to_int(status.get("axe")) + to_int(status.get("axe_plus")) >= cost


def spend_picks(state, cost, now_ticks):
    """Spends a start's cost, the bonus picks first (they do not recover, so they go before
    the picks that would); False, with nothing spent, when the start is short."""
    recover_picks(state, now_ticks)
    status = state["status"]
    if not can_spend_picks(status, cost):
        return False
    bonus = to_int(status.get("axe_plus"))
    from_bonus = min(bonus, max(0, cost))
    axe = to_int(status["axe"]) - (cost - from_bonus)
    status["axe_plus"] = str(bonus - from_bonus)
    if state.get("axe_base_ticks") is None and axe < to_int(status["maxaxe"]):
        state["axe_base_ticks"] = now_ticks
    status["axe"] = str(axe)
    recover_picks(state, now_ticks)
    return True


def set_player_exp(state, master, exp):
    level, exp_from, exp_to = master.player_level(exp)
    st = state["status"]
    st.update(exp=str(exp), lv=str(level), exp_prev=str(exp_from), exp_next=str(exp_to))


def status_record(state, now_ticks):
    recover_picks(state, now_ticks)
    return dict(state["status"])


# -- monster records ---------------------------------------------------------------------

def monster_list_record(entry, orderno):
    return {"boxseq": entry["boxseq"], "orderno": str(orderno), "monsterid": entry["id"],
            "monsterlv": entry["lv"], "monsterlvlimit": entry["lvlimit"], "exp": entry["exp"],
            "skilllv": entry["skilllv"], "favoriteflg": entry["favoriteflg"],
            "plus": entry["plus"]}


def party_monsters(state, party):
    out = []
    for order, seq in enumerate(party["members"], start=1):
        entry = box_entry(state, seq)
        if entry is not None:
            out.append(monster_list_record(entry, order))
    return out


def party(state, partyno):
    return next((p for p in state["parties"] if p["partyno"] == str(partyno)), None)


def monster_responses(state, master, entries=None):
    entries = entries if entries is not None else [e for e in state["box"] if e["boxkind"] == "2"]
    out = []
    for e in entries:
        m = master.monsters.get(to_int(e["id"]))
        out.append({"monsterID": to_int(e["id"]), "attack": m["attack"] if m else 0,
                    "lv": to_int(e["lv"]), "plus": to_int(e["plus"])})
    return out


def _book_owned(ids, records):
    enabled = {i for i, r in records.items() if r["enabled"]}
    return sorted({to_int(i) for i in ids} & enabled)


def book_rates(state, master):
    """(monster book, hero book) filled, in whole percent, as the books count their entries."""
    monsters = _book_owned(state.get("book_monsters", []), master.monsters)
    heroes = _book_owned(state.get("heroes", []), master.heroes)
    return (len(monsters) * 100 // max(1, master.monster_book_size()),
            len(heroes) * 100 // max(1, master.hero_book_size()))


def _book_record(state, book, ids, records, total, key):
    """A book's answer: the enabled ids owned, by ascending id, and the book's size; answering
    it clears the count of new entries box_data reports."""
    owned = _book_owned(ids, records)
    state.setdefault("book_new", {"monsters": 0, "heroes": 0})[book] = 0
    return {"getedNum": len(owned), "allNum": total, key: owned}


def collection_monster_record(state, master):
    return _book_record(state, "monsters", state.get("book_monsters", []), master.monsters,
                        master.monster_book_size(), "monsterIds")


def collection_hero_record(state, master):
    return _book_record(state, "heroes", state.get("heroes", []), master.heroes,
                        master.hero_book_size(), "heroIds")


def known_recipes(state):
    """The account's recipes, id text -> succeeded, the released ones (state.recipeReleases)
    joined as not succeeded; an account that kept a plain list of ids reads it the same way."""
    kept = state.get("recipes", {})
    recipes = ({str(to_int(i)): False for i in kept} if isinstance(kept, list)
               else {str(to_int(k)): bool(v) for k, v in kept.items()})
    for release in state.get("recipeReleases", []):
        recipes.setdefault(str(to_int(release.get("recipeId"))), False)
    recipes.pop("0", None)
    return recipes


def know_recipe(state, recipe_id, success=False):
    """The account knows the recipe; success stays once reached."""
    recipes = known_recipes(state)
    key = str(to_int(recipe_id))
    recipes[key] = recipes.get(key, False) or bool(success)
    state["recipes"] = recipes


def new_recipe_count(state):
    reported = {str(i) for i in state.get("recipes_reported", [])}
    return sum(1 for k in known_recipes(state) if k not in reported)


def collection_newrecipe_record(state, master):
    """The recipe book: each known recipe with whether it succeeded and its heroes the account
    has captured, by ascending id; answering it clears the count box_data reports."""
    recipes = known_recipes(state)
    state["recipes"] = recipes
    state["recipes_reported"] = sorted(recipes, key=int)
    captured = {to_int(h) for h in state.get("heroes", [])}
    out = []
    for key in sorted(recipes, key=int):
        heroes = master.recipes.get(int(key), {}).get("heroes", [])
        out.append({"recipeId": int(key), "isSuccess": 1 if recipes[key] else 0,
                    "heroIds": [h for h in heroes if h > 0 and h in captured]})
    return {"newRecipes": out}


def add_sample_recipes(state, master):
    """One recipe not succeeded that needs a hero the account has not captured, and one
    succeeded."""
    captured = set(state["heroes"])
    ids = sorted(master.recipes)
    open_one = next((i for i in ids
                     if any(h > 0 and h not in captured for h in master.recipes[i]["heroes"])),
                    None)
    if open_one is None:
        return
    know_recipe(state, open_one)
    done = next((i for i in ids if i != open_one), None)
    if done is not None:
        know_recipe(state, done, success=True)


def box_data_record(state):
    new = state.get("book_new", {})
    return {"maxbox": state["maxbox"], "num": str(len(state["box"])),
            "newmonsterbook": str(new.get("monsters", 0)),
            "newherobook": str(new.get("heroes", 0)), "newbox": "0",
            "newrecipebook": new_recipe_count(state),
            "boxlist": list(state["box"])}
