"""Failures armed by tests, one-shot or N-shot per path ("*" matches every API path).
Transport faults act on the connection; envelope faults change the answer's packing or code.

Kinds and their parameters:
  no_answer       hold the connection unanswered (hold_seconds, default 60)
  drop            close the connection without an answer
  non_json        answer HTTP 200 with a body that is not JSON (body)
  no_data         answer "0000" without the data key
  wrong_key       pack data with another key
  corrupt_stream  compressed data whose BZip2 stream is damaged
  bad_length      compressed data whose length prefix is wrong (length, default real + 7)
  code            answer this code without data (code, resultMessage, androidStoreUrlVersionUp)
  asset_version   send another assetVersion (version, default "999")
  expire_session  expire the caller's session first, so the request meets "0013"
  delay           the normal answer, sent after a wait (seconds, default 1) outside the
                  state lock
"""

TRANSPORT_KINDS = {"no_answer", "drop", "non_json"}
ENVELOPE_KINDS = {"no_data", "wrong_key", "corrupt_stream", "bad_length", "code",
                  "asset_version", "expire_session"}
DELAY_KINDS = {"delay"}
KINDS = TRANSPORT_KINDS | ENVELOPE_KINDS | DELAY_KINDS


class FaultError(ValueError):
    pass


def parse_spec(spec: str) -> dict:
    """The start-up form "path:kind[:count]"; parameters need the JSON form."""
    parts = spec.split(":")
    if len(parts) not in (2, 3):
        raise FaultError(f"fault spec {spec!r}: want path:kind[:count]")
    fault = {"path": parts[0], "kind": parts[1]}
    if len(parts) == 3:
        try:
            fault["count"] = int(parts[2])
        except ValueError:
            raise FaultError(f"fault spec {spec!r}: count is not a number") from None
    return fault


class Faults:
    def __init__(self):
        self.armed = []

    def arm(self, fault: dict):
        if not isinstance(fault, dict):
            raise FaultError("a fault is a JSON object")
        kind, path = fault.get("kind"), fault.get("path", "*")
        if kind not in KINDS:
            raise FaultError(f"unknown fault kind {kind!r}")
        if not isinstance(path, str) or not path:
            raise FaultError("fault path must be a non-empty text")
        count = fault.get("count", 1)
        if not isinstance(count, int) or count < 1:
            raise FaultError("fault count must be a whole number of 1 or more")
        if kind == "code" and not isinstance(fault.get("code"), str):
            raise FaultError("a code fault needs code as a text, e.g. \"9000\"")
        if kind == "delay" and not (isinstance(fault.get("seconds", 1), (int, float))
                                    and 0 <= fault.get("seconds", 1) <= 300):
            raise FaultError("a delay fault needs seconds between 0 and 300")
        armed = dict(fault, path=path, count=count)
        self.armed.append(armed)
        return armed

    def take(self, path: str, kinds):
        """The first armed fault of one of kinds for path, counted down; None when none."""
        for f in self.armed:
            if f["kind"] in kinds and f["path"] in (path, "*"):
                f["count"] -= 1
                if f["count"] <= 0:
                    self.armed.remove(f)
                return dict(f)
        return None

    def clear(self):
        self.armed.clear()
