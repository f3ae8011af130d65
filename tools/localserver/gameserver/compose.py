"""Composition (synthesis_reinforce_exec): the baits are eaten from the stored box, their
experience goes to the base, which levels up to its limit by the stage results' rule, and the
power it costs is taken. A re-sent request whose baits are already gone is answered as the
first was, so a retry never composes twice."""
import json

from .masterdata import to_int
from . import state as st

COMPOSE_BAIT = 2  # the bait kind composition eats
MAX_BAITS = 5


def reinforce_power(exp, level):
    """The client's rule: experience x current level x 3."""
    return max(0, exp) * max(0, level) * 3


def handlers(game):
    from .game import ApiError, BAD_REQUEST, _field

    def refuse():
        raise ApiError(BAD_REQUEST)

    def materials(req):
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

    def reinforce_exec(account, req, form):
        s = account["state"]
        base_seq = str(_field(req, "monsterseq", ""))
        seqs = materials(req)
        key = [base_seq] + seqs
        last = s.get("last_reinforce")
        if last and last.get("key") == key and all(st.box_entry(s, q) is None for q in seqs):
            return last["answer"]
        base = st.box_entry(s, base_seq)
        if base is None or base["boxkind"] != "2":
            refuse()
        level, limit = to_int(base["lv"]), max(1, to_int(base["lvlimit"]))
        if level >= limit:
            refuse()
        baits = game.master.bait_table()
        gained = 0
        for seq in seqs:
            e = st.box_entry(s, seq)
            bait = baits.get(to_int(e["id"])) if e and e["boxkind"] == "3" else None
            if bait is None or bait["kind"] != COMPOSE_BAIT or e.get("favoriteflg") == "1":
                refuse()
            gained += bait["exp"]
        mid = to_int(base["id"])
        exp = to_int(base["exp"])
        # The experience past what the limit takes is not paid for (the client's preview).
        cap = game.master.limit_exp(mid, limit)
        if cap is not None and exp + gained > cap:
            gained = max(0, cap - exp)
        cost = reinforce_power(gained, level)
        power = to_int(s["status"]["power"])
        if cost > power:
            refuse()
        s["box"] = [e for e in s["box"] if e["boxseq"] not in seqs]
        new_exp = exp + gained
        # A stored level above what its experience reads is kept: composition never lowers one.
        new_level = max(level, game.master.monster_level(mid, new_exp, limit)[0])
        base["exp"], base["lv"] = str(new_exp), str(new_level)
        s["status"]["power"] = str(power - cost)
        st.refresh_party_flags(s)
        answer = {"power": s["status"]["power"], "maxbox": s["maxbox"], "num": str(len(s["box"])),
                  "playerinfo": game.status(account), "boxlist": list(s["box"])}
        s["last_reinforce"] = {"key": key, "answer": answer}
        game.save(account)
        return answer

    return {"synthesis_reinforce_exec": reinforce_exec}
