"""Composition (synthesis_reinforce_exec): the baits are eaten from the stored box, their
experience goes to the base, which levels up to its limit, and the power it costs is taken.
The numbers are the client's preview worked out again from the request: the experience the
bait entries carry (as the box answer gave them), capped at what the level limit takes, the
level the base's rows reach, and the cost in the client's single precision, free during the
main tutorial. A re-sent request whose baits are already gone is answered as the first was,
so a retry never composes twice."""
import json

from . import replies
from . import state as st
from .errors import BAD_REQUEST, ApiError, field as _field, refuse
from .masterdata import to_int
from .single import INT_MAX, f32_of_int, saturate_int64

COMPOSE_BAIT = 2  # the bait kind composition eats
MAX_BAITS = 5


def reinforce_power(exp, level):
    """Experience x current level x 3, taken through single precision and back as the
    client's preview takes it, so both sides name the same cost above 2^24 too."""
    return saturate_int64(f32_of_int(saturate_int64(max(0, exp) * max(0, level) * 3)))


def _materials(req):
    text = _field(req, "itemlist", "")
    try:
        items = json.loads(text) if isinstance(text, str) else None
    except ValueError:
        items = None
    if not isinstance(items, list) or not 1 <= len(items) <= MAX_BAITS:
        refuse()
    seqs = [str(i.get("boxseq", "")) if isinstance(i, dict) else "" for i in items]
    if "" in seqs or len(set(seqs)) != len(seqs):
        refuse()
    return seqs


def outcome(master, state, base, baits):
    """(experience gained, new level, cost) of feeding the bait entries to the base."""
    level, limit = to_int(base["lv"]), max(1, to_int(base["lvlimit"]))
    # The client adds up the entries' experience in 64 bits and takes at most an int of it.
    gained = min(INT_MAX, sum(max(0, to_int(e.get("exp"))) for e in baits))
    mid = to_int(base["id"])
    exp = to_int(base["exp"])
    # The experience past what the limit takes is not paid for.
    cap = master.limit_exp(mid, limit)
    if cap is not None and exp + gained > cap:
        gained = max(0, cap - exp)
    # A stored level above what its experience reads is kept: composition never lowers one.
    new_level = max(level, master.monster_level(mid, exp + gained, limit)[0])
    cost = 0 if st.in_main_tutorial(state) else reinforce_power(gained, level)
    return gained, new_level, cost


def handlers(game):
    def gone(account, req, mark):
        return all(st.box_entry(account["state"], q) is None for q in mark or [])

    def grant(account, req):
        s = account["state"]
        seqs = _materials(req)
        base = st.box_entry(s, str(_field(req, "monsterseq", "")))
        if base is None or base["boxkind"] != "2":
            refuse()
        if to_int(base["lv"]) >= max(1, to_int(base["lvlimit"])):
            refuse()
        table = game.master.bait_table()
        baits = []
        for seq in seqs:
            e = st.box_entry(s, seq)
            bait = table.get(to_int(e["id"])) if e and e["boxkind"] == "3" else None
            if bait is None or bait["kind"] != COMPOSE_BAIT or e.get("favoriteflg") == "1":
                refuse()
            baits.append(e)
        gained, new_level, cost = outcome(game.master, s, base, baits)
        power = to_int(s["status"]["power"])
        if cost > power:
            raise ApiError(BAD_REQUEST)
        s["box"] = [e for e in s["box"] if e["boxseq"] not in seqs]
        base["exp"], base["lv"] = str(to_int(base["exp"]) + gained), str(new_level)
        s["status"]["power"] = str(power - cost)
        st.refresh_party_flags(s)
        answer = {"power": s["status"]["power"], "maxbox": s["maxbox"], "num": str(len(s["box"])),
                  "playerinfo": st.status_record(s, game.now()), "boxlist": list(s["box"])}
        return answer, seqs

    return {"synthesis_reinforce_exec": replies.once(game, "synthesis_reinforce_exec", gone,
                                                     grant)}
