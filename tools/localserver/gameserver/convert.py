"""The box's conversion (box_item_exchange): the listed entries leave the stored box, and
the account gains power and player experience by the client's own rule, so the two sides
show the same totals. A hero standing in a digging team is not converted. A re-sent list
that the last conversion already took gets that conversion's answer again instead of a
refusal or a second grant."""
import json

from . import dig
from . import replies
from . import state as st
from .errors import BAD_REQUEST, ApiError, field as _field
from .masterdata import change_powers, to_int


def _gains(powers, entries):
    """(power, exp) of the entries: a hero gives its level as experience, a monster or a bait
    its table's power a level times its level, a level below 1 counting 1."""
    power = exp = 0
    for e in entries:
        level = max(1, to_int(e.get("lv")))
        if e.get("boxkind") == "1":
            exp += level
        else:
            power += powers.get((e.get("boxkind"), to_int(e.get("id"))), 0) * level
    return power, exp


def _listed(req):
    try:
        items = json.loads(_field(req, "itemlist") or "")
    except (TypeError, ValueError):
        raise ApiError(BAD_REQUEST) from None
    if not isinstance(items, list) or not items:
        raise ApiError(BAD_REQUEST)
    seqs = [str(i.get("boxseq", "")) if isinstance(i, dict) else "" for i in items]
    if any(not s for s in seqs) or len(set(seqs)) != len(seqs):
        raise ApiError(BAD_REQUEST)
    return seqs


def handlers(game):
    powers = {}

    def gone(account, req, mark):
        return all(st.box_entry(account["state"], q) is None for q in mark or [])

    def grant(account, req):
        s = account["state"]
        seqs = _listed(req)
        entries = [st.box_entry(s, q) for q in seqs]
        # A hero digging still works for its slot, which pays for it at its collection.
        digging = dig.busy_heroes(s)
        if any(e is None or e.get("favoriteflg") == "1" or e.get("partyflg") == "1"
               or e["boxseq"] in digging for e in entries):
            raise ApiError(BAD_REQUEST)
        if not powers:
            powers.update(change_powers(game.master))
        power, exp = _gains(powers, entries)
        before = game._player_snapshot(account)
        s["box"] = [e for e in s["box"] if e["boxseq"] not in seqs]
        st.set_player_exp(s, game.master, to_int(s["status"]["exp"]) + exp)
        s["status"]["power"] = str(to_int(s["status"]["power"]) + power)
        st.refresh_party_flags(s)
        answer = {"player": {"level": s["status"]["lv"], "getpower": str(power),
                             "getexp": str(exp), "before": before,
                             "after": game._player_snapshot(account)},
                  "playerinfo": st.status_record(s, game.now())}
        return answer, seqs

    return {"box_item_exchange": replies.once(game, "box_item_exchange", gone, grant)}
