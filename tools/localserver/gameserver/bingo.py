"""The bingo cards of an account, kept in the state's "bingo" ({"<cardId>": {"<squareNo>":
{no, value, status}}}). A card is made when its open event is first listed: each square's
variant drawn by its rate with the server's seeded random source, the free square cleared
at once. Won battles move the squares of the kinds this server sees (a stage or an event
stage cleared, the combo of one battle, the total score, the heroes defeated); the others
move only through the control endpoint. A square whose value reaches its target turns
status 1 (cleared, not yet confirmed by the client)."""
from .masterdata import to_int

FREE, STAGE, EVENT_STAGE, COMBO, SCORE, HEROES = 0, 5, 10, 16, 22, 29
NEW = 1
BEST_OF = {COMBO}  # the best single battle, not a sum


def target_of(square):
    """The value that clears a square, read as the client's bingo table reads it."""
    kind = square["openKind"]
    if kind <= 4 or kind == 21 or kind >= 29:
        return to_int(square["param2"])
    if kind <= 15:
        return 1
    return to_int(square["param1"])


def _cards(state):
    return state.setdefault("bingo", {})


def _draw(rng, variants):
    """One variant by rate; rates of 0 or less leave a variant out unless all are."""
    total = sum(max(0, v["rate"]) for v in variants)
    if total <= 0:
        return variants[0]
    roll = rng.random() * total
    for v in variants:
        roll -= max(0, v["rate"])
        if roll < 0:
            return v
    return variants[-1]


def ensure_cards(master, state, rng, open_event_ids):
    """Makes the cards of the open bingo events the account does not have yet."""
    cards = _cards(state)
    made = False
    for card in master.bingo_cards:
        key = str(card["cardId"])
        if card["eventId"] not in open_event_ids or key in cards:
            continue
        squares = {}
        for square_no, variants in sorted(master.bingo_squares_of(card["dataId"]).items()):
            v = _draw(rng, variants)
            squares[str(square_no)] = {"no": v["no"], "value": "0",
                                       "status": NEW if v["openKind"] == FREE else 0}
        cards[key] = squares
        made = True
    return made


def _square_master(master, card, square_no, rec):
    for v in master.bingo_squares_of(card["dataId"]).get(square_no, []):
        if v["no"] == to_int(rec.get("no")):
            return v
    return None


def _stage_matches(param, battle, event):
    parts = str(param).split("_")
    if len(parts) != 4:
        return False
    land, ev, dungeon, stage = (to_int(p) for p in parts)
    return (land, ev, dungeon, stage) == (to_int(battle["land"]), event,
                                          to_int(battle["dungeon"]), to_int(battle["stage"]))


def on_battle(master, state, battle, won, score, combo):
    """A won battle moves the squares of the kinds it counts."""
    if not won:
        return
    event = to_int((battle.get("start") or {}).get("eventid", 0))
    amounts = {SCORE: score, COMBO: combo, HEROES: len(battle.get("heroes", []))}
    by_id = {str(c["cardId"]): c for c in master.bingo_cards}
    for card_id, squares in _cards(state).items():
        card = by_id.get(card_id)
        if card is None:
            continue
        for square_no, rec in squares.items():
            sq = _square_master(master, card, to_int(square_no), rec)
            if sq is None or to_int(rec.get("status")) != 0:
                continue
            kind = sq["openKind"]
            old = to_int(rec.get("value"))
            if kind == STAGE:
                value = old + 1 if _stage_matches(sq["param1"], battle, event) else old
            elif kind == EVENT_STAGE:
                value = old + 1 if event and event == to_int(sq["param1"]) else old
            elif kind in amounts:
                value = max(old, amounts[kind]) if kind in BEST_OF else old + amounts[kind]
            else:
                continue
            rec["value"] = str(value)
            if value >= max(1, target_of(sq)):
                rec["status"] = NEW


def cards_answer(master, state, open_event_ids):
    """The cards of the open bingo events, squares in squareNo order."""
    out = []
    cards = _cards(state)
    for card in master.bingo_cards:
        squares = cards.get(str(card["cardId"]))
        if card["eventId"] not in open_event_ids or squares is None:
            continue
        rows = []
        for square_no in sorted(squares, key=to_int):
            rec = squares[square_no]
            sq = _square_master(master, card, to_int(square_no), rec) or {"openKind": 0}
            rows.append({"dataId": card["dataId"], "squareNo": to_int(square_no),
                         "no": to_int(rec.get("no")), "openKind": sq["openKind"],
                         "value": str(rec.get("value", "0")),
                         "clearStatus": to_int(rec.get("status"))})
        out.append({"eventId": card["eventId"], "cardId": card["cardId"], "bingoSquares": rows})
    return out


def waiting_count(state):
    """The cards with a cleared square the client has not confirmed: the home's badge."""
    return sum(1 for squares in _cards(state).values()
               if any(to_int(r.get("status")) == NEW for r in squares.values()))


CONFIRMED = 2


def _lines_done(cleared, side):
    """The rows, columns and both diagonals whose every square is cleared."""
    if side <= 0:
        return 0
    lines = [[r * side + c for c in range(side)] for r in range(side)]
    lines += [[r * side + c for r in range(side)] for c in range(side)]
    lines.append([i * side + i for i in range(side)])
    lines.append([i * side + side - 1 - i for i in range(side)])
    return sum(1 for line in lines if all(cleared.get(k + 1, False) for k in line))


def reward_entries(text):
    """(kind, id, count) of a reward text "kind_id_count|..."; malformed entries are left out."""
    out = []
    for entry in str(text).split("|"):
        parts = [p for p in entry.split("_") if p]
        if len(parts) == 3 and all(p.isdigit() for p in parts):
            out.append(tuple(int(p) for p in parts))
    return out


def confirm(master, state, card_id, open_event_ids):
    """Confirms a card's new squares and pays the reward rows its lines now reach, each once
    (kept in the state's "bingoPaid" {"<cardId>": [rewardNo]}). None for a card that is not
    the account's or whose event is not open. Gives (card answer, paid reward texts, the
    square numbers confirmed)."""
    card = next((c for c in master.bingo_cards if c["cardId"] == card_id), None)
    squares = _cards(state).get(str(card_id))
    if card is None or squares is None or card["eventId"] not in open_event_ids:
        return None
    turned = []
    for no, rec in squares.items():
        if to_int(rec.get("status")) == NEW:
            rec["status"] = CONFIRMED
            turned.append(no)
    cleared = {to_int(no): to_int(rec.get("status")) > 0 for no, rec in squares.items()}
    side = int(card["massNum"] ** 0.5)
    lines = _lines_done(cleared, side)
    complete = len(cleared) >= card["massNum"] and all(cleared.values())
    rows = master.bingo_rewards.get(card_id, [])
    last = rows[-1]["rewardNo"] if rows else None
    paid = state.setdefault("bingoPaid", {}).setdefault(str(card_id), [])
    texts = []
    for row in rows:
        due = lines >= row["bingoNum"] or (complete and row["rewardNo"] == last)
        if due and row["rewardNo"] not in paid:
            paid.append(row["rewardNo"])
            texts.append(row["rewardText"])
    answer = next(c for c in cards_answer(master, state, open_event_ids)
                  if c["cardId"] == card_id)
    return answer, texts, sorted(turned, key=to_int)


def settled(master, state, card_id, turned, open_event_ids):
    """Whether an update that confirmed the squares turned changed nothing since: the card
    still open, those squares confirmed and no square newly cleared."""
    card = next((c for c in master.bingo_cards if c["cardId"] == card_id), None)
    squares = _cards(state).get(str(card_id))
    if card is None or squares is None or card["eventId"] not in open_event_ids:
        return False
    if any(to_int(rec.get("status")) == NEW for rec in squares.values()):
        return False
    return all(to_int((squares.get(str(no)) or {}).get("status")) == CONFIRMED
               for no in turned or [])
