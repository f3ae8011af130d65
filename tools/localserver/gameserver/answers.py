"""Canned answers for the kinds that keep no state: answers/<path>.json holds the payload
object, or null for kinds answered by the bare envelope. A payload's "playerinfo" key is
filled with the account's current status so the header stays true. Test control may
replace the answer of a path for the rest of the run."""
import copy
import json
import pathlib

ANSWERS_DIR = pathlib.Path(__file__).resolve().parent.parent / "answers"

_MISSING = object()


class Answers:
    def __init__(self, folder=ANSWERS_DIR):
        self.folder = pathlib.Path(folder)
        self.overrides = {}

    def get(self, path):
        """The payload for a path (None: no data), or _MISSING when the path is unknown."""
        if path in self.overrides:
            return copy.deepcopy(self.overrides[path])
        # Paths are lower-case words with underscores; anything else never reaches a file.
        if not path or not all(c.islower() or c == "_" for c in path):
            return _MISSING
        file = self.folder / f"{path}.json"
        if not file.is_file():
            return _MISSING
        return json.loads(file.read_text(encoding="utf-8"))

    def has(self, path):
        return self.get(path) is not _MISSING

    def set_override(self, path, payload):
        self.overrides[path] = payload

    def clear_overrides(self):
        self.overrides.clear()


def fill_page_links(payload, api_url):
    """Help entries name the server's own pages as "page/<name>": the address in force is
    only known at run time, so it is put in front here."""
    if isinstance(payload, dict) and isinstance(payload.get("helpdata"), list):
        for entry in payload["helpdata"]:
            url = entry.get("url") if isinstance(entry, dict) else None
            if isinstance(url, str) and url.startswith("page/"):
                entry["url"] = api_url + url
    return payload


def fill_playerinfo(payload, status):
    if isinstance(payload, dict) and "playerinfo" in payload:
        payload["playerinfo"] = dict(status)
    return payload
