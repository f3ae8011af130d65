"""The server clock (real time plus an offset that test control moves) and the binary
date-time form of the protocol: 100 ns ticks from the start of year 1, kind bits on top."""
import time

EPOCH_TICKS = 621355968000000000  # ticks at 1970-01-01T00:00:00Z
TICKS_PER_SECOND = 10_000_000
KIND_UTC = 1 << 62


class Clock:
    def __init__(self):
        self.offset_seconds = 0.0

    def now_seconds(self) -> float:
        return time.time() + self.offset_seconds

    def now_ticks(self) -> int:
        """Plain ticks (no kind bits): what the server stores and compares."""
        return EPOCH_TICKS + int(self.now_seconds() * TICKS_PER_SECOND)


def utc_text(ticks: int) -> str:
    """The decimal text of a tick count marked as universal time."""
    return str(ticks | KIND_UTC)


def from_text(text) -> int:
    """Ticks of a decimal date text with its kind bits removed; 0 for anything else."""
    try:
        return int(str(text)) & (KIND_UTC - 1)
    except (TypeError, ValueError):
        return 0
