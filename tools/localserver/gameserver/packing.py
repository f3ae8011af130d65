"""Payload coding of the protocol, both directions: JSON text, optionally a 4-byte
little-endian character count plus a BZip2 stream (block size 9), then AES-256-CBC with
PKCS#7 from the fixed IV, then standard Base64. Written from the protocol's description,
apart from the client's code, so a shared misreading cannot hide."""
import base64
import binascii
import bz2
import json
import struct

from cryptography.hazmat.primitives import padding
from cryptography.hazmat.primitives.ciphers import Cipher, algorithms, modes

COMPRESS_ABOVE = 512  # characters; 512 travels plain, 513 compressed
MAX_UNPACKED = 16 * 1024 * 1024  # a length prefix beyond this is refused, not allocated


class PackError(Exception):
    """A payload that cannot be decoded; the message names the failing stage."""


def encrypt(plain: bytes, key: bytes, iv: bytes) -> bytes:
    padder = padding.PKCS7(128).padder()
    data = padder.update(plain) + padder.finalize()
    enc = Cipher(algorithms.AES(key), modes.CBC(iv)).encryptor()
    return enc.update(data) + enc.finalize()


def decrypt(data: bytes, key: bytes, iv: bytes) -> bytes:
    if not data or len(data) % 16:
        raise PackError("cipher: length is not a positive multiple of 16")
    dec = Cipher(algorithms.AES(key), modes.CBC(iv)).decryptor()
    padded = dec.update(data) + dec.finalize()
    unpadder = padding.PKCS7(128).unpadder()
    try:
        return unpadder.update(padded) + unpadder.finalize()
    except ValueError:
        raise PackError("cipher: bad padding (wrong key or damaged data)") from None


def zip_text(text: str) -> bytes:
    raw = text.encode("ascii", errors="replace")
    return struct.pack("<i", len(raw)) + bz2.compress(raw, 9)


def unzip(data: bytes) -> bytes:
    if len(data) < 4:
        raise PackError("zip: shorter than its length prefix")
    (n,) = struct.unpack("<i", data[:4])
    if n < 0 or n > MAX_UNPACKED:
        raise PackError(f"zip: length prefix {n} out of range")
    dec = bz2.BZ2Decompressor()
    try:
        out = dec.decompress(data[4:], max_length=n + 1)
    except (OSError, ValueError):
        raise PackError("zip: damaged BZip2 stream") from None
    if len(out) != n:
        raise PackError(f"zip: stream holds {len(out)} bytes, prefix says {n}")
    return out


def b64decode(text: str) -> bytes:
    try:
        return base64.b64decode(text.encode("ascii"), validate=True)
    except (binascii.Error, UnicodeEncodeError, ValueError):
        raise PackError("base64: not standard Base64") from None


def pack(text: str, key: bytes, iv: bytes, cipher=True, compress=None):
    """(packed text, comp flag) for a payload; compress=None applies the length rule."""
    if compress is None:
        compress = len(text) > COMPRESS_ABOVE
    body = zip_text(text) if compress else text.encode("utf-8")
    if cipher:
        body = encrypt(body, key, iv)
    return base64.b64encode(body).decode("ascii"), 1 if compress else 0


def unpack(data: str, key: bytes, iv: bytes, cipher: int, comp: int) -> str:
    """The JSON text of a packed payload, decoded as the flags say (with the cipher any
    non-zero comp means compressed, without it only 1 does)."""
    raw = b64decode(data)
    if cipher == 1:
        raw = decrypt(raw, key, iv)
        compressed = comp != 0
    else:
        compressed = comp == 1
    if compressed:
        return unzip(raw).decode("ascii", errors="replace")
    try:
        return raw.decode("utf-8")
    except UnicodeDecodeError:
        raise PackError("text: not UTF-8") from None


def to_json(value) -> str:
    """Compact ASCII JSON, as the client's reader and the protocol expect."""
    return json.dumps(value, ensure_ascii=True, separators=(",", ":"))


def parse_flag(text) -> int:
    try:
        return int(str(text).strip())
    except (TypeError, ValueError):
        return 0
