"""Settings the server shares with the client: the payload cipher's key and IV (the release
entry of content/config/servers.json) and the repository paths it reads content from."""
import json
import pathlib

REPO_ROOT = pathlib.Path(__file__).resolve().parents[3]
DEFAULT_SERVERS_JSON = REPO_ROOT / "content" / "config" / "servers.json"
DEFAULT_MASTERDATA = REPO_ROOT / "content" / "masterdata"
DEFAULT_BUNDLES = REPO_ROOT / "build" / "release" / "generated-content" / "bundles"
MANIFEST_NAME = "Android"  # the manifest tools/contentgen writes beside the bundles


def default_bundles():
    """The bundles tools/contentgen built: the release build's when it has them, else the most
    recently generated set of any build folder; None when no build generated any."""
    if (DEFAULT_BUNDLES / MANIFEST_NAME).is_file():
        return DEFAULT_BUNDLES
    found = [m.parent for m in (REPO_ROOT / "build").glob("*/generated-content/bundles/" + MANIFEST_NAME)
             if m.is_file()]
    if found:
        return max(found, key=lambda d: (d / MANIFEST_NAME).stat().st_mtime)
    return DEFAULT_BUNDLES if DEFAULT_BUNDLES.is_dir() else None

RELEASE_TYPE = 12


class ConfigError(Exception):
    pass


def _valid(key, iv):
    return (isinstance(key, str) and isinstance(iv, str) and len(key) == 32 and len(iv) == 16
            and key.isascii() and iv.isascii())


def load_cipher(path=DEFAULT_SERVERS_JSON):
    """(key bytes, iv bytes) of the release entry; the client always ciphers with that pair,
    whichever server it talks to. The pair lives only in that file: without it, or with no
    usable pair in it, there is nothing to cipher with, so it is an error rather than a
    silent mismatch with the client."""
    path = pathlib.Path(path)
    try:
        text = path.read_text(encoding="utf-8")
    except OSError as e:
        reason = e.strerror or e.__class__.__name__
        raise ConfigError(f"cannot read the settings file {path} ({reason}); it holds the "
                          "payload key and IV (--servers-config names another)") from None
    try:
        doc = json.loads(text)
    except ValueError as e:
        raise ConfigError(f"{path}: unreadable ({e.__class__.__name__})") from None
    if not isinstance(doc, dict):
        raise ConfigError(f"{path}: not a settings object")
    default = doc.get("cipher") or {}
    key, iv = default.get("key"), default.get("iv")
    for entry in doc.get("servers") or []:
        if entry.get("name") == "Release" or entry.get("type") == RELEASE_TYPE:
            key, iv = entry.get("key", key), entry.get("iv", iv)
            break
    if not _valid(key, iv):
        raise ConfigError(f"{path}: no 32-character key and 16-character IV for the release entry")
    return key.encode("ascii"), iv.encode("ascii")
