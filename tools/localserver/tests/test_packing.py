"""Payload coding checked against the openssl and bzip2 commands, which know nothing of
this server: what we pack they must read, and what they make we must unpack."""
import base64
import json
import struct
import subprocess
import unittest

from gameserver import packing

KEY = b"0123456789abcdef0123456789ABCDEF"
IV = b"fedcba9876543210"


def openssl(args, data):
    return subprocess.run(["openssl", "enc", "-aes-256-cbc", "-K", KEY.hex(), "-iv", IV.hex(),
                           *args], input=data, capture_output=True, check=True).stdout


def bzip2(args, data):
    return subprocess.run(["bzip2", *args], input=data, capture_output=True, check=True).stdout


class CipherAgainstOpenssl(unittest.TestCase):
    def test_both_directions_for_lengths_around_a_block(self):
        for plain in (b"", b"x" * 15, b"y" * 16, b"z" * 17, "é名前".encode("utf-8")):
            with self.subTest(n=len(plain)):
                ours = packing.encrypt(plain, KEY, IV)
                self.assertEqual(ours, openssl([], plain))
                self.assertEqual(len(ours), (len(plain) // 16 + 1) * 16)  # full pad block
                self.assertEqual(packing.decrypt(openssl([], plain), KEY, IV), plain)

    def test_wrong_key_is_refused(self):
        sealed = openssl([], b'{"a":"1"}')
        with self.assertRaises(packing.PackError):
            packing.decrypt(sealed, bytes(reversed(KEY)), IV)


class PayloadAgainstCommands(unittest.TestCase):
    def test_long_payload_is_prefix_plus_bzip2_block_size_9(self):
        text = json.dumps({"k": "v" * 600})
        packed, comp = packing.pack(text, KEY, IV)
        self.assertEqual(comp, 1)
        raw = openssl(["-d"], base64.b64decode(packed))
        self.assertEqual(struct.unpack("<i", raw[:4])[0], len(text))
        self.assertEqual(raw[4:8], b"BZh9")
        self.assertEqual(bzip2(["-dc"], raw[4:]).decode("ascii"), text)

    def test_payload_made_by_the_commands_unpacks(self):
        text = json.dumps({"name": "x" * 700})
        stream = bzip2(["-9c"], text.encode("ascii"))
        sealed = openssl([], struct.pack("<i", len(text)) + stream)
        data = base64.b64encode(sealed).decode("ascii")
        self.assertEqual(packing.unpack(data, KEY, IV, cipher=1, comp=1), text)
        # With the cipher on any non-zero comp means compressed.
        self.assertEqual(packing.unpack(data, KEY, IV, cipher=1, comp=2), text)

    def test_plain_payload_is_utf8_under_the_cipher(self):
        text = '{"sName":"テスト"}'
        sealed = base64.b64encode(openssl([], text.encode("utf-8"))).decode("ascii")
        self.assertEqual(packing.unpack(sealed, KEY, IV, cipher=1, comp=0), text)
        packed, comp = packing.pack(text, KEY, IV)
        self.assertEqual((comp, openssl(["-d"], base64.b64decode(packed))),
                         (0, text.encode("utf-8")))

    def test_length_rule_512_plain_513_compressed(self):
        for n, want in ((512, 0), (513, 1)):
            text = '"' + "a" * (n - 2) + '"'
            with self.subTest(n=n):
                self.assertEqual(packing.pack(text, KEY, IV)[1], want)

    def test_without_cipher_only_comp_1_means_compressed(self):
        text = '{"a":"b"}'
        zipped = base64.b64encode(packing.zip_text(text)).decode("ascii")
        self.assertEqual(packing.unpack(zipped, KEY, IV, cipher=0, comp=1), text)
        plain = base64.b64encode(text.encode()).decode("ascii")
        self.assertEqual(packing.unpack(plain, KEY, IV, cipher=0, comp=2), text)


class DamagedPayloads(unittest.TestCase):
    def seal(self, raw):
        return base64.b64encode(packing.encrypt(raw, KEY, IV)).decode("ascii")

    def test_each_damage_is_an_error_not_a_crash(self):
        text = "q" * 600
        stream = bzip2(["-9c"], text.encode())
        cases = {
            "prefix larger than stream": struct.pack("<i", 601) + stream,
            "prefix smaller than stream": struct.pack("<i", 599) + stream,
            "negative prefix": struct.pack("<i", -1) + stream,
            "huge prefix": struct.pack("<i", 2**31 - 1) + stream,
            "damaged stream": struct.pack("<i", 600) + stream[:12] + b"\0" * 20 + stream[32:],
            "no stream": b"\x01\x00",
        }
        for name, raw in cases.items():
            with self.subTest(name), self.assertRaises(packing.PackError):
                packing.unpack(self.seal(raw), KEY, IV, cipher=1, comp=1)
        for bad in ("not base64!", "QUJD"):  # the second deciphers to nothing sensible
            with self.subTest(bad), self.assertRaises(packing.PackError):
                packing.unpack(bad, KEY, IV, cipher=1, comp=0)


if __name__ == "__main__":
    unittest.main()
