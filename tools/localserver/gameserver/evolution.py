"""synthesis_evolution_exec: the base monster of the box, at its level limit, becomes one of
its next forms. The route is the request's 0-based position among the non-empty routes of the
base's monster_evolution row; the first matching non-favourite heroes and baits of the box are
consumed and the power is taken, unless the new form would push a party past its cost limit,
which is answered with the parties over it and changes nothing."""
import math

from . import replies
from . import state as st
from .errors import BAD_REQUEST, ApiError, field as _field
from .masterdata import evolution_routes, hero_text_ids, monster_growth_columns, to_int
from .single import f32, round_half_even


def evolution_power(stage, block):
    """The client's GameFormula.EvolutionPower, step for step in single precision."""
    if block == 0:
        return 0
    p = f32(math.pow(float(stage), f32(4.415)))
    q = f32(p / f32(float(block)))
    r = f32((p + q * -0.25) * 1500.0)
    s = f32(r / 100.0)
    return int(f32(round_half_even(s) * 100.0))


def _materials(game, route):
    """The route's pieces the client lists: heroes with a hero and a hero_text row, baits with
    a bait row, as (boxkind, id) in order."""
    texts = hero_text_ids(game.master)
    baits = {b for b, _ in game.master.baits}
    heroes = [("1", h) for h in route["heroes"] if h in game.master.heroes and h in texts]
    return heroes + [("3", b) for b in route["baits"] if b in baits]


def _party_cost_over(game, s, base, new_id):
    growth = monster_growth_columns(game.master)
    limit = to_int(s["maxcost"])
    over = []
    for party in s["parties"]:
        if base["boxseq"] not in party["members"]:
            continue
        total = 0
        for seq in party["members"]:
            e = st.box_entry(s, seq)
            if e is None:
                continue
            mid = new_id if seq == base["boxseq"] else to_int(e["id"])
            total += growth.get(mid, {}).get("cost", 0)
        if total > limit:
            over.append({"partyname": party["partyname"], "overcost": str(total - limit)})
    return over


def handler(game):

    def made(account, req, mark):
        # A re-sent request finds its form already made: the answer it had, not a second one.
        base = st.box_entry(account["state"], str(_field(req, "boxseq")))
        return bool(mark) and base is not None and base["id"] == mark and base["lv"] == "1"

    def grant(account, req):
        s = account["state"]
        seq, number = str(_field(req, "boxseq")), str(_field(req, "evolutionno"))
        base = st.box_entry(s, seq)
        if base is None or base["boxkind"] != "2" or not number.isdigit():
            raise ApiError(BAD_REQUEST)
        base_id = to_int(base["id"])
        monster = game.master.monsters.get(base_id)
        growth = monster_growth_columns(game.master).get(base_id)
        routes = [r for r in evolution_routes(game.master).get(base_id, []) if r is not None]
        if (monster is None or growth is None or monster["evolution"] >= growth["evolutionMax"]
                or to_int(base["lv"]) != to_int(base["lvlimit"]) or int(number) >= len(routes)):
            raise ApiError(BAD_REQUEST)
        route = routes[int(number)]
        new_id = route["evoId"]
        if new_id not in game.master.monsters:
            raise ApiError(BAD_REQUEST)
        taken = []
        for kind, item_id in _materials(game, route):
            entry = next((e for e in s["box"] if e["boxkind"] == kind and e["id"] == str(item_id)
                          and e["favoriteflg"] != "1" and e["boxseq"] not in taken), None)
            if entry is None:
                raise ApiError(BAD_REQUEST)
            taken.append(entry["boxseq"])
        tutorial = st.in_main_tutorial(s)
        power = 0 if tutorial else evolution_power(monster["evolution"], monster["blockLv"])
        if to_int(s["status"]["power"]) < power:
            raise ApiError(BAD_REQUEST)
        over = _party_cost_over(game, s, base, new_id)
        if over:
            return {"iscostover": "1", "costoverlist": over}, None

        s["box"] = [e for e in s["box"] if e["boxseq"] not in taken]
        for party in s["parties"]:
            party["members"] = [m for m in party["members"] if m not in taken]
        s["status"]["power"] = str(to_int(s["status"]["power"]) - power)
        base.update({"id": str(new_id), "lv": "1", "lvlimit": "10", "exp": "0", "skilllv": "1",
                     "pskilllv": "1"})
        book = s.setdefault("book_monsters", [])
        if str(new_id) not in book:
            book.append(str(new_id))
            s.setdefault("book_new", {"monsters": 0, "heroes": 0})["monsters"] += 1
        st.refresh_party_flags(s)
        _, _, next_exp = game.master.monster_level(new_id, 0, 10)
        record = st.box_data_record(s)
        answer = {"iscostover": "0", "maxbox": record["maxbox"], "num": record["num"],
                  "levelupexp": str(next_exp), "newmonsterbook": record["newmonsterbook"],
                  "newherobook": record["newherobook"], "newbox": "0",
                  "playerinfo": st.status_record(s, game.now()), "boxlist": record["boxlist"],
                  "costoverlist": []}
        return answer, str(new_id)

    return {"synthesis_evolution_exec": replies.once(game, "synthesis_evolution_exec", made,
                                                     grant)}
