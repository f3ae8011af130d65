"""The rankings of the hierarchy events. Each hierarchy event has a field of other players made
from its event id and the server's start-up seed (a random source of its own, so no other
seeded draw moves); the account joins it with its best score of that event, kept in the
state's "hierarchyBest" ({"<eventId>": score}) by record_best. Ranks run by score descending,
ties by pid. The four ranking kinds answer pages of at most PAGE rows; the reward kind answers
the bands of ranking_rewards.json."""
import functools
import json
import pathlib
import random

from .errors import BAD_REQUEST, ApiError, field as _field
from .masterdata import to_int
from .state import unb64

HIERARCHY_KIND = 8  # the event table's kind of a hierarchy event
PAGE = 100
FIELD_SIZE = (300, 400)  # the least and the most other players of one event
BEST_KEY = "hierarchyBest"
# Field pids have eight digits: an account's pid has nine, so the two never meet.
FIELD_PIDS = range(10_000_000, 100_000_000)
SCORE_STEP = 10
SCORE_STEPS = range(1, 20_000)  # field scores 10 .. 199990, all different
NAMES = ("スライム", "ゴブリン", "ガーゴイル", "ミミック", "リッチ", "オーク", "コボルト")
REWARDS_FILE = pathlib.Path(__file__).resolve().parents[1] / "ranking_rewards.json"


def record_best(state, event_id, score):
    """Keeps the account's best score of an event; True when it rose."""
    best = state.setdefault(BEST_KEY, {})
    key = str(to_int(event_id))
    if key in best and to_int(best[key]) >= score:
        return False
    best[key] = int(score)
    return True


def best_of(state, event_id):
    """The account's best score of an event, None while it has none."""
    value = state.get(BEST_KEY, {}).get(str(to_int(event_id)))
    return None if value is None else to_int(value)


@functools.lru_cache(maxsize=16)
def field(seed, event_id):
    """The other players of one event as (pid, name, score), the same for the same seed."""
    rng = random.Random(f"ranking:{seed}:{event_id}")
    size = rng.randint(*FIELD_SIZE)
    pids = rng.sample(FIELD_PIDS, size)
    scores = rng.sample(SCORE_STEPS, size)
    return tuple((pid, f"{rng.choice(NAMES)}{pid % 1000:03d}", steps * SCORE_STEP)
                 for pid, steps in zip(pids, scores))


def standings(others, me=None):
    """Every row in rank order, ranks from 1; me is (pid, name, score) or None."""
    rows = list(others) + ([me] if me else [])
    rows.sort(key=lambda r: (-r[2], r[0]))
    return [{"pid": pid, "name": name, "rank": i + 1, "score": score}
            for i, (pid, name, score) in enumerate(rows)]


def page(kind, rows, my_pid, offset=0):
    """One answer of a ranking kind over rows in rank order. The offset pages by score alone:
    prev gives the rows scoring above it and next the rows scoring below it, so an empty page
    marks either end."""
    mine = next((r for r in rows if r["pid"] == my_pid), None)
    if kind == "prev":
        shown = [r for r in rows if r["score"] > offset][-PAGE:]
    elif kind == "next":
        shown = [r for r in rows if r["score"] < offset][:PAGE]
    elif kind == "near" and mine is not None:
        start = max(0, min(mine["rank"] - 1 - PAGE // 2, len(rows) - PAGE))
        shown = rows[start:start + PAGE]
    else:  # top, and near while unranked
        shown = rows[:PAGE]
    answer = {"rankingList": shown}
    if mine is not None:
        answer["rankingMyself"] = mine
    return answer


def load_rewards(path=REWARDS_FILE):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def is_hierarchy(master, event_id):
    return master.event_kinds.get(event_id) == HIERARCHY_KIND


def handlers(game):
    """The five kinds' handlers over the game's accounts, master data and seed."""

    def checked(account, req):
        # Only the session's own player may ask: any other pid is refused.
        if str(_field(req, "pid")) != str(account["pid"]):
            raise ApiError(BAD_REQUEST)
        return to_int(_field(req, "eventId", 0))

    def ranking(kind):
        def answer(account, req, form):
            event_id = checked(account, req)
            others, me = (), None
            if is_hierarchy(game.master, event_id):
                others = field(game.seed, event_id)
                best = best_of(account["state"], event_id)
                if best is not None:
                    # Names are kept as Base64; rows carry the text the client shows.
                    name = unb64(account["state"]["status"].get("name"))
                    me = (to_int(account["pid"]), name, best)
            return page(kind, standings(others, me), to_int(account["pid"]),
                        to_int(_field(req, "offsetScore", 0)))
        return answer

    def reward_info(account, req, form):
        checked(account, req)
        return load_rewards()

    out = {f"hierarchy_ranking_{k}": ranking(k) for k in ("near", "top", "prev", "next")}
    out["hierarchy_reward_info"] = reward_info
    return out
