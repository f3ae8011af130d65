"""Packs the content bundles and writes their manifest into <out>/bundles/: every folder of
<out>/BundleSource/ (drawn by the modules before this one, which is why its name sorts last)
becomes a zip of that name, every music bank becomes a bundle named like it, the master
data of content/masterdata/ becomes the "csv" bundle, and "Android" is the manifest (the format of src/platform/BundleManifest.h) that the client
asks the content server for. Zips carry fixed timestamps so unchanged content keeps its hash."""
import hashlib
import json
import pathlib
import re
import shutil
import zipfile

MANIFEST_NAME = "Android"
MANIFEST_VERSION = 1  # the asset version the local server reports by default
SAFE = re.compile(r"^[A-Za-z0-9_.-]{1,128}$")
STAMP = (2026, 1, 1, 0, 0, 0)


def write_zip(target: pathlib.Path, files):
    """files: [(entry name, bytes)]; pictures are stored, text deflated."""
    with zipfile.ZipFile(target, "w") as z:
        for name, data in files:
            info = zipfile.ZipInfo(name, STAMP)
            info.external_attr = 0o644 << 16
            info.compress_type = zipfile.ZIP_STORED if name.endswith(".png") else zipfile.ZIP_DEFLATED
            z.writestr(info, data)


def generate(content_dir, out_dir):
    out_dir = pathlib.Path(out_dir)
    target = out_dir / "bundles"
    shutil.rmtree(target, ignore_errors=True)
    target.mkdir(parents=True)
    bundles = {}

    sources = sorted(p for p in (out_dir / "BundleSource").glob("*") if p.is_dir())
    for folder in sources:
        name = folder.name.lower()
        if not SAFE.match(name) or ".." in name:
            raise ValueError(f"bundle name not usable as a stored name: {folder.name}")
        files = sorted((f.relative_to(folder).as_posix(), f.read_bytes()) for f in folder.rglob("*") if f.is_file())
        write_zip(target / name, files)
        bundles[name] = []

    # Music the sound manager may take out of a bundle named like the piece.
    for bank in sorted((out_dir / "Sound" / "Aulo" / "BGM").glob("*.bytes")):
        name = bank.stem.lower()
        if SAFE.match(name) and ".." not in name and name not in bundles and name != "csv":
            write_zip(target / name, [(bank.name, bank.read_bytes())])
            bundles[name] = []

    masterdata = pathlib.Path(content_dir) / "masterdata"
    csv_files = sorted((f.name, f.read_bytes()) for f in masterdata.glob("*.csv"))
    write_zip(target / "csv", csv_files)
    bundles["csv"] = []

    manifest = {"version": MANIFEST_VERSION, "bundles": {}}
    for name in sorted(bundles):
        data = (target / name).read_bytes()
        manifest["bundles"][name] = {"sha256": hashlib.sha256(data).hexdigest(), "size": len(data),
                                     "deps": bundles[name]}
    (target / MANIFEST_NAME).write_text(json.dumps(manifest, indent=2, sort_keys=True) + "\n")
