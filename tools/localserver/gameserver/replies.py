"""Answers kept for a retry. A client that could not read an answer (a dropped connection, a
spoilt cipher) sends the same body again; while the effect of the first answer is still in
place, that retry gets the first answer again and nothing is charged or granted twice. A body
that differs, or one sent again once its effect is gone (a mission of a new day, a dig
collected, squares cleared since), is a request of its own.

One answer is kept per kind in the account's state ("replies": {kind: {body, mark, answer}}),
written in the same save as the effect it answers, so a server killed after that save still
answers the retry alike. `mark` is what the kind needs to tell whether its effect still
stands (the missions paid, the presents received, the dig's sequence)."""
import copy

KEY = "replies"


def recall(state, kind, body, in_place):
    """The answer kept for kind when body is the one it answered and in_place(mark) holds;
    None otherwise."""
    kept = (state.get(KEY) or {}).get(kind)
    if not isinstance(kept, dict) or kept.get("body") != body or "answer" not in kept:
        return None
    if not in_place(kept.get("mark")):
        return None
    return copy.deepcopy(kept["answer"])


def keep(state, kind, body, answer, mark=None):
    replies = state.get(KEY)
    if not isinstance(replies, dict):
        replies = state[KEY] = {}
    replies[kind] = {"body": copy.deepcopy(body), "mark": copy.deepcopy(mark),
                     "answer": copy.deepcopy(answer)}


def once(game, kind, in_place, grant):
    """A handler of kind that answers a retry from what it kept. grant(account, req) makes
    the effect without saving and gives (answer, mark); in_place(account, req, mark) tells
    whether that effect still stands. The effect and the kept answer are saved together."""
    def handler(account, req, form):
        s = account["state"]
        answer = recall(s, kind, req, lambda mark: in_place(account, req, mark))
        if answer is not None:
            return answer
        answer, mark = grant(account, req)
        keep(s, kind, req, answer, mark)
        game.save(account)
        return answer
    return handler
