#!/usr/bin/env python3
"""Checks the sample master data: the field count of every line of every file, the keys,
and the walk over every id one table gives another (monsters to skills and images,
evolutions, stages to heroes and dungeons, rewards, events, bingo squares, missions...).
A development aid; prints each fault and exits 1 when there is one.
Usage: check_sample.py [--content DIR]"""
import argparse
import pathlib
import re
import sys

HERE = pathlib.Path(__file__).resolve().parent
EVENT_LAND = 5  # the world map's event island: where guerrilla and hierarchy dungeons sit

# file: (header line, exact field count); paths under content/masterdata unless they start
# with data/.
LAYOUT = {
    "monster.csv": (True, 27), "hero.csv": (True, 44), "hero_text.csv": (True, 15),
    "monsterType.csv": (True, 50), "heroType.csv": (True, 140), "monster_skill.csv": (True, 35),
    "dig_skill.csv": (True, 6), "bait.csv": (True, 12), "recipe.csv": (True, 13),
    "monsterImage.csv": (True, 49), "heroImage.csv": (True, 138), "m_recipe_hint.csv": (False, 3),
    "mission.csv": (False, 15), "m_mission_text.csv": (False, 2), "land.csv": (True, 5),
    "dungeon.csv": (True, 6), "stage.csv": (True, 31), "item.csv": (False, 4),
    "puzzle_stage.csv": (True, 28), "puzzle_daily_stage.csv": (True, 28),
    "m_dig_expectation.csv": (True, 4), "m_dig_expectation_text.csv": (True, 2),
    "m_recipe_expectation_text.csv": (True, 2), "dig_grade.csv": (True, 5),
    "dig_shortening_stone.csv": (True, 5), "deco.csv": (True, 15), "decoImage.csv": (True, 5),
    "monster_evolution.csv": (True, 57), "monster_level.csv": (True, 10),
    "player_level.csv": (True, 7), "event.csv": (True, 19), "snack_bar.csv": (True, 4),
    "error_code.csv": (True, 3), "event_guerrilla.csv": (True, 6),
    "event_guerrilla_text.csv": (True, 5), "bingo.csv": (True, 9), "bingo_reward.csv": (True, 6),
    "bingo_square.csv": (True, 10), "bingo_open_kind.csv": (True, 4),
    "event_hierarchy_text.csv": (True, 5), "event_hierarchy_special.csv": (True, 9),
    "puzzle_guerrilla_stage.csv": (True, 28), "puzzle_hierarchy_stage.csv": (True, 28),
    "data/error_code.csv": (True, 3), "data/monsterEXP.csv": (False, 5),
    "data/heroVoice.csv": (True, 12),
}

CLASSES = ["Nijiri", "Gaji", "Lizard", "Element", "Lilith", "Dragon", "Mizugumo", "Arkeron",
           "Gizmo", "Loreley", "Hitogata", "Skeleton", "Demon", "Jasin", "Golem", "Lady",
           "Mimic", "Mandra", "Makko", "Culus"]
TYPES = ["Normal", "Mutant", "Large", "Rare", "Pure"]
SKILL_EFFECTS = set(range(1, 30)) - {18, 20}
PASSIVE_EFFECTS = {6, 12, 15, 21, 22, 23, 24, 25}
CUT_IN_KEYS = {"DragonEgg", "HeroGoBack", "LilithSong", "DragonEggH", "DragonEggV", "ChangeBlock",
               "RandomNutrient", "AttributeDamage", "LowerAttackFrequency", "PreventAttack",
               "CompleteFixDamage"}
HARD_BLOCKS = {""} | {"H%s" % c for c in "123456789AB"} | {"O%s" % c for c in "123456789AB"} | {"C1", "C2", "C3"}
DECO_SKILLS = {1011, 1021, 1022, 1031, 1032, 1041, 1042, 1051, 1052, 1061, 1062, 1071, 1081,
               1082, 1091, 1102}
DECO_CLASSES = {101, 102, 103, 201, 202, 203, 301, 302, 303, 304, 305, 401, 402, 403, 404, 405,
                406, 407, 408, 501}
DECO_SIZES = {(64, 64), (128, 64), (64, 128), (128, 128), (192, 128)}
NEEDED_ERROR_CODES = ["0001", "0002", "0003", "0018", "9000", "9900", "0202", "0203", "0204",
                      "0205", "0206", "0207", "0251", "0303", "0350", "0375", "3001", "3002",
                      "3003", "4001", "8001", "8002",
                      "8005", "8006", "8007"] + ["%04d" % c for c in list(range(160, 167)) + [168, 170, 171, 172]]
TIME_RE = re.compile(r"^\d{4}/\d{2}/\d{2} \d{2}:\d{2}:\d{2}$")
TEXT_KEYS = (["ID_MAOU_HERO_START_%02d" % i for i in range(1, 9)] +
             ["ID_MAOU_GAMEOVER_%02d" % i for i in range(1, 11)] +
             ["ID_MAOU_BOSS_START_%02d%s" % (i, s) for i in range(1, 9) for s in ("", "b")] +
             ["ID_MAOU_BOSS_DEAD_%02d_%d" % (d, s) for d in range(1, 9) for s in range(1, 9)])


class Checker:
    def __init__(self, content):
        self.content = content
        self.faults = []
        self.t = {}

    def fault(self, where, text):
        self.faults.append("%s: %s" % (where, text))

    def load(self):
        for name, (head, count) in LAYOUT.items():
            path = (self.content / "data" / "CSV" / name[5:]) if name.startswith("data/") else self.content / "masterdata" / name
            if not path.exists():
                self.fault(name, "missing")
                self.t[name] = []
                continue
            text = path.read_text(encoding="utf-8")
            if "\r" in text:
                self.fault(name, "CR characters (write LF line ends)")
            lines = text.rstrip("\n").split("\n")
            if head:
                if lines and lines[0].split(",")[0][:1].isdigit():
                    self.fault(name, "first line looks like data, a header line is expected")
                lines = lines[1:]
            elif lines and lines[0] and not lines[0].split(",")[0].lstrip("-").isdigit():
                self.fault(name, "has a header line but must not")
            rows = []
            for n, line in enumerate(lines, 2 if head else 1):
                fields = line.split(",")
                if len(fields) != count:
                    self.fault("%s:%d" % (name, n), "%d fields, expected %d" % (len(fields), count))
                    continue
                rows.append(fields)
            self.t[name] = rows

    # ------------------------------------------------------------------ helpers

    def ints(self, name, row, *cols):
        out = []
        for c in cols:
            try:
                out.append(int(row[c]))
            except ValueError:
                self.fault(name, "column %d of %s is not an integer: %r" % (c, row[0], row[c]))
                out.append(0)
        return out

    def unique(self, name, key):
        seen = set()
        for row in self.t[name]:
            k = key(row)
            if k in seen:
                self.fault(name, "duplicate key %s" % (k,))
            seen.add(k)
        return seen

    def reward(self, where, text, allow_empty=True):
        entries = [e for e in text.split("|") if e]
        if not entries and not allow_empty:
            self.fault(where, "empty reward list")
        for e in entries:
            parts = e.split("_")
            if len(parts) != 3 or not all(p.lstrip("-").isdigit() for p in parts):
                self.fault(where, "malformed reward %r" % e)
                continue
            kind, iid, num = map(int, parts)
            if num < 1 or not self.item_exists(kind, iid):
                self.fault(where, "reward %r names nothing" % e)

    def item_exists(self, kind, iid):
        table = {1: self.heroes, 2: self.monsters, 3: self.baits, 9: self.decos}.get(kind)
        if table is not None:
            return iid in table
        return (iid, kind) in self.items if kind in (5, 6, 7) else False

    # ------------------------------------------------------------------ checks

    def run(self):
        self.load()
        t = self.t
        self.monsters = {int(r[0]): r for r in t["monster.csv"]}
        self.heroes = {int(r[0]): r for r in t["hero.csv"]}
        self.baits = {int(r[0]): r for r in t["bait.csv"]}
        self.decos = {int(r[0]): r for r in t["deco.csv"]}
        self.items = {(int(r[0]), int(r[1])) for r in t["item.csv"]}
        self.skills = {int(r[0]): r for r in t["monster_skill.csv"]}
        self.recipes = {int(r[0]): r for r in t["recipe.csv"]}
        self.events = {int(r[0]): r for r in t["event.csv"]}
        for name, key in [("monster.csv", 0), ("hero.csv", 0), ("hero_text.csv", 0), ("monsterType.csv", 0),
                          ("heroType.csv", 0), ("monster_skill.csv", 0), ("dig_skill.csv", 0), ("bait.csv", 0),
                          ("recipe.csv", 0), ("monsterImage.csv", 0), ("heroImage.csv", 0), ("land.csv", 0),
                          ("deco.csv", 0), ("decoImage.csv", 0), ("monster_evolution.csv", 0),
                          ("player_level.csv", 0), ("event.csv", 0), ("snack_bar.csv", 0), ("error_code.csv", 0),
                          ("event_guerrilla_text.csv", 0), ("event_hierarchy_text.csv", 0),
                          ("bingo_open_kind.csv", 0), ("dig_grade.csv", 0), ("dig_shortening_stone.csv", 0),
                          ("m_dig_expectation_text.csv", 0), ("m_recipe_expectation_text.csv", 0),
                          ("mission.csv", 0), ("m_mission_text.csv", 0)]:
            self.unique(name, lambda r, k=key: r[k])
        self.unique("item.csv", lambda r: (r[0], r[1]))
        self.unique("dungeon.csv", lambda r: tuple(r[0:3]))
        self.unique("stage.csv", lambda r: tuple(r[0:4]))
        self.unique("puzzle_stage.csv", lambda r: tuple(r[0:3]))
        for name in ("puzzle_daily_stage.csv", "puzzle_guerrilla_stage.csv", "puzzle_hierarchy_stage.csv"):
            self.unique(name, lambda r: tuple(r[0:4]))
        self.unique("monster_level.csv", lambda r: tuple(r[0:3]))
        self.unique("event_guerrilla.csv", lambda r: tuple(r[0:2]))
        self.unique("bingo_square.csv", lambda r: tuple(r[0:3]))
        self.unique("bingo.csv", lambda r: (r[1], r[0]))
        self.unique("bingo_reward.csv", lambda r: (r[0], r[1]))
        self.unique("event_hierarchy_special.csv", lambda r: tuple(r[0:3]))
        for check in (self.check_monsters, self.check_evolution, self.check_levels, self.check_skills,
                      self.check_heroes, self.check_stages, self.check_events, self.check_bingo,
                      self.check_missions, self.check_dig, self.check_misc):
            check()
        return self.faults

    def check_monsters(self):
        t = self.t
        types = {int(r[0]): r[1] for r in t["monsterType.csv"]}
        images = {int(r[0]): r for r in t["monsterImage.csv"]}
        for mid, r in self.monsters.items():
            w = "monster.csv %d" % mid
            blv, rar, emax, ecur, attr, atk, act, pas = self.ints("monster.csv", r, 4, 5, 6, 7, 8, 9, 10, 11)
            if r[1] not in CLASSES or r[2] not in TYPES:
                self.fault(w, "unknown family or type %s/%s" % (r[1], r[2]))
            if r[15] not in types.values():
                self.fault(w, "fileName %s has no monster-type row" % r[15])
            if not 1 <= blv <= 5 or not 1 <= attr <= 3 or not 0 <= ecur <= min(5, emax) and emax:
                self.fault(w, "blockLv, attribute or evolution stage out of range")
            if act and (act not in self.skills or self.skills[act][1] != "1"):
                self.fault(w, "active skill %d is not an active skill row" % act)
            if pas and (pas not in self.skills or self.skills[pas][1] != "2"):
                self.fault(w, "passive skill %d is not a passive skill row" % pas)
            if not r[22].isdigit() or int(r[22]) not in images:
                self.fault(w, "textureId %s has no image row" % r[22])
            if r[23] not in "01234" or r[21] not in ("0", "1"):
                self.fault(w, "effectId or isEnable out of range")
        for name, first in (("monsterImage.csv", 1), ("monsterType.csv", 2)):
            for r in t[name]:
                for g in range(6):
                    no, _, _, wd, ht, total, nh, nv = map(int, r[first + 8 * g:first + 8 * g + 8])
                    if no < 1 or total < 1 or nh < 1 or nv < 1 or wd % nh or ht % nv or total > nh * nv:
                        self.fault("%s %s" % (name, r[0]), "animation group %d is not drawable" % (g + 1))
        for slot, mid in enumerate([0, 40, 78, 193, 147]):
            if mid not in self.monsters or self.monsters[mid][4] != str(slot + 1):
                self.fault("monster.csv", "first save monster %d of block level %d is missing" % (mid, slot + 1))

    def check_evolution(self):
        rows = {int(r[0]): r for r in self.t["monster_evolution.csv"]}
        for mid in self.monsters:
            if mid not in rows:
                self.fault("monster_evolution.csv", "no row for monster %d" % mid)
        hero_texts = {int(r[0]) for r in self.t["hero_text.csv"]}
        for mid, r in rows.items():
            w = "monster_evolution.csv %d" % mid
            root, prev1 = int(r[2]), int(r[4])
            if mid not in self.monsters or root not in self.monsters or (prev1 > 0 and prev1 not in rows):
                self.fault(w, "base, root or previous monster unknown")
            for n in range(4):
                c = 7 + 12 * n
                evo = int(r[c + 10])
                if evo == -1:
                    continue
                if evo not in self.monsters or evo not in rows:
                    self.fault(w, "route %d evolves into unknown monster %d" % (n + 1, evo))
                elif mid in self.monsters and int(self.monsters[evo][7]) != int(self.monsters[mid][7]) + 1:
                    # Stages count from 0 along a line: each evolution is one stage up.
                    self.fault(w, "route %d target %d is not one stage above its base" % (n + 1, evo))
                elif int(rows[evo][4]) != mid and int(rows[evo][5]) != mid and n == 0:
                    self.fault(w, "route 1 target %d does not name %d as previous" % (evo, mid))
                for b in map(int, r[c:c + 5]):
                    if b != -1 and b not in self.baits:
                        self.fault(w, "material item %d unknown" % b)
                for h in map(int, r[c + 5:c + 10]):
                    if h != -1 and (h not in self.heroes or h not in hero_texts):
                        self.fault(w, "material hero %d unknown" % h)
            for col in (4, 17):  # the book's walks over prevId1 and evoId1
                seen, cur = {mid}, mid
                while cur in rows and int(rows[cur][col]) > 0:
                    cur = int(rows[cur][col])
                    if cur in seen or cur not in rows:
                        self.fault(w, "walk over column %d loops or leaves the table at %d" % (col, cur))
                        break
                    seen.add(cur)

    def check_levels(self):
        rows = self.t["monster_level.csv"]
        keys = {(int(r[0]), int(r[1]), int(r[2])) for r in rows}
        missing = [(l, b, r) for l in range(1, 11) for b in range(1, 6) for r in range(6) if (l, b, r) not in keys]
        if missing:
            self.fault("monster_level.csv", "%d of the 300 combinations missing, first %s" % (len(missing), missing[0]))
        groups = {}
        for r in rows:
            groups.setdefault((r[1], r[2]), []).append((int(r[0]), int(r[6])))
        for k, pairs in groups.items():
            if pairs != sorted(pairs) or [p[1] for p in pairs] != sorted(p[1] for p in pairs):
                self.fault("monster_level.csv", "block/stage %s not in ascending level and experience" % (k,))
        exp = self.t["data/monsterEXP.csv"]
        if len(exp) != 60:
            self.fault("data/monsterEXP.csv", "%d rows, expected 60" % len(exp))
        level_exp = {(int(r[0]), int(r[1]), int(r[2])): int(r[6]) for r in rows}
        for i, r in enumerate(exp):
            for b, cell in enumerate(r):
                if level_exp.get((i % 10 + 1, b + 1, i // 10)) != int(cell):
                    self.fault("data/monsterEXP.csv", "row %d column %d differs from monster_level expFrom" % (i, b))

    def check_skills(self):
        words = self.language_words()
        for sid, r in self.skills.items():
            w = "monster_skill.csv %d" % sid
            kind = int(r[1])
            effects = [(int(r[4 + 3 * n]), r[6 + 3 * n]) for n in range(3)]
            used = [e for e in effects if e[0]]
            if not used or any(e not in SKILL_EFFECTS for e, _ in used):
                self.fault(w, "effect ids unknown or none")
            turns = list(map(int, r[17:27]))
            if kind == 1:
                if r[27] not in CUT_IN_KEYS or turns[0] < 1:
                    self.fault(w, "active skill without cut-in key or level-1 turn count")
                positive = [x for x in turns if x > 0]
                if positive != sorted(positive, reverse=True) or turns[len(positive):] != [0] * (10 - len(positive)):
                    self.fault(w, "turn counts rise with the level or have gaps")
            elif kind == 2:
                for eid, target in used:
                    if eid not in PASSIVE_EFFECTS:
                        self.fault(w, "passive effect %d has no passive meaning" % eid)
                    if eid == 12 and target not in words["types"]:
                        self.fault(w, "type target %r is not a monster type text" % target)
                    if eid in (23, 25) and target not in (words["own"], words["all"]):
                        self.fault(w, "own/all target %r matches neither text" % target)
                    if eid == 21 and not target.lstrip("-").isdigit():
                        self.fault(w, "division target %r is not a block level" % target)
            else:
                self.fault(w, "skill type %d" % kind)

    def language_words(self):
        words = {"own": "自身", "all": "全体", "types": ["ノーマル", "ミュータント", "ラージ", "レア", "ピュア"]}
        path = self.content / "data" / "CSV" / "Korvid_LanguageTable.csv"
        if path.exists():
            rows = [l.split(",") for l in path.read_text(encoding="utf-8").replace("\r", "").split("\n") if l]
            def cell(i):
                c = rows[i][2] if i < len(rows) and len(rows[i]) > 2 else ""
                return c.replace('"', "") if c[:1] == '"' and c[-1:] == '"' else c
            words = {"own": cell(1223), "all": cell(1224), "types": [cell(745 + i) for i in range(5)]}
        return words

    def check_heroes(self):
        t = self.t
        type_names = {r[1] for r in t["heroType.csv"]}
        voices = {r[1] for r in t["data/heroVoice.csv"]}
        digs = {int(r[0]) for r in t["dig_skill.csv"]}
        images = {int(r[0]) for r in t["heroImage.csv"]}
        texts = {int(r[0]) for r in t["hero_text.csv"]}
        if sorted(self.heroes) != list(range(1, len(self.heroes) + 1)):
            self.fault("hero.csv", "hero ids do not run 1..N without gaps")
        for hid, r in self.heroes.items():
            w = "hero.csv %d" % hid
            if r[2] not in ("N", "R", "SR", "UR") or r[15] not in type_names or r[16] not in voices:
                self.fault(w, "rarity, type or voice set unknown")
            if int(r[12]) not in digs or int(r[40]) not in images or hid not in texts:
                self.fault(w, "dig skill, image or hero text missing")
            if any(f not in ("ON", "OFF") for f in r[17:20]):
                self.fault(w, "ailment flags must be ON or OFF")
            for v in r[20:39]:
                try:
                    float(v)
                except ValueError:
                    self.fault(w, "resistance %r is not a number" % v)
        for r in t["hero_text.csv"]:
            skills = r[5:8]
            n = len([s for s in skills if s != "None"])
            if skills[:n].count("None") or not n:
                self.fault("hero_text.csv %s" % r[0], "skill lines must fill the slots from the front")
        if sorted(int(r[0]) for r in t["heroType.csv"]) != list(range(11)):
            self.fault("heroType.csv", "type ids 0..10 expected")
        for name, base in (("heroType.csv", 4), ("heroImage.csv", 2)):
            for r in t[name]:
                for k in range(13):
                    info, value = list(map(int, r[base + 9 * k:base + 9 * k + 5])), list(map(int, r[base + 9 * k + 5:base + 9 * k + 9]))
                    if info[0] < 1 or min(value) < 1:
                        self.fault("%s %s" % (name, r[0]), "animation %d has no sheet or frames" % k)

    def check_stages(self):
        t = self.t
        lands = {int(r[0]) for r in t["land.csv"]}
        dungeons = {tuple(map(int, r[0:3])) for r in t["dungeon.csv"]}
        stage_keys = {tuple(map(int, r[0:4])) for r in t["stage.csv"]}
        for r in t["puzzle_stage.csv"]:
            land, dungeon, stage = map(int, r[0:3])
            self.stage_fields("puzzle_stage.csv", r, land, 0, dungeon, r[4], r[5], r[14], r[15:20], r[20], r[21], r[22:26])
            if (land, 0, dungeon, stage) not in stage_keys:
                self.fault("puzzle_stage.csv", "stage %s has no stage.csv row" % (tuple(r[0:3]),))
        for name, kinds in (("puzzle_daily_stage.csv", (2,)), ("puzzle_guerrilla_stage.csv", (7,)),
                            ("puzzle_hierarchy_stage.csv", (8,))):
            for r in t[name]:
                event, land, dungeon, stage = map(int, r[0:4])
                if event not in self.events or int(self.events[event][1]) not in kinds:
                    self.fault(name, "event %d missing or of another kind" % event)
                self.stage_fields(name, r, land, event, dungeon, r[5], r[6], r[14], r[15:20], r[20], r[21], r[22:26])
                if name == "puzzle_daily_stage.csv" and (land, event, dungeon, stage) not in stage_keys:
                    self.fault(name, "daily stage %s has no stage.csv row" % (tuple(r[0:4]),))
        for r in t["stage.csv"]:
            land, event, dungeon, stage = map(int, r[0:4])
            if event and (event not in self.events or self.events[event][1] in ("7", "8")):
                self.fault("stage.csv", "event %d missing or a guerrilla/hierarchy event" % event)
            heroes = [h for h in map(int, r[6:12]) if h] + [int(r[12])]
            self.stage_fields("stage.csv", r, land, event, dungeon, "|".join(map(str, heroes)), r[12], "",
                              r[13:18], r[20], r[28], r[21:25])
        for land, event, dungeon in dungeons:
            # Guerrilla and hierarchy dungeons sit on the world map's event island, which is
            # no land of the land table.
            on_island = land == EVENT_LAND and event in self.events and self.events[event][1] in ("7", "8")
            if land not in lands and not on_island:
                self.fault("dungeon.csv", "land %d unknown" % land)
            if event and event not in self.events:
                self.fault("dungeon.csv", "event %d unknown" % event)

    def stage_fields(self, name, r, land, event, dungeon, encounter, boss, reward, ranks, block, bg, texts):
        w = "%s %s" % (name, "_".join(r[0:3] if name == "puzzle_stage.csv" else r[0:4]))
        dungeons = {tuple(map(int, x[0:3])) for x in self.t["dungeon.csv"]}
        if (land, event, dungeon) not in dungeons:
            self.fault(w, "dungeon (%d, %d, %d) has no dungeon.csv row" % (land, event, dungeon))
        for h in [x for x in encounter.split("|") if x] + [boss]:
            if int(h) not in self.heroes:
                self.fault(w, "hero %s unknown" % h)
        if boss and self.heroes.get(int(boss), [0, 0, ""])[2] != "R":
            self.fault(w, "boss %s is not a boss (R) hero" % boss)
        self.reward(w, reward)
        scores = list(map(int, ranks))
        if scores != sorted(scores) or block not in HARD_BLOCKS or not 1 <= int(bg) <= 4:
            self.fault(w, "rank thresholds, block layout or background out of order")
        for key in texts[:3] + texts[3].split("-"):
            if key not in TEXT_KEYS:
                self.fault(w, "text key %r names no text" % key)

    def check_events(self):
        t = self.t
        for eid, r in self.events.items():
            for c in (3, 4, 16):
                if r[c] and not TIME_RE.match(r[c]):
                    self.fault("event.csv %d" % eid, "timestamp %r" % r[c])
        def of_kind(name, kind, col=0):
            for r in t[name]:
                e = int(r[col])
                if e not in self.events or int(self.events[e][1]) != kind:
                    self.fault(name, "event %d missing or not of kind %d" % (e, kind))
        of_kind("event_guerrilla.csv", 7)
        of_kind("event_guerrilla_text.csv", 7)
        of_kind("event_hierarchy_text.csv", 8)
        of_kind("event_hierarchy_special.csv", 8)
        of_kind("bingo.csv", 5, 1)
        windows = {}
        for r in t["event_guerrilla.csv"]:
            windows.setdefault(int(r[0]), []).append(int(r[1]))
            if any(x and not TIME_RE.match(x) for x in r[2:4]):
                self.fault("event_guerrilla.csv", "timestamp in window %s" % r[1])
        for e, nos in windows.items():
            if sorted(nos) != list(range(1, len(nos) + 1)):
                self.fault("event_guerrilla.csv", "windows of %d not numbered 1..n" % e)
        hierarchy = {(int(r[0]), int(r[2])) for r in t["puzzle_hierarchy_stage.csv"]}
        for r in t["event_hierarchy_special.csv"]:
            if (int(r[0]), int(r[1])) not in hierarchy or int(r[2]) not in self.monsters:
                self.fault("event_hierarchy_special.csv", "dungeon or monster of %s unknown" % r[0:3])
            if r[3] not in "01234" or r[5] not in "01234":
                self.fault("event_hierarchy_special.csv", "effect type out of range")

    def check_bingo(self):
        t = self.t
        kinds = {int(r[0]): r for r in t["bingo_open_kind.csv"]}
        cards = {int(r[0]): r for r in t["bingo.csv"]}
        data = {int(r[6]): int(r[3]) for r in t["bingo.csv"]}
        rewards = {}
        for r in t["bingo_reward.csv"]:
            if int(r[0]) not in cards:
                self.fault("bingo_reward.csv", "card %s unknown" % r[0])
            rewards.setdefault(int(r[0]), []).append(int(r[1]))
            self.reward("bingo_reward.csv %s_%s" % (r[0], r[1]), r[3], allow_empty=False)
        for c, nos in rewards.items():
            if sorted(nos) != list(range(1, len(nos) + 1)):
                self.fault("bingo_reward.csv", "rewards of card %d not numbered 1..N" % c)
        stage_keys = {tuple(map(int, r[0:4])) for r in t["stage.csv"]}
        for r in t["bingo_square.csv"]:
            w = "bingo_square.csv %s" % "_".join(r[0:3])
            data_id, square, kind = int(r[0]), int(r[1]), int(r[3])
            if data_id not in data or not 1 <= square <= data[data_id] or kind not in kinds:
                self.fault(w, "square set, position or open kind unknown")
                continue
            p1, p2, p3 = r[4:7]
            target = p2 if kind <= 4 or kind == 21 or kind >= 29 else p1 if 16 <= kind <= 28 else "1"
            if kind and not target.isdigit():
                self.fault(w, "target count parameter %r is not a number" % target)
            text = kinds[kind][2] + kinds[kind][3]
            if "#HERO_NAME#" in text or "#HERO_PLACE#" in text:
                if int(p1) not in self.heroes:
                    self.fault(w, "hero %s unknown" % p1)
            if "#HERO_JOB#" in text and p1 not in {h[15] for h in self.heroes.values()}:
                self.fault(w, "no hero of type %s" % p1)
            if "#MONSTER_NAME#" in text and int(p2) not in self.monsters:
                self.fault(w, "monster %s unknown" % p2)
            if any(k in text for k in ("#LAND_NAME#", "#DUNGEON_NAME#", "#STAGE_NAME#")):
                parts = p1.split("_")
                if len(parts) != 4 or tuple(map(int, (parts[0], parts[1], parts[2], parts[3]))) not in stage_keys:
                    self.fault(w, "stage %s unknown" % p1)
            if "#DIGSKILL_NAME#" in text and int(p1) not in {int(x[0]) for x in t["dig_skill.csv"]}:
                self.fault(w, "dig skill %s unknown" % p1)
            if "#EVENT_NAME#" in text and int(p1) not in self.events:
                self.fault(w, "event %s unknown" % p1)
            if "#CLEAR_RANK#" in text and p2 not in "12345":
                self.fault(w, "clear rank %s" % p2)

    def check_missions(self):
        t = self.t
        missions = {int(r[0]): r for r in t["mission.csv"]}
        texts = {int(r[0]) for r in t["m_mission_text.csv"]}
        for mid, r in missions.items():
            w = "mission.csv %d" % mid
            if r[1] not in ("1", "2", "3") or not 1 <= int(r[4]) <= 23:
                self.fault(w, "type or condition out of range")
            if r[4] == "13" and int(r[5]) not in self.recipes:
                self.fault(w, "recipe %s unknown" % r[5])
            self.reward(w, "%s_%s_%s" % (r[8], r[9], r[10]), allow_empty=False)
            if r[11] == "1" and r[4] != "13" and not r[12]:
                self.fault(w, "special clear dialog without a picture")
            if r[11] == "1" and mid not in texts:
                self.fault(w, "special clear dialog without clear texts")
        for r in t["m_mission_text.csv"]:
            if int(r[0]) not in missions or r[1].count('"') % 2 or (r[1][:1] == '"') != (r[1][-1:] == '"'):
                self.fault("m_mission_text.csv %s" % r[0], "unknown mission or a half-quoted text")
        hinted = {int(r[0]) for r in t["m_recipe_hint.csv"]}
        for rid, r in self.recipes.items():
            heroes = [h for h in map(int, r[1:5]) if h]
            if any(h not in self.heroes for h in heroes) or int(r[6]) not in self.monsters or rid not in hinted:
                self.fault("recipe.csv %d" % rid, "hero, monster or hint missing")
        for rid in hinted | {int(r[0]) for r in t["m_recipe_expectation_text.csv"]}:
            if rid not in self.recipes:
                self.fault("recipe hints", "recipe %d unknown" % rid)

    def check_dig(self):
        t = self.t
        ids = [int(r[0]) for r in t["dig_skill.csv"]]
        if ids != list(range(1, len(ids) + 1)):
            self.fault("dig_skill.csv", "ids must run 1, 2, 3 in line order")
        grades = sorted((int(r[1]), int(r[2])) for r in t["dig_grade.csv"])
        for (lo1, hi1), (lo2, _) in zip(grades, grades[1:]):
            if lo2 != hi1 + 1:
                self.fault("dig_grade.csv", "ranges leave a gap or overlap at %d" % hi1)
        secs = [int(r[0]) for r in t["dig_shortening_stone.csv"]]
        if secs != sorted(secs) or not secs:
            self.fault("dig_shortening_stone.csv", "rows not in ascending sec")
        text_ids = {int(r[0]) for r in t["m_dig_expectation_text.csv"]}
        grade_ids = {int(r[0]) for r in t["dig_grade.csv"]}
        for r in t["m_dig_expectation.csv"]:
            if int(r[3]) and int(r[3]) not in text_ids or int(r[2]) not in grade_ids:
                self.fault("m_dig_expectation.csv %s" % r[0], "text or grade unknown")

    def check_misc(self):
        t = self.t
        images = {int(r[0]): (int(r[1]), int(r[2])) for r in t["decoImage.csv"]}
        for did, r in self.decos.items():
            if did not in images or images[did] not in DECO_SIZES:
                self.fault("deco.csv %d" % did, "no image row or an unknown size")
            for n in range(3):
                eid, value, obj = int(r[2 + 3 * n]), r[3 + 3 * n], r[4 + 3 * n]
                if eid < 1:
                    continue
                parts = value.split("_")
                if eid not in DECO_SKILLS or not all(p.lstrip("-").isdigit() for p in parts):
                    self.fault("deco.csv %d" % did, "effect %d or its value %r" % (eid, value))
                if eid in (1041, 1042) and len(parts) != 2:
                    self.fault("deco.csv %d" % did, "combo effect needs minimum combo and amount")
                if len(obj) >= 6 and (obj[0] not in "1234567" or int(obj[1:4]) not in DECO_CLASSES):
                    self.fault("deco.csv %d" % did, "target object %s" % obj)
        levels = sorted((int(r[0]), int(r[3]), int(r[4])) for r in t["player_level.csv"])
        for (l1, f1, to1), (l2, f2, _) in zip(levels, levels[1:]):
            if l2 != l1 + 1 or f2 != to1 + 1 or to1 < f1:
                self.fault("player_level.csv", "levels %d and %d do not join" % (l1, l2))
        if {k for _, k in self.items} - {5, 6, 7}:
            self.fault("item.csv", "kinds other than Pick, Power and Stone")
        codes = {r[0]: r for r in t["error_code.csv"]}
        for code in NEEDED_ERROR_CODES:
            if code not in codes:
                self.fault("error_code.csv", "code %s missing" % code)
        for code, r in codes.items():
            if not re.match(r"^\d{4}$", code) or not all(p.isdigit() for p in r[2].split("|") if p):
                self.fault("error_code.csv %s" % code, "code or button flags malformed")
        if t["error_code.csv"] != t["data/error_code.csv"]:
            self.fault("data/error_code.csv", "differs from the downloaded error_code.csv")
        if "1" not in {r[0] for r in t["snack_bar.csv"]}:
            self.fault("snack_bar.csv", "CanNotBack (1) missing")
        for n in range(1, 6):
            self.check_mine_map(n)
        for r in t["data/heroVoice.csv"]:
            if not r[0].isdigit() or not all(r[1:]):
                self.fault("data/heroVoice.csv", "row %s incomplete" % r[0])

    def check_mine_map(self, n):
        w = "data/Mine/Map%d.csv" % n
        path = self.content / "data" / "Mine" / ("Map%d.csv" % n)
        if not path.exists():
            self.fault(w, "missing")
            return
        lines = path.read_text(encoding="utf-8").rstrip("\n").split("\n")
        width, height = map(int, lines[0].split(","))
        grid = [list(map(int, line.split(","))) for line in lines[1:]]
        if len(grid) != height or any(len(row) != width for row in grid):
            self.fault(w, "grid is not %d by %d" % (width, height))
            return
        cells = [(x, y, c) for y, row in enumerate(grid) for x, c in enumerate(row)]
        count = lambda code: sum(1 for _, _, c in cells if c == code)
        if any(c not in range(10) for _, _, c in cells) or count(4) != 1 or count(5) != 1 or count(6) < 1:
            self.fault(w, "codes out of range, or not one demon lord, one daughter and a spawn cell")
        inside = lambda x, y: 2 <= x <= width - 3 and 1 <= y <= height - 2
        if count(3) < 1 or any(c == 3 and not inside(x, y) for x, y, c in cells):
            self.fault(w, "treasure boxes missing or outside the breakable area")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--content", type=pathlib.Path, default=HERE.parent.parent / "content")
    args = parser.parse_args()
    faults = Checker(args.content).run()
    for f in faults:
        print(f)
    print("%d fault(s)" % len(faults))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
