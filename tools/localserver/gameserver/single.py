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


INT_MAX = 2**31 - 1
INT64_MAX = 2**63 - 1


def saturate_int64(n):
    return max(-INT64_MAX - 1, min(INT64_MAX, n))


def f32_of_int(n):
    """The integer n as the nearest single-precision value (ties to even), as an integer:
    C++'s conversion of an integer to float, exact past 2^53 too, where going through a
    double first could round twice."""
    m = abs(n)
    shift = m.bit_length() - 24
    if shift <= 0:
        return n
    q, r = divmod(m, 1 << shift)
    half = 1 << (shift - 1)
    if r > half or (r == half and q & 1):
        q += 1
    return (q << shift) if n > 0 else -(q << shift)
