"""Single-precision arithmetic as the client does it, for the costs the server works out
again (evolution, skill inheritance)."""
import math
import struct


def f32(x):
    return struct.unpack("<f", struct.pack("<f", x))[0]


def round_half_even(s):
    """Halves go to the even neighbour; otherwise floor(s + 0.5) with that sum in single
    precision. For the costs' values, which are never negative."""
    if s - math.floor(s) == 0.5:
        f = math.floor(s)
        return f if f % 2 == 0 else f + 1
    return math.floor(f32(s + 0.5))
