#!/usr/bin/env python3
"""Writes the sample master data (content/masterdata/*.csv) and the built-in data tables
(content/data/CSV/error_code.csv, monsterEXP.csv, heroVoice.csv) from the descriptions in
world.py and below. Deterministic, standard library only: run it again after an edit and
commit its output. Usage: make_sample.py [--content DIR]"""
import argparse
import math
import pathlib
import sys

import world as W
from tables import (BINGO_CARDS, BINGO_OPEN_KINDS, BINGO_REWARDS, BINGO_SQUARES, DECOS,
                    DIG_EXPECTATION_TEXTS, DIG_GRADES, DIG_SKILLS, DIG_STONES, ERROR_CODES,
                    EVENTS, GUERRILLA_WINDOWS, HERO_LINES, HIERARCHY_SPECIAL, ITEMS,
                    MISSION_CLEAR_TEXTS, MISSIONS, RECIPE_EXPECTATION_TEXTS, RECIPE_HINTS,
                    RECIPES, EVENT_DUNGEONS)

HERE = pathlib.Path(__file__).resolve().parent
STAMP = W.STAMP


def fmt(v):
    """Decimal text of a cell: ints plainly, floats with '.' and without a trailing .0
    only where the value is whole and was given as an int."""
    if isinstance(v, float):
        text = repr(round(v, 4))
        return text[:-2] + ".0" if text.endswith(".0") else text
    return str(v)


def target_words(content):
    """Passive-skill target words: the language table's texts when it exists, else ours."""
    words = {"@own": W.TARGET_OWN, "@all": W.TARGET_ALL}
    for i, w in enumerate(W.TYPE_WORDS):
        words["@type%d" % i] = w
    path = content / "data" / "CSV" / "Korvid_LanguageTable.csv"
    if path.exists():
        rows = [line.split(",") for line in path.read_text(encoding="utf-8").replace("\r", "").split("\n") if line]
        def text(i):
            cell = rows[i][2] if i < len(rows) and len(rows[i]) > 2 else ""
            return cell.replace('"', "") if cell[:1] == '"' and cell[-1:] == '"' else cell
        pairs = [("@own", 1223), ("@all", 1224)] + [("@type%d" % i, 745 + i) for i in range(5)]
        for key, row in pairs:
            t = text(row)
            if t:
                words[key] = t
    return words


# ---------------------------------------------------------------- monsters and skills

def monster_rows():
    rows = []
    for book_no, (mid, m) in enumerate(sorted(W.MONSTERS.items(), key=lambda kv: (kv[1][4], kv[0])), 1):
        cls, typ, fname, name, blv, rar, emax, ecur, attr, atk, act, pas, eff, text = m
        voice = "m_" + cls.lower()
        born = voice + "_born" if blv >= 3 else "None"
        rows.append([mid, cls, typ, name, blv, rar, emax, ecur, attr, atk, act, pas,
                     rar * 2 + blv, 100 * rar, 10 * rar * blv, fname, born, voice + "_attack",
                     voice + "_damage", voice + "_dead", text.replace("\n", "\\n"),
                     0 if mid in W.DISABLED_MONSTERS else 1, str(mid + 1), eff, book_no,
                     STAMP, STAMP])
    return rows


def sheet_groups(cell, sheets):
    """Six animation groups (attack up, attack side, dead, walk up, walk down, walk side):
    the first three on sheet 1, the walks on sheet `sheets` (1 or 2), each a row of cells."""
    groups = []
    frames = [4, 4, 4, 4, 4, 4]
    for g in range(6):
        no = 1 if g < 3 or sheets == 1 else 2
        row = g if no == 1 and sheets == 1 else g % 3
        groups.append([no, 0, row * cell, cell * frames[g], cell, frames[g], frames[g], 1])
    return groups


def monster_image_rows():
    rows = []
    for mid, m in sorted(W.MONSTERS.items()):
        large = m[1] in ("Large", "Pure") or m[4] == 5
        cell = 128 if large else 96
        groups = sheet_groups(cell, 2 if large else 1)
        rows.append([mid + 1] + [v for g in groups for v in g])
    return rows


def monster_type_rows():
    rows = []
    for tid, name in enumerate(W.FILE_TYPES):
        groups = []
        for g in range(6):
            groups.append([1, 0, 0, 256, 64, 4, 4, 1])  # one texture per animation
        rows.append([tid, name] + [v for g in groups for v in g])
    return rows


def evolution_rows():
    # A form reached from two bases names the second as prevId2.
    prev, prev2 = {}, {}
    for base, routes in W.EVOLUTIONS.items():
        for route in routes:
            if route is None:
                continue
            evo = route[0]
            if evo not in prev:
                prev[evo] = base
            elif prev[evo] != base:
                prev2.setdefault(evo, base)

    def root(mid):
        while mid in prev:
            mid = prev[mid]
        return mid

    rows = []
    for mid, m in sorted(W.MONSTERS.items()):
        routes = W.EVOLUTIONS.get(mid, [])
        r = root(mid)
        r2 = root(prev2[mid]) if mid in prev2 else r
        row = [mid, m[3], r, r2, prev.get(mid, 0), prev2.get(mid, -1),
               1 if any(routes) else 0]
        for n in range(4):
            if n < len(routes) and routes[n] is not None:
                evo, baits, heroes = routes[n]
                row += (baits + [-1] * 5)[:5] + (heroes + [-1] * 5)[:5] + [evo, W.MONSTERS[evo][3]]
            else:
                row += [-1] * 10 + [-1, ""]
        rows.append(row + [STAMP, STAMP])
    return rows


def skill_rows(words):
    rows = []
    for sid, (name, text, client, turns, effects, etime, rv, rh) in sorted(W.ACTIVE_SKILLS.items()):
        rows.append(skill_row(sid, 1, name, text, effects, etime, rv, rh, turns, client, words))
    for sid, (name, text, effects, etime) in sorted(W.PASSIVE_SKILLS.items()):
        rows.append(skill_row(sid, 2, name, text, effects, etime, 0, 0, [], "", words))
    return rows


def skill_row(sid, kind, name, text, effects, etime, rv, rh, turns, client, words):
    eff = (effects + [(0, 0, "", 0)] * 3)[:3]
    row = [sid, kind, name, text.replace("\n", "\\n")]
    for eid, val, target, _ in eff:
        row += [eid, fmt(val), words.get(target, target)]
    row += [etime, rv, rh, sid // 100]
    row += (turns + [0] * 10)[:10]
    row += [client, sid, 50 * kind]
    row += [fmt(rate) for _, _, _, rate in eff]
    return row + [STAMP, STAMP]


def bait_rows():
    return [[bid, kind, name, exp, power, rank, kind, blv, text.replace("\n", "\\n"), str(bid),
             STAMP, STAMP] for bid, (kind, name, exp, power, rank, blv, text) in sorted(W.BAITS.items())]


# -------------------------------------------------------------------- levels and exp

def monster_exp(level0, block):
    """Total experience at which 0-based level `level0` begins for block level 1..5."""
    return int(round(60 * block * (level0 ** 1.8))) if level0 else 0


def monster_level_rows():
    rows = []
    for r in range(6):
        for b in range(1, 6):
            for lv in range(1, 11):
                bonus = 1.0 + (lv - 1) * (0.08 + 0.02 * (b - 1)) + 0.1 * r
                bad = float(5 + lv + 2 * r)
                rare = 0.5 + 0.25 * (lv - 1) + 0.5 * r
                exp_from = monster_exp(lv - 1, b)
                exp_to = monster_exp(lv, b) - 1 if lv < 10 else exp_from
                rows.append([lv, b, r, fmt(round(bonus, 2)), fmt(bad), fmt(rare), exp_from,
                             exp_to, STAMP, STAMP])
    return rows


def monster_exp_rows():
    return [[monster_exp(lv, b) for b in range(1, 6)] for r in range(6) for lv in range(10)]


def player_level_rows():
    rows, start = [], 0
    for lv in range(1, 51):
        need = 100 + 40 * (lv - 1) + 3 * (lv - 1) ** 2
        rows.append([lv, 10 + lv // 2, 20 + 2 * lv, start, start + need - 1, STAMP, STAMP])
        start += need
    return rows


# ------------------------------------------------------------------------- heroes

def hero_rows():
    rows = []
    for hid, (name, rar, lv, attr, tid, voice, pattern, dig, immune) in sorted(W.HEROES.items()):
        boss = {"N": 1, "R": 3, "SR": 4, "UR": 6}[rar]
        hp = (300 + 60 * lv) * boss
        defense = 5 + 2 * lv + (10 if rar != "N" else 0)
        resist = []
        for c in range(19):
            # Each hero shrugs off one family and fears another.
            resist.append("0.8" if c == (hid * 3) % 19 else "1.2" if c == (hid * 7 + 5) % 19 else "1.0")
        rows.append([hid, name, rar, lv, attr, defense, hp, defense * 2, hp * 2,
                     90 + 2 * lv if rar == "N" else 120 + 2 * lv, max(6, 12 - lv // 8), pattern,
                     dig, 5 * lv * boss, hid, W.HERO_TYPES[tid][0], voice,
                     "ON" if "p" in immune else "OFF", "ON" if "s" in immune else "OFF",
                     "ON" if "q" in immune else "OFF"] + resist +
                    [1, str(hid), "0", STAMP, STAMP])
    return rows


def hero_text_rows():
    rows = []
    for hid, hero in sorted(W.HEROES.items()):
        job = W.JOB_NAMES[hero[4]]
        lines = HERO_LINES[hid]
        place = hero_place(hid)
        rows.append([hid, job] + list(lines) + [place, STAMP, STAMP])
    return rows


def hero_place(hid):
    for (land, dungeon), (name, normals, boss, sr) in W.DUNGEONS.items():
        if hid in normals or hid == boss or hid == sr:
            return W.LANDS[land] + "・" + name
    return "ゴルドー盗賊団のアジト" if hid == 29 else "魔王城の深層"


def hero_anim_groups():
    """13 animations as (info, value) and the stop info: sheet 1 holds wait..special
    attack in two columns, sheet 2 the rest. Cells are 128 pixels, four to a row."""
    frames = [6, 4, 4, 4, 3, 3, 3, 4, 4, 4, 4, 4, 4]
    cells = []
    for k in range(13):
        sheet = 1 if k < 8 else 2
        slot = k if k < 8 else k - 8
        x, y = (slot % 2) * 512, (slot // 2) * 128
        info = [sheet, x, y, 512, 128]
        value = [4, 4, 1, frames[k]]
        cells.append(info + value)
    stop = [2, 512, 256, 128, 128]
    return [v for c in cells for v in c] + stop


def hero_effect_cells(eff):
    if eff == "none":
        return [0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0]
    return [4, 4, 1, 2, 4, 4, 1, 2, 0, -16, 24, 0, 2, 2]


def hero_image_rows():
    rows = []
    for hid, hero in sorted(W.HEROES.items()):
        eff = W.HERO_TYPES[hero[4]][2]
        rows.append([hid, eff] + hero_anim_groups() + hero_effect_cells(eff))
    return rows


def hero_type_rows():
    return [[tid, name, fname, eff] + hero_anim_groups() + hero_effect_cells(eff)
            for tid, (name, fname, eff) in sorted(W.HERO_TYPES.items())]


def hero_voice_rows():
    parts = ["start", "wait", "find", "attack1", "attack2", "attack3", "attack_sp", "damage", "dead"]
    return [[i, name, folder] + ["%s_%s" % (name, p) for p in parts]
            for i, (name, folder) in enumerate(W.VOICE_SETS)]


# ------------------------------------------------------------------------- stages

GAMEOVER_KEYS = ["ID_MAOU_GAMEOVER_%02d" % i for i in range(1, 11)]


def gameover_key(shaft, pick):
    """A lost battle's line: one naming the shaft the battle's start announced, or one of the
    two lines that name none."""
    key = GAMEOVER_KEYS[pick % 10]
    return key if pick % 10 >= 8 else "ID_MAOU_GAMEOVER_%02d" % shaft


def stage_plan():
    """Campaign stages in world order: (step, land, dungeon, stage, dungeon index from 0). The
    step is the world progress that sets a stage's numbers; a long dungeon's stages past its
    land's usual count keep the step of its usual last stage, so every other stage keeps its
    numbers."""
    plan, step = [], 0
    for d_index, (land, dungeon) in enumerate(sorted(W.DUNGEONS)):
        for stage in range(1, W.stage_count(land, dungeon) + 1):
            plan.append((step, land, dungeon, stage, d_index))
            if stage < W.STAGES_PER_DUNGEON[land]:
                step += 1
        step += 1
    return plan


def stage_common(land, dungeon, stage, d_index, step):
    """Fields every stage table shares, by world progress `step` (from 0)."""
    name, normals, boss, sr = W.DUNGEONS[(land, dungeon)]
    base = 1000 + 600 * step
    ranks = [base, base * 2, base * 3, base * 4, base * 6]
    block = ["", "", "H1", "O2", "C1", "H5", "OA", "C3"][(step + stage) % 8] if step else ""
    dead_key = "ID_MAOU_BOSS_DEAD_%02d_%d" % (d_index + 1, stage)
    last = W.stage_count(land, dungeon)
    if stage == last:
        dead_key = "ID_MAOU_BOSS_DEAD_%02d_1-ID_MAOU_BOSS_DEAD_%02d_3" % (d_index + 1, d_index + 1)
    texts = ["ID_MAOU_HERO_START_%02d" % (step % 8 + 1), gameover_key(step % 8 + 1, step),
             "ID_MAOU_BOSS_START_%02d%s" % (d_index + 1, "b" if stage % 2 == 0 else ""), dead_key]
    return {
        "name": "%s %d" % (name, stage), "boss": boss, "normals": normals, "sr": sr,
        "cost": 1 + land + (1 if stage == last else 0),
        "mexp": 50 + 25 * step, "gexp": 10 + 5 * step, "power": 20 + 10 * step,
        "ranks": ranks, "block": block, "bg": land, "texts": texts,
        "reward": "5_1_1" if stage == 1 else "3_%d_1" % (11 if land == 1 else 12) if stage < 4 else "7_7002_5|3_%d_1" % land,
        "encounter": "|".join(str(h) for h in normals[:2] + [boss]),
    }


def puzzle_stage_rows():
    rows = []
    for step, land, dungeon, stage, d_index in stage_plan():
        c = stage_common(land, dungeon, stage, d_index, step)
        rows.append([land, dungeon, stage, c["name"], c["encounter"], c["boss"], 30, "10|10|5",
                     "0.05", c["cost"], c["mexp"], c["gexp"], c["power"], land, c["reward"]] +
                    c["ranks"] + [c["block"], c["bg"]] + c["texts"] + [STAMP, STAMP])
    return rows


def stage_csv_row(land, event, dungeon, stage, c, catch, roulette):
    n = (c["normals"] + [0, 0, 0, 0])[:4]
    return ([land, event, dungeon, stage, STAMP, c["name"]] + n + [c["boss"], c["sr"], c["boss"]] +
            c["ranks"] + [catch, roulette, c["block"]] + c["texts"] +
            [c["cost"], c["mexp"], c["gexp"], c["bg"], c["power"], land])


def event_stage_rows(event_id):
    """Stage rows of one event's dungeons in the event-keyed layout."""
    rows = []
    for (land, event, dungeon), d in sorted(EVENT_DUNGEONS.items()):
        if event != event_id:
            continue
        for stage in range(1, d["stages"] + 1):
            c = event_stage(d, land, dungeon, stage)
            rows.append([event, land, dungeon, stage, c["name"], c["encounter"], c["boss"], 40,
                         "15|15|10", "0.1", c["cost"], c["mexp"], c["gexp"], c["power"],
                         c["reward"]] + c["ranks"] + [c["block"], d["bg"]] + c["texts"] + [STAMP, STAMP])
    return rows


def event_stage(d, land, dungeon, stage):
    step = 6 + 2 * dungeon + stage
    base = 2000 + 800 * step
    last = stage == d["stages"]
    normals = d["normals"]
    encounter = normals + ([d["secret"]] if last and d.get("secret") else [])
    return {
        "name": "%s %d" % (d["name"], stage), "boss": d["boss"], "normals": normals, "sr": 0,
        "cost": d["cost"], "mexp": 100 + 20 * step, "gexp": 20 + 4 * step, "power": 40 + 10 * step,
        "ranks": [base, base * 2, base * 3, base * 4, base * 6],
        "block": "" if stage == 1 else ["H2", "O3", "C2", "HA"][(dungeon + stage) % 4],
        "texts": ["ID_MAOU_HERO_START_%02d" % ((dungeon + stage) % 8 + 1),
                  gameover_key((dungeon + stage) % 8 + 1, stage),
                  "ID_MAOU_BOSS_START_01", "ID_MAOU_BOSS_DEAD_01_1"],
        "reward": d["reward"] if last else "",
        "encounter": "|".join(str(h) for h in encounter),
    }


def stage_rows():
    rows = []
    for step, land, dungeon, stage, d_index in stage_plan():
        c = stage_common(land, dungeon, stage, d_index, step)
        rows.append(stage_csv_row(land, 0, dungeon, stage, c, 20, 5))
    for (land, event, dungeon), d in sorted(EVENT_DUNGEONS.items()):
        if EVENTS[event][0] in (7, 8):
            continue  # guerrilla and hierarchy stages live in their own tables
        for stage in range(1, d["stages"] + 1):
            c = event_stage(d, land, dungeon, stage)
            c["bg"] = d["bg"]
            rows.append(stage_csv_row(land, event, dungeon, stage, c, 30, 10))
    return rows


def dungeon_rows():
    rows = [[land, 0, dungeon, name, STAMP, STAMP] for (land, dungeon), (name, _, _, _) in sorted(W.DUNGEONS.items())]
    rows += [[land, event, dungeon, d["name"], STAMP, STAMP] for (land, event, dungeon), d in sorted(EVENT_DUNGEONS.items())]
    return rows


# ------------------------------------------------------------------------- writing

def event_rows():
    rows = []
    for eid, (kind, name, text, public, start, end, close) in sorted(EVENTS.items()):
        images = ["banner_event_%d" % eid, "thumb_event_%d" % eid, "icon_event_%d" % eid] if kind != 2 else ["", "thumb_event_%d" % eid, ""]
        rows.append([eid, kind, 0, start, end, name, text.replace("\n", "\\n"), public] + images +
                    [eid, eid, "期間中にイベントステージをクリアしよう。\\n報酬は期間後に配布されます。",
                     "報酬はプレゼントボックスに届きます。", end, close, STAMP, STAMP])
    return rows


def header(*names):
    return list(names)


def anim_header(prefixes, parts):
    return [p + s for p in prefixes for s in parts]


MON_GROUPS = ["attackVertical", "attackHorizontal", "dead", "walkUp", "walkDown", "walkHorizontal"]
MON_PARTS = ["No", "PosX", "PosY", "Width", "Height", "TotalNum", "NumH", "NumV"]
HERO_ANIMS = ["wait", "walkDown", "walkUp", "walkHorizontal", "attackDown", "attackHorizontal",
              "attackUp", "specialAttack", "dead", "win", "sleep", "sleeping", "wake"]
INFO_PARTS = ["No", "PosX", "PosY", "Width", "Height"]
VALUE_PARTS = ["TotalNum", "HorizontalNum", "VerticalNum", "Frame"]
RESIST = ["nijiri", "gaji", "lizard", "element", "lilith", "dragon", "mizugumo", "arkeron", "gizmo",
          "loreley", "hitogata", "skeleton", "demon", "jasin", "golem", "lady", "mimic", "mandra", "makko"]


def hero_anim_header():
    cols = []
    for a in HERO_ANIMS:
        cols += [a + "Info" + p for p in INFO_PARTS] + [a + "Value" + p for p in VALUE_PARTS]
    cols += ["stopInfo" + p for p in INFO_PARTS]
    cols += ["attackEffDownValue" + p for p in VALUE_PARTS] + ["attackEffHorizontalValue" + p for p in VALUE_PARTS]
    return cols + ["attackEffDownOffsetX", "attackEffDownOffsetY", "attackEffHorizontalOffsetX",
                   "attackEffHorizontalOffsetY", "attackEffDownPlayTiming", "attackEffHorizontalPlayTiming"]


STAGE_BASE_TAIL = ["rankScoreC", "rankScoreB", "rankScoreA", "rankScoreS", "rankScoreSS", "blockType",
                   "bgId", "heroStartTextId", "gameoverTextId", "bossHeroStartTextId", "bossHeroDeadTextId",
                   "createTime", "updateTime"]
EVENT_STAGE_HEADER = (["eventId", "landId", "dungeonId", "stageId", "name", "encounterHeroIdText", "bossHeroId",
                       "heroEncounterRate", "heroGetRate", "bossHeroGetRate", "cost", "monsterExp", "godExp",
                       "powerBase", "firstReward"] + STAGE_BASE_TAIL)


def build(content):
    words = target_words(content)
    md = content / "masterdata"
    route_cols = []
    for n in range(1, 5):
        route_cols += ["baitId%d_%d" % (s, n) for s in range(1, 6)] + ["heroId%d_%d" % (s, n) for s in range(1, 6)]
        route_cols += ["evoId%d" % n, "evoName%d" % n]
    files = {
        md / "monster.csv": (header("monsterID", "className", "typeName", "monsterName", "blockLv", "rarity",
                                    "evolutionMax", "evolutionCurrent", "attribute", "attack", "activeSkillID",
                                    "passiveSkillID", "cost", "plusExp", "changePower", "fileName", "voiceNameBorn",
                                    "voiceNameAttack", "voiceNameDamage", "voiceNameDead", "text", "isEnable",
                                    "textureId", "effectId", "no", "created", "updated"), monster_rows()),
        md / "monsterType.csv": (["monsterTypeID", "fileName"] + anim_header(MON_GROUPS, MON_PARTS), monster_type_rows()),
        md / "monsterImage.csv": (["textureId"] + anim_header(MON_GROUPS, MON_PARTS), monster_image_rows()),
        md / "monster_evolution.csv": (["baseId", "baseName", "rootId1", "rootId2", "prevId1", "prevId2", "evoFlag"] +
                                       route_cols + ["created", "updated"], evolution_rows()),
        md / "monster_level.csv": (header("level", "blockType", "rarity", "attackBonus", "badStatePercent",
                                          "rareBlockPercent", "expFrom", "expTo", "created", "updated"), monster_level_rows()),
        md / "monster_skill.csv": (header("skillID", "skillType", "skillName", "skillText", "effectID1", "effectValue1",
                                          "target1", "effectID2", "effectValue2", "target2", "effectID3", "effectValue3",
                                          "target3", "effectTime", "rangeVertical", "rangeHorizontal", "group") +
                                   ["turnLv%d" % i for i in range(1, 11)] +
                                   header("client", "patternID", "materialExp", "effectRate1", "effectRate2",
                                          "effectRate3", "created", "updated"), skill_rows(words)),
        md / "bait.csv": (header("baitID", "baitKind", "baitName", "exp", "changePower", "rank", "typeName", "blockLv",
                                 "text", "textureId", "created", "updated"), bait_rows()),
        md / "hero.csv": (header("heroID", "heroName", "rarity", "lv", "attribute", "defense", "hp", "darkDefense",
                                 "darkHp", "time", "attackTurn", "attackPattern", "digSkillID", "changePower", "number",
                                 "type", "soundType", "paralysisResist", "sleepResist", "poisonResist") +
                          [r + "Resist" for r in RESIST] + header("isEnable", "textureId", "preflag", "created", "updated"),
                          hero_rows()),
        md / "hero_text.csv": (header("heroID", "jobText", "messageAppearance", "messageDead", "messageMaouFind",
                                      "messageSkill1", "messageSkill2", "messageSkill3", "messageWait", "messageParalysis",
                                      "messageSleep", "messagePoison", "encounterPlaceName", "created", "updated"),
                               hero_text_rows()),
        md / "heroImage.csv": (["textureId", "effFileName"] + hero_anim_header(), hero_image_rows()),
        md / "heroType.csv": (["heroTypeID", "heroType", "fileName", "effFileName"] + hero_anim_header(), hero_type_rows()),
        md / "land.csv": (header("landId", "updateTime", "landName", "publicFlg", "darkFlg"),
                          [[lid, STAMP, name, 1, 0] for lid, name in sorted(W.LANDS.items())]),
        md / "dungeon.csv": (header("landId", "eventId", "dungeonId", "name", "created", "updated"), dungeon_rows()),
        md / "puzzle_stage.csv": (header("landId", "dungeonId", "stageId", "name", "encounterHeroIdText", "bossHeroId",
                                         "heroEncounterRate", "heroGetRate", "bossHeroGetRate", "cost", "monsterExp",
                                         "godExp", "powerBase", "axeLevel", "firstReward") + STAGE_BASE_TAIL,
                                  puzzle_stage_rows()),
        md / "puzzle_daily_stage.csv": (EVENT_STAGE_HEADER, event_stage_rows(201)),
        md / "puzzle_guerrilla_stage.csv": (EVENT_STAGE_HEADER, event_stage_rows(101)),
        md / "puzzle_hierarchy_stage.csv": (EVENT_STAGE_HEADER, event_stage_rows(102)),
        md / "stage.csv": (header("landId", "eventId", "dungeonId", "stageId", "updateTime", "name", "normalHeroId1",
                                  "normalHeroId2", "normalHeroId3", "normalHeroId4", "rareHeroId", "superRareHeroId",
                                  "bossHeroId", "rankScoreC", "rankScoreB", "rankScoreA", "rankScoreS", "rankScoreSS",
                                  "heroCatchper", "rouletteRate", "blockType", "heroStartTextId", "gameoverTextId",
                                  "bossHeroStartTextId", "bossHeroDeadTextId", "cost", "monsterExp", "godExp", "bgId",
                                  "powerBase", "pickaxelv"), stage_rows()),
        md / "item.csv": (None, [[i, k, n, d] for (i, k), (n, d) in sorted(ITEMS.items(), key=lambda kv: (kv[0][1], kv[0][0]))]),
        md / "mission.csv": (None, [[mid] + list(m[:11]) + [m[11], STAMP, STAMP] for mid, m in sorted(MISSIONS.items())]),
        md / "m_mission_text.csv": (None, [[mid, t] for mid, t in sorted(MISSION_CLEAR_TEXTS.items())]),
        md / "m_recipe_hint.csv": (None, [[rid, i, t] for rid, i, t in RECIPE_HINTS]),
        md / "recipe.csv": (header("recipeId", "keyHeroId", "heroId1", "heroId2", "heroId3", "digTime", "monsterId",
                                   "rate1", "rate2", "rate3", "rate4", "created", "updated"),
                            [[rid] + list(r[:6]) + [fmt(x) for x in r[6:]] + [STAMP, STAMP] for rid, r in sorted(RECIPES.items())]),
        md / "m_dig_expectation.csv": (header("id", "digRank", "digGrade", "textId"), dig_expectation_rows()),
        md / "m_dig_expectation_text.csv": (header("textId", "expectationText"), sorted(DIG_EXPECTATION_TEXTS.items())),
        md / "m_recipe_expectation_text.csv": (header("textId", "expectationText"), sorted(RECIPE_EXPECTATION_TEXTS.items())),
        md / "dig_skill.csv": (header("digSkillID", "digRank", "skillName", "skillText", "created", "updated"),
                               [[i, r, n, t, STAMP, STAMP] for i, (r, n, t) in sorted(DIG_SKILLS.items())]),
        md / "dig_grade.csv": (header("digGrade", "minGrade", "maxGrade", "created", "updated"),
                               [[g, lo, hi, STAMP, STAMP] for g, (lo, hi) in sorted(DIG_GRADES.items())]),
        md / "dig_shortening_stone.csv": (header("sec", "gold", "silver", "created", "updated"),
                                          [[s, g, v, STAMP, STAMP] for s, (g, v) in sorted(DIG_STONES.items())]),
        md / "deco.csv": (header("decoId", "decoName", "effectId1", "effectValue1", "effectObject1", "effectId2",
                                 "effectValue2", "effectObject2", "effectId3", "effectValue3", "effectObject3", "detail",
                                 "publishedAt", "created", "updated"),
                          [[did, d[0]] + list(d[1]) + [d[2], STAMP, STAMP, STAMP] for did, d in sorted(DECOS.items())]),
        md / "decoImage.csv": (header("decoId", "horizontalSize", "verticalSize", "horizontalCollision", "verticalCollision"),
                               [[did, d[3][0], d[3][1], d[3][0] // 2, d[3][1] // 2] for did, d in sorted(DECOS.items())]),
        md / "player_level.csv": (header("level", "axe", "cost", "expFrom", "expTo", "created", "updated"), player_level_rows()),
        md / "event.csv": (header("eventId", "eventKind", "dayType", "startTime", "endTime", "eventName", "eventText",
                                  "publicFlag", "bannerFileName", "thumbnailFileName", "iconFileName", "transitionId",
                                  "rewardId", "rule", "rewardCompensationText", "rewardCompensationTime", "closeTime",
                                  "created", "updated"), event_rows()),
        md / "snack_bar.csv": (header("snackBarId", "snackBarText", "buttonText", "buttonType"),
                               [[1, "これ以上は戻れません。", "閉じる", 0]]),
        md / "error_code.csv": (header("errorCode", "dialogMessage", "buttonType"), ERROR_CODES),
        md / "event_guerrilla.csv": (header("eventId", "no", "startTime", "endTime", "createTime", "updateTime"),
                                     [[e, n, s, t, STAMP, STAMP] for e, n, s, t in GUERRILLA_WINDOWS]),
        md / "event_guerrilla_text.csv": (header("eventId", "dungeonName", "ruleUrl", "createTime", "updateTime"),
                                          [[101, EVENT_DUNGEONS[(5, 101, 1)]["name"] + "ほか",
                                            "page/event101", STAMP, STAMP]]),
        md / "event_hierarchy_text.csv": (header("eventId", "dungeonName", "ruleUrl", "createTime", "updateTime"),
                                          [[102, "魔王城・試練の階層", "page/event102",
                                            STAMP, STAMP]]),
        md / "event_hierarchy_special.csv": (header("eventId", "dungeonId", "monsterId", "effectType1", "effectValue1",
                                                    "effectType2", "effectValue2", "createTime", "updateTime"),
                                             [list(r) + [STAMP, STAMP] for r in HIERARCHY_SPECIAL]),
        md / "bingo.csv": (header("cardId", "eventId", "name", "massNum", "startTime", "endTime", "dataId", "createTime",
                                  "updateTime"), [list(c) + [STAMP, STAMP] for c in BINGO_CARDS]),
        md / "bingo_reward.csv": (header("cardId", "rewardNo", "bingoNum", "rewardText", "createTime", "updateTime"),
                                  [list(r) + [STAMP, STAMP] for r in BINGO_REWARDS]),
        md / "bingo_square.csv": (header("dataId", "squareNo", "no", "openKind", "param1", "param2", "param3", "rate",
                                         "createTime", "updateTime"), [list(s) + [STAMP, STAMP] for s in BINGO_SQUARES]),
        md / "bingo_open_kind.csv": (header("openKind", "panelKind", "squareText", "infoText"),
                                     [[k] + list(v) for k, v in sorted(BINGO_OPEN_KINDS.items())]),
        content / "data" / "CSV" / "error_code.csv": (header("errorCode", "dialogMessage", "buttonType"), ERROR_CODES),
        content / "data" / "CSV" / "monsterEXP.csv": (None, monster_exp_rows()),
        **{content / "data" / "Mine" / ("Map%d.csv" % n): (None, mine_map_rows(n)) for n in range(1, 6)},
        content / "data" / "CSV" / "heroVoice.csv": (header("id", "type", "path", "start", "wait", "find", "attack1",
                                                            "attack2", "attack3", "attack_sp", "damage", "dead"),
                                                     hero_voice_rows()),
    }
    return files


def mine_map_rows(n):
    """Home-screen mine map n (1..5): width and height, then rows of cell codes. Solid rock
    frames the map; dig blocks (1, 2) fill the upper part around three treasure boxes (3);
    a cave at the bottom holds the demon lord (4), his daughter (5), the decoration anchor
    (7, with its 3 by 2 floor) and the monsters' spawn cells (6)."""
    width, height = 13, 15
    grid = [[1 + (x + y + n) % 2 for x in range(width)] for y in range(height)]
    for y in range(1, height - 1):
        for x in range(2, width - 2):
            # Tunnels differ per map: a winding shaft from the top down to the cave.
            shaft = 2 + (y * (n + 1) + n) % (width - 4)
            grid[y][x] = 0 if x == shaft or (y % 4 == n % 4 and abs(x - 6) <= n) else grid[y][x]
    for y in range(9, height - 1):
        for x in range(2, width - 2):
            grid[y][x] = 0
    for x, y in [(3 + n % 3, 2), (9 - n % 2, 4), (5 + n % 4, 6)]:
        grid[y][x] = 3
    grid[13][6], grid[13][9] = 4, 5
    grid[10][4] = 7
    for x, y in [(3, 13), (8, 12), (10, 11), (7, 9), (10, 13)]:
        grid[y][x] = 6
    grid[12][2] = 8
    return [[width, height]] + grid


def dig_expectation_rows():
    rows, n = [], 0
    for rank in range(1, 6):
        for grade in range(1, 6):
            n += 1
            text_id = 0 if (rank, grade) == (1, 1) else min(10, (rank + grade) // 2 + (rank - 1))
            rows.append([n, rank, grade, text_id])
    return rows


def write(files):
    for path, (head, rows) in files.items():
        lines = [",".join(head)] if head is not None else []
        lines += [",".join(fmt(v) for v in row) for row in rows]
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text("\n".join(lines) + "\n", encoding="utf-8", newline="\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--content", type=pathlib.Path, default=HERE.parent.parent / "content")
    args = parser.parse_args()
    files = build(args.content)
    write(files)
    print("wrote %d files" % len(files))
    return 0


if __name__ == "__main__":
    sys.exit(main())
