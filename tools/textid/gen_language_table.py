#!/usr/bin/env python3
"""Writes the built-in language table, content/data/CSV/Korvid_LanguageTable.csv: one row
per text identifier in value order, columns id, system (the identifier's name), jp, en, uk,
kr, cn. The game reads column jp. Texts come from language_texts.tsv; every other id gets a
short placeholder, so no identifier can lack its row.
Usage: gen_language_table.py [--check]
"""
import pathlib
import re
import sys

HERE = pathlib.Path(__file__).resolve().parent
ROOT = HERE.parent.parent
sys.dont_write_bytecode = True
sys.path.insert(0, str(HERE))
import gen_textid  # noqa: E402

OUT = ROOT / "content" / "data" / "CSV" / "Korvid_LanguageTable.csv"
TEXTS = HERE / "language_texts.tsv"

# Placeholder words by name prefix, longest prefix first.
PLACEHOLDERS = [
    ("ID_MONSTERNAME_", "モンスター名"),
    ("ID_MONSTER_CLASS_", "モンスター種族"),
    ("ID_MONSTER_TYPE_", "モンスタータイプ"),
    ("ID_MONSTER_SPECIAL_ATTACK_TYPE_", "特殊攻撃"),
    ("ID_HERO_JOB_", "勇者の職業"),
    ("ID_ITEM_NAME_", "アイテム名"),
    ("ID_ITEM_EXPLANATION_", "アイテム説明"),
    ("ID_MAOU_TUTORIAL_", "魔王のチュートリアル"),
    ("ID_MAOU_BOSS_DEAD_", "ボス撃破のせりふ"),
    ("ID_MAOU_BOSS_START_", "ボス登場のせりふ"),
    ("ID_MAOU_HERO_START_", "勇者登場のせりふ"),
    ("ID_MAOU_HERO_DEAD_", "勇者撃破のせりふ"),
    ("ID_MAOU_LOADING_", "読み込み中のせりふ"),
    ("ID_MAOU_GAMEOVER_", "ゲームオーバーのせりふ"),
    ("ID_MAOU_", "魔王のせりふ"),
    ("ID_PUZZLE_ADVICE_", "パズルのアドバイス"),
    ("ID_PUZZLE_", "パズル"),
    ("ID_FIRST_DEMO_", "はじめてのデモ"),
    ("ID_MENU_GATSHA_", "ガチャ"),
    ("ID_MENU_MAOUROOM_", "魔王の部屋"),
    ("ID_MENU_", "メニュー"),
    ("ID_SHOP_", "ショップ"),
    ("ID_EVENT_", "イベント"),
    ("EVENT_", "イベント"),
    ("ID_COMPOSE_", "合成"),
    ("ID_COMPULSORY_LABOR_", "強制労働"),
    ("ID_CATCH_", "捕獲"),
    ("ID_WORLDMAP_", "ワールドマップ"),
    ("ID_ADHOC_", "通信"),
    ("ID_SPECIAL_GACHA_", "特別ガチャ"),
    ("SUBTUTORIAL_ID_", "サブチュートリアル"),
    ("TUTORIAL_ID_", "チュートリアル"),
    ("DECO_", "デコ"),
    ("DUMMY_ID_", "予備"),
    ("PASSWORD_", "パスワード"),
    ("ERROR_", "エラー"),
    ("ID_ERROR_", "エラー"),
    ("PUSH_", "通知"),
    ("ID_", "テキスト"),
]


def placeholder(value, name):
    for prefix, word in PLACEHOLDERS:
        if name.startswith(prefix):
            return f"{word}{value}"
    return f"テキスト{value}"


def load_texts(members):
    known = set(members)
    texts = {}
    for lineno, line in enumerate(TEXTS.read_text(encoding="utf-8").splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        name, sep, text = line.partition("\t")
        if not sep or name not in known:
            sys.exit(f"{TEXTS.name}:{lineno}: unknown identifier or missing tab")
        # A second line for the same name would silently replace the first one's text.
        if name in texts:
            sys.exit(f"{TEXTS.name}:{lineno}: {name} is given twice")
        texts[name] = text
    return texts


def cell(text):
    # The reader drops a token that starts or ends with a quote and splits at every comma.
    if "," in text or text.startswith('"') or text.endswith('"'):
        sys.exit(f"text cannot be stored in the table: {text!r}")
    # A quoted token takes the "\n" escape; an unquoted one keeps it as two characters.
    return f'"{text}"' if "\\n" in text else text


def render():
    members = gen_textid.load()
    texts = load_texts(members)
    rows = []
    for value, name in enumerate(members):
        jp = texts.get(name, placeholder(value, name))
        rows.append(",".join([str(value), name, cell(jp), "", "", "", ""]))
    return "\n".join(rows) + "\n"


def main():
    text = render()
    if "--check" in sys.argv:
        sys.exit(0 if OUT.read_text(encoding="utf-8") == text else "language table is out of date")
    OUT.parent.mkdir(parents=True, exist_ok=True)
    OUT.write_text(text, encoding="utf-8")


if __name__ == "__main__":
    main()
