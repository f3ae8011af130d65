#!/usr/bin/env python3
"""Lists the rows of the built-in language table that the client shows while they still hold
a generated placeholder (a word followed by the row's own id), and fails when there is any.

A row counts as shown when the client names it: a TextID member in the sources, a member
family the sources count through (TextID::X) + n, or a "PREFIX_{...}" name built at run
time), a numeric text constant handed to a text lookup or named as a text id (kXTextId,
kXText, kXTextBase: it may reach its lookup through a ternary or a helper), a member named by the master data
(one name, "FIRST-LAST" for a span, or a placeholder's own words), or a message of the tutorial tables. A layout text
that copies a placeholder is listed too.
Usage: check_shown_texts.py
"""
import csv
import json
import pathlib
import re
import sys

HERE = pathlib.Path(__file__).resolve().parent
ROOT = HERE.parent.parent
sys.dont_write_bytecode = True
sys.path.insert(0, str(HERE))
import gen_language_table  # noqa: E402
import gen_textid  # noqa: E402

# Tutorial operations whose first parameter is a text id: the demon lord's message in the
# home, in stage selection (with the line a guide step names) and in a battle.
MESSAGE_OPERATIONS = {"101", "201", "203", "204", "10"}
TUTORIAL_TABLES = ["m_tutorial_progress_management.csv"]


def family(members, value):
    """The run of neighbours of members[value] that share its stem (its trailing count and
    letter vary): the values a count from one of them reaches."""
    stem = re.sub(r"\d+[a-z]?(_\d+)?$", "", members[value])
    tail = re.compile(r"\d+[a-z]?(_\d+)?")

    def same(v):
        return 0 <= v < len(members) and members[v].startswith(stem) and \
            tail.fullmatch(members[v][len(stem):])

    first, last = value, value
    while same(first - 1):
        first -= 1
    while same(last + 1):
        last += 1
    return range(first, last + 1)


def from_sources(members, index):
    shown = {}
    text = "\n".join(p.read_text(encoding="utf-8", errors="replace")
                     for p in sorted((ROOT / "src").rglob("*"))
                     if p.suffix in (".cpp", ".h") and p.name not in ("TextID.h", "TextID.cpp"))
    for m in re.finditer(r"TextID::(\w+)(\)\s*(?:\+|==))?", text):
        name, counted = m.group(1), m.group(2)
        if name not in index:
            continue
        for value in family(members, index[name]) if counted else [index[name]]:
            shown.setdefault(value, f"source {name}")
    for m in re.finditer(r'"([A-Z][A-Z0-9_]*_)\{', text):
        for member in members:
            if member.startswith(m.group(1)) and member[len(m.group(1)):].isdigit():
                shown.setdefault(index[member], f"source {m.group(1)}{{}}")
    constants = dict(re.findall(r"\b(k[A-Z]\w*)\s*=\s*(\d+)\s*;", text))
    # A constant reaches a lookup directly, through a ternary or a helper's argument; its
    # name says it is a text id even where the lookup cannot be seen from its call.
    lookup = r"(?:Text|TextOf|GetText|\.Get|->Get|static_cast<TextID>)\(\s*(k[A-Z]\w*)\b"
    named = r"Text(?:Id|ID|Base)?$"
    used = set(re.findall(lookup, text)) | {n for n in constants if re.search(named, n)}
    for name in used:
        if name in constants and int(constants[name]) < len(members):
            value = int(constants[name])
            counted = re.search(rf"\b{name}\s*[-+]|[-+]\s*{name}\b", text)
            for v in family(members, value) if counted else [value]:
                shown.setdefault(v, f"source {name}")
    return shown


def from_master_data(members, index, placeholders):
    shown = {}
    for path in sorted((ROOT / "content" / "masterdata").glob("*.csv")):
        with path.open(encoding="utf-8") as f:
            for row in csv.reader(f):
                for cell in row:
                    # A skill target names its text by the text itself.
                    if cell in placeholders:
                        shown.setdefault(placeholders[cell], f"{path.name} {cell}")
                    parts = cell.split("-")
                    if not all(p in index for p in parts) or len(parts) > 2:
                        continue
                    first, last = index[parts[0]], index[parts[-1]]
                    for value in range(first, max(first, last) + 1):
                        shown.setdefault(value, f"{path.name} {cell}")
    return shown


def from_tutorial_tables():
    shown = {}
    for table in TUTORIAL_TABLES:
        path = ROOT / "content" / "data" / "CSV" / table
        with path.open(encoding="utf-8") as f:
            for row in csv.reader(f):
                for operation in row[2].split("|") if len(row) > 2 else []:
                    params = operation.split("_")
                    if params[0] in MESSAGE_OPERATIONS and len(params) > 1 and params[1].isdigit():
                        shown.setdefault(int(params[1]), f"{table} {row[0]}-{row[1]}")
    return shown


def layout_texts(node):
    if isinstance(node, dict):
        for key, value in node.items():
            if key == "text" and isinstance(value, str):
                yield value
            else:
                yield from layout_texts(value)
    elif isinstance(node, list):
        for value in node:
            yield from layout_texts(value)


def main():
    members = gen_textid.load()
    index = {name: value for value, name in enumerate(members)}
    texts = gen_language_table.load_texts(members)
    placeholders = {gen_language_table.placeholder(v, n): v for v, n in enumerate(members)
                    if n not in texts}
    shown = {}
    for found in (from_sources(members, index), from_master_data(members, index, placeholders),
                  from_tutorial_tables()):
        for value, why in found.items():
            shown.setdefault(value, why)
    problems = [f"{v} {members[v]} ({why})" for v, why in sorted(shown.items())
                if v < len(members) and members[v] not in texts]
    for path in sorted((ROOT / "content" / "layouts").rglob("*.json")):
        for text in layout_texts(json.loads(path.read_text(encoding="utf-8"))):
            if text in placeholders:
                v = placeholders[text]
                problems.append(f"{v} {members[v]} (layout {path.relative_to(ROOT)})")
    if problems:
        print("shown rows with a placeholder text (give each one in language_texts.tsv):")
        print("\n".join(problems))
        sys.exit(1)
    print(f"{len(shown)} shown rows, none a placeholder")


if __name__ == "__main__":
    main()
