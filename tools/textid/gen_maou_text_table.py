#!/usr/bin/env python3
"""Writes the text viewer's built-in list, content/data/CSV/MaouTextTable.txt: the demon
lord's advice texts of the battle, one text identifier name a line in value order, each line
ended by a line break, and one line that names no identifier (the viewer skips it).
Usage: gen_maou_text_table.py [--check]
"""
import pathlib
import sys

HERE = pathlib.Path(__file__).resolve().parent
ROOT = HERE.parent.parent
sys.dont_write_bytecode = True
sys.path.insert(0, str(HERE))
import gen_textid  # noqa: E402

OUT = ROOT / "content" / "data" / "CSV" / "MaouTextTable.txt"
PREFIX = "ID_PUZZLE_ADVICE_"
NOT_AN_ID = "ID_NOT_A_TEXT"


def render():
    names = [name for name in gen_textid.load() if name.startswith(PREFIX)]
    if not names:
        sys.exit(f"no identifier starts with {PREFIX}")
    # The line that names nothing sits after the first text, so a viewer that kept it would
    # show it as the second entry.
    lines = names[:1] + [NOT_AN_ID] + names[1:]
    return "".join(line + "\n" for line in lines)


def main():
    text = render()
    if "--check" in sys.argv:
        sys.exit(0 if OUT.read_text(encoding="utf-8") == text else "text viewer list is out of date")
    OUT.parent.mkdir(parents=True, exist_ok=True)
    OUT.write_text(text, encoding="utf-8")


if __name__ == "__main__":
    main()
