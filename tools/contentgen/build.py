#!/usr/bin/env python3
"""Builds the sample content that is drawn rather than written: placeholder pictures,
atlases, sounds, bundles and their manifest. Each gen_*.py module beside this file has a
function generate(content_dir, out_dir); they run in name order and share pngkit.py beside
them. Standard library only."""
import argparse
import importlib.util
import pathlib
import sys


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--content", required=True, type=pathlib.Path)
    parser.add_argument("--out", required=True, type=pathlib.Path)
    args = parser.parse_args()
    args.out.mkdir(parents=True, exist_ok=True)
    here = pathlib.Path(__file__).resolve().parent
    # The modules import their shared helpers by name, however this script was started.
    if str(here) not in sys.path:
        sys.path.insert(0, str(here))
    for module_path in sorted(here.glob("gen_*.py")):
        spec = importlib.util.spec_from_file_location(module_path.stem, module_path)
        module = importlib.util.module_from_spec(spec)
        spec.loader.exec_module(module)
        module.generate(args.content, args.out)
    return 0


if __name__ == "__main__":
    sys.exit(main())
