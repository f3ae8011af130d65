"""Skill inheritance: a base monster takes up to five materials of its block level. The
client holds no formula for the gains, so the rule is this server's own (README, "Skill
inheritance"):

- a skill bait (bait kind 3) or a monster of the base's species adds the base's active skill's
  materialExp to its skill experience; a level needs 100 x level experience, up to the
  skill's highest level (the level with the fewest turns, the later one on a tie);
- every monster material adds its plusExp (monster table) to the base's plus experience;
  each plus needs 100, up to PLUS_LIMIT;
- the cost is the client's InheritancePower1 over the base's plus, the material count, the
  experience the skill still needs to its next level, its level and the same-species count.

The account keeps each monster's plus experience in its box entry and its skill experience
beside the box (state "skill_exp"). An execution sent again after its materials are gone gets
the first answer again, so a retried request is never granted twice."""
import json

from . import replies
from . import state as st
from .errors import BAD_REQUEST, ApiError, field as _field
from .masterdata import inheritance_tables, to_int
from .single import f32, round_half_even

PLUS_LIMIT = 10
PLUS_EXP_STEP = 100
SKILL_BAIT_KIND = 3
MAX_MATERIALS = 5


# -- the cost, written apart from the client's GameFormula -------------------------------------

def inheritance_power3(plus, consume):
    x = f32(plus + 10)
    y = f32(f32(f32(x * x) * 50) / 100)
    return int(f32(round_half_even(y) * 100)) * consume


def inheritance_power2(next_skill_exp, skill_lv, same_id, consume):
    a = f32(next_skill_exp * 100)
    b = f32(skill_lv + 1)
    y = f32(f32(a * f32(b * b)) / 100)
    return int(f32(round_half_even(y) * 100)) * (consume + same_id)


def inheritance_power1(plus, consume, next_skill_exp, skill_lv, same_id):
    return (inheritance_power3(plus, consume)
            + inheritance_power2(next_skill_exp, skill_lv, same_id, consume))


# -- the rule ---------------------------------------------------------------------------------

def max_skill_level(turns):
    best, fewest = 0, None
    for level, turn in enumerate(turns[:10], start=1):
        if turn > 0 and (fewest is None or turn <= fewest):
            best, fewest = level, turn
    return best


def skill_step(level):
    return 100 * max(1, level)


class Refused(Exception):
    pass


def _skill_of(master, base):
    m = master.monsters.get(to_int(base["id"]))
    skill_id = m["activeSkill"] if m else 0
    return skill_id, inheritance_tables(master)["skills"].get(skill_id)


def _block_of(master, entry):
    if entry["boxkind"] == "2":
        m = master.monsters.get(to_int(entry["id"]))
        return m["blockLv"] if m else 0
    bait = inheritance_tables(master)["baits"].get(to_int(entry["id"]))
    return bait["blockLv"] if bait else 0


def materials_of(master, s, monsterseq, itemlist_text):
    """The base and its materials from a request, or Refused: the base a monster of the box,
    one to five distinct materials of its block level, none a hero, a favourite, a party
    member or the base, every bait a skill bait."""
    base = st.box_entry(s, monsterseq)
    if base is None or base["boxkind"] != "2":
        raise Refused()
    try:
        items = json.loads(itemlist_text or "")
    except (TypeError, ValueError):
        raise Refused() from None
    if not isinstance(items, list) or not 1 <= len(items) <= MAX_MATERIALS:
        raise Refused()
    seqs = [str(i.get("boxseq")) if isinstance(i, dict) else None for i in items]
    if None in seqs or len(set(seqs)) != len(seqs) or base["boxseq"] in seqs:
        raise Refused()
    in_party = {m for p in s["parties"] for m in p["members"]}
    tables = inheritance_tables(master)
    materials = []
    for seq in seqs:
        e = st.box_entry(s, seq)
        if (e is None or e["boxkind"] not in ("2", "3") or e["favoriteflg"] == "1"
                or seq in in_party or _block_of(master, e) != _block_of(master, base)):
            raise Refused()
        if e["boxkind"] == "3":
            bait = tables["baits"].get(to_int(e["id"]))
            if not bait or bait["kind"] != SKILL_BAIT_KIND:
                raise Refused()
        materials.append(e)
    return base, materials


def estimate(master, s, base, materials):
    """What the base becomes, and the cost; nothing is changed."""
    tables = inheritance_tables(master)
    skill_id, skill = _skill_of(master, base)
    level, top = to_int(base["skilllv"]), max_skill_level(skill["turns"]) if skill else 0
    exp = to_int(s.get("skill_exp", {}).get(base["boxseq"], 0))
    plus, plus_exp = to_int(base["plus"]), to_int(base["plusexp"])
    same = sum(1 for e in materials if e["boxkind"] == "2" and e["id"] == base["id"])
    skill_materials = same + sum(1 for e in materials if e["boxkind"] == "3")
    next_exp = max(0, skill_step(level) - exp) if skill and level < top else 0
    need = inheritance_power1(plus, len(materials), next_exp, level, same)
    if skill and level < top:
        exp += skill_materials * skill["materialExp"]
        while level < top and exp >= skill_step(level):
            exp -= skill_step(level)
            level += 1
    if not skill or level >= top:
        exp = 0
    plus_exp += sum(tables["plus_exps"].get(to_int(e["id"]), 0)
                    for e in materials if e["boxkind"] == "2")
    while plus < PLUS_LIMIT and plus_exp >= PLUS_EXP_STEP:
        plus_exp -= PLUS_EXP_STEP
        plus += 1
    if plus >= PLUS_LIMIT:
        plus, plus_exp = PLUS_LIMIT, 0
    turn = skill["turns"][level - 1] if skill and 1 <= level <= 10 else 0
    return {"skilllv": level if skill else 0, "exp": exp,
            "exp_d": skill_step(level) if skill and level < top else 0, "skillturn": turn,
            "plus": plus, "plusexp": plus_exp, "needpower": need}


def exp_record(master, s, entry):
    skill_id, skill = _skill_of(master, entry)
    level, top = to_int(entry["skilllv"]), max_skill_level(skill["turns"]) if skill else 0
    below = skill is not None and level < top
    return {"boxseq": entry["boxseq"], "lv": str(level),
            "exp_n": str(to_int(s.get("skill_exp", {}).get(entry["boxseq"], 0)) if below else 0),
            "exp_d": str(skill_step(level) if below else 0),
            "plusexp_n": str(to_int(entry["plusexp"])), "plusexp_d": str(PLUS_EXP_STEP)}


def exp_data_list(master, s):
    return [exp_record(master, s, e) for e in s["box"] if e["boxkind"] == "2"]


def handlers(game):
    """The three kinds' handlers over the game's accounts and master data."""

    def checked(account, req):
        try:
            return materials_of(game.master, account["state"], str(_field(req, "monsterseq")),
                                _field(req, "itemlist"))
        except Refused:
            raise ApiError(BAD_REQUEST) from None

    def data(account, req, form):
        return {"pluslimit": str(PLUS_LIMIT),
                "expdatalist": exp_data_list(game.master, account["state"])}

    def estimate_kind(account, req, form):
        base, materials = checked(account, req)
        e = estimate(game.master, account["state"], base, materials)
        return {"skilllv": str(e["skilllv"]), "exp_n": str(e["exp"]), "exp_d": str(e["exp_d"]),
                "skillturn": str(e["skillturn"]), "percent": "100",
                "needpower": str(e["needpower"]), "plus": str(e["plus"]),
                "plusexp": str(e["plusexp"]), "plusexp_n": str(e["plusexp"]),
                "plusexp_d": str(PLUS_EXP_STEP)}

    def gone(account, req, mark):
        # The same request again once its materials are gone: the first answer again.
        return all(st.box_entry(account["state"], q) is None for q in mark or [])

    def grant(account, req):
        s = account["state"]
        try:
            base, materials = materials_of(game.master, s, str(_field(req, "monsterseq")),
                                           str(_field(req, "itemlist")))
        except Refused:
            raise ApiError(BAD_REQUEST) from None
        e = estimate(game.master, s, base, materials)
        status = s["status"]
        if to_int(status["power"]) < e["needpower"]:
            raise ApiError(BAD_REQUEST)
        status["power"] = str(to_int(status["power"]) - e["needpower"])
        before = to_int(s.get("skill_exp", {}).get(base["boxseq"], 0))
        if e["skilllv"]:
            base["skilllv"] = str(e["skilllv"])
        base["plus"], base["plusexp"] = str(e["plus"]), str(e["plusexp"])
        s.setdefault("skill_exp", {})[base["boxseq"]] = e["exp"]
        eaten = {m["boxseq"] for m in materials}
        s["box"] = [x for x in s["box"] if x["boxseq"] not in eaten]
        for seq in eaten:
            s["skill_exp"].pop(seq, None)
        st.refresh_party_flags(s)
        box = st.box_data_record(s)
        answer = {"power": status["power"], "maxbox": box["maxbox"], "num": box["num"],
                  "skillexp": str(e["exp"]), "skillexp_prev": str(before),
                  "skillexp_next": str(e["exp_d"]),
                  "playerinfo": st.status_record(s, game.now()),
                  "boxlist": box["boxlist"], "expdatalist": exp_data_list(game.master, s)}
        return answer, sorted(eaten)

    return {"synthesis_inheritance_data": data,
            "synthesis_inheritance_estimate": estimate_kind,
            "synthesis_inheritance_exec": replies.once(game, "synthesis_inheritance_exec", gone,
                                                        grant)}
