"""The sample master tables the stateful kinds need, read by column position with the
client's rules (header line skipped, split at ',', lenient ints). A missing or unreadable
file gives a small built-in stand-in, so the server runs before the sample content exists."""
import pathlib


def to_int(text) -> int:
    try:
        v = int(str(text).strip())
    except (TypeError, ValueError):
        return 0
    return v if -2**31 <= v < 2**31 else 0


def read_rows(path: pathlib.Path, min_fields: int, header=True):
    """Rows of a CSV file as lists of fields; None when the file is absent or unreadable.
    Short lines are skipped rather than failing the table: this is a test tool."""
    try:
        text = path.read_text(encoding="utf-8-sig")
    except (OSError, UnicodeDecodeError):
        return None
    lines = text.rstrip("\n").split("\n")
    if header:
        lines = lines[1:]
    rows = []
    for line in lines:
        fields = [f.rstrip("\r") for f in line.split(",")]
        if len(fields) >= min_fields:
            rows.append(fields)
    return rows


# Stand-ins: land, dungeon and stage ids count from 1; monsters 1-5, heroes 1-3.
_FALLBACK_MONSTERS = [  # id, name, blockLv, rarity, evolutionCurrent, attack, activeSkill, isEnable
    (1, "Nijiri", 1, 1, 0, 10, 0, 1), (2, "Gaji", 2, 1, 0, 15, 0, 1),
    (3, "Lizard", 3, 2, 0, 20, 0, 1), (4, "Element", 4, 2, 0, 25, 0, 1),
    (5, "Dragon", 5, 3, 0, 30, 0, 1)]
_FALLBACK_HEROES = [(1, "Hero A"), (2, "Hero B"), (3, "Boss C")]
# A daily login mission paying a pick.
_FALLBACK_MISSIONS = [{"id": 1, "type": 1, "event": 0, "condition": 1, "target": 1, "value2": 0,
                       "value3": 0, "kind": 5, "item": 1, "num": 1}]
_FALLBACK_ITEMS = [(1, 5), (1, 6), (1, 7)]  # itemID, itemKind: a pick, power, free stones
# Composition baits of the sample table, for a server without its tables.
_FALLBACK_BAITS = {11: {"kind": 2, "exp": 100, "rank": 1}, 12: {"kind": 2, "exp": 1000, "rank": 3}}


DAILY_EVENT = 201  # the event of the daily dungeons


class MasterData:
    def __init__(self, folder=None):
        self.folder = pathlib.Path(folder) if folder else None
        self.lands = []      # [(landId, name)]
        self.dungeons = {}   # (landId, dungeonId) -> name
        self.stages = []     # dicts, in (land, dungeon, stage) order
        self.monsters = {}   # monsterID -> dict
        self.heroes = {}     # heroID -> dict
        self.player_levels = []   # [(level, expFrom, expTo)]
        self.events = []          # [(eventId, start, end)] of the public events, "Y/M/D h:m:s"
        self.monster_levels = {}  # (blockType, rarity) -> [(level, expFrom)]
        self.items = []           # [(itemID, itemKind)] that a treasure can hold
        self.missions = []        # dicts of mission.csv, in file order
        self.baits = []           # [(baitID, baitKind)]
        self.bingo_cards = []     # dicts of bingo.csv, in file order
        self.bingo_squares = {}   # dataId -> {squareNo: [variant dicts in file order]}
        self.bingo_open_kinds = {}  # openKind -> panelKind
        self.bingo_rewards = {}   # cardId -> [{rewardNo, bingoNum, rewardText}] by rewardNo
        self.event_kinds = {}       # eventId -> eventKind, of the public events
        self.guerrilla_windows = {}  # eventId -> [(no, start, end)] by ascending no
        self.event_stages = []      # dicts of the guerrilla and hierarchy stage tables, in order
        self.event_dungeon_names = {}  # (landId, eventId, dungeonId) -> name
        self._load()

    def _rows(self, name, min_fields):
        if self.folder is None:
            return None
        return read_rows(self.folder / name, min_fields)

    def _load(self):
        rows = self._rows("monster.csv", 25)
        if rows:
            for r in rows:
                self.monsters[to_int(r[0])] = {
                    "id": to_int(r[0]), "name": r[3], "blockLv": to_int(r[4]),
                    "rarity": to_int(r[5]), "evolution": to_int(r[7]), "attack": to_int(r[9]),
                    "activeSkill": to_int(r[10]), "enabled": to_int(r[21]) == 1}
        else:
            for (i, n, b, ra, ev, at, sk, en) in _FALLBACK_MONSTERS:
                self.monsters[i] = {"id": i, "name": n, "blockLv": b, "rarity": ra,
                                    "evolution": ev, "attack": at, "activeSkill": sk,
                                    "enabled": en == 1}

        rows = self._rows("hero.csv", 40)
        if rows:
            for r in rows:
                self.heroes[to_int(r[0])] = {"id": to_int(r[0]), "name": r[1], "rarity": r[2],
                                             "lv": to_int(r[3]), "digSkillID": to_int(r[12]),
                                             "enabled": to_int(r[39]) == 1}
        else:
            for i, n in _FALLBACK_HEROES:
                self.heroes[i] = {"id": i, "name": n, "rarity": "N", "lv": 1, "digSkillID": 0,
                                  "enabled": True}

        # The dig tables: a skill's rank by skill id, and the grade ranges in file order.
        self.dig_skill_ranks = {to_int(r[0]): to_int(r[1])
                                for r in self._rows("dig_skill.csv", 2) or []}
        self.dig_grades = [(to_int(r[0]), to_int(r[1]), to_int(r[2]))
                           for r in self._rows("dig_grade.csv", 3) or []]
        # (sec, gold, silver) in file order: the price of ending a dig by its remaining time.
        self.shortening_stones = [(to_int(r[0]), to_int(r[1]), to_int(r[2]))
                                  for r in self._rows("dig_shortening_stone.csv", 3) or []]
        # The recipes: the key hero and its partners, and the dig time in seconds.
        self.recipes = {to_int(r[0]): {"heroes": [to_int(x) for x in r[1:5]],
                                       "digTime": to_int(r[5])}
                        for r in self._rows("recipe.csv", 6) or []}

        rows = self._rows("land.csv", 3)
        self.lands = [(to_int(r[0]), r[2]) for r in rows] if rows else [(1, "Land 1")]

        rows = self._rows("dungeon.csv", 4)
        if rows:
            for r in rows:
                if to_int(r[1]) == 0:
                    self.dungeons[(to_int(r[0]), to_int(r[2]))] = r[3]

        rows = self._rows("puzzle_stage.csv", 26)
        if rows:
            for r in rows:
                self.stages.append({
                    "land": to_int(r[0]), "dungeon": to_int(r[1]), "stage": to_int(r[2]),
                    "name": r[3], "encounter": [to_int(x) for x in r[4].split("|") if x.strip()],
                    "boss": to_int(r[5]), "cost": to_int(r[9]), "monsterExp": to_int(r[10]),
                    "godExp": to_int(r[11]), "power": to_int(r[12]), "firstReward": r[14],
                    "bg": to_int(r[21])})
        else:
            for s in (1, 2, 3):
                self.stages.append({"land": 1, "dungeon": 1, "stage": s, "name": f"Stage {s}",
                                    "encounter": [1, 2], "boss": 3, "cost": 1, "monsterExp": 10,
                                    "godExp": 10, "power": 5, "firstReward": "7_7002_5", "bg": 1})
        self.stages.sort(key=lambda s: (s["land"], s["dungeon"], s["stage"]))

        # The daily dungeons (event 201): each dungeon's weekday is the day in its name
        # ("・月" Monday to "・日" Sunday), 1 to 7 as the land list's day kind.
        self.daily_stages = []
        for r in self._rows("puzzle_daily_stage.csv", 15) or []:
            day = next((i + 1 for i, ch in enumerate("月火水木金土日") if f"・{ch}" in r[4]), 0)
            self.daily_stages.append({
                "event": to_int(r[0]), "land": to_int(r[1]), "dungeon": to_int(r[2]),
                "stage": to_int(r[3]), "name": r[4], "day": day,
                "encounter": [to_int(x) for x in r[5].split("|") if x.strip()],
                "boss": to_int(r[6]), "cost": to_int(r[10]), "monsterExp": to_int(r[11]),
                "godExp": to_int(r[12]), "power": to_int(r[13]), "firstReward": r[14],
                "bg": to_int(r[21]) if len(r) > 21 else 1})
        self.daily_dungeon_names = {}
        for r in self._rows("dungeon.csv", 4) or []:
            if to_int(r[1]) == DAILY_EVENT:
                self.daily_dungeon_names[(to_int(r[0]), to_int(r[2]))] = r[3]

        rows = self._rows("event.csv", 8)
        for r in rows or []:
            if to_int(r[7]) == 1:
                self.events.append((to_int(r[0]), r[3].strip(), r[4].strip()))
                self.event_kinds[to_int(r[0])] = to_int(r[1])
        self._load_event_stages()

        # mission.csv has no header: id, type, event, text, condition, target (the recipe of a
        # recipe mission), land, dungeon, reward kind, id and count.
        rows = read_rows(self.folder / "mission.csv", 11, header=False) if self.folder else None
        self.missions = [{"id": to_int(r[0]), "type": to_int(r[1]), "event": to_int(r[2]),
                          "condition": to_int(r[4]), "target": to_int(r[5]),
                          "value2": to_int(r[6]), "value3": to_int(r[7]),
                          "kind": to_int(r[8]), "item": to_int(r[9]), "num": to_int(r[10])}
                         for r in rows or []] or [dict(m) for m in _FALLBACK_MISSIONS]

        self.bingo_cards = [{"cardId": to_int(r[0]), "eventId": to_int(r[1]),
                             "massNum": to_int(r[3]), "dataId": to_int(r[6])}
                            for r in self._rows("bingo.csv", 7) or []]
        self.bingo_squares = {}
        for r in self._rows("bingo_square.csv", 8) or []:
            square = {"no": to_int(r[2]), "openKind": to_int(r[3]), "param1": r[4],
                      "param2": r[5], "param3": r[6], "rate": to_int(r[7])}
            self.bingo_squares.setdefault(to_int(r[0]), {}).setdefault(
                to_int(r[1]), []).append(square)
        self.bingo_open_kinds = {to_int(r[0]): to_int(r[1])
                                 for r in self._rows("bingo_open_kind.csv", 2) or []}
        self.bingo_rewards = {}
        for r in self._rows("bingo_reward.csv", 4) or []:
            self.bingo_rewards.setdefault(to_int(r[0]), []).append(
                {"rewardNo": to_int(r[1]), "bingoNum": to_int(r[2]), "rewardText": r[3]})
        for rows in self.bingo_rewards.values():
            rows.sort(key=lambda row: row["rewardNo"])

        rows = read_rows(self.folder / "item.csv", 2, header=False) if self.folder else None
        self.items = ([(to_int(r[0]), to_int(r[1])) for r in rows] if rows
                      else list(_FALLBACK_ITEMS))

        self.baits = [(to_int(r[0]), to_int(r[1])) for r in self._rows("bait.csv", 2) or []]

        rows = self._rows("player_level.csv", 5)
        if rows:
            self.player_levels = sorted((to_int(r[0]), to_int(r[3]), to_int(r[4])) for r in rows)
        else:
            self.player_levels = [(lv, (lv - 1) * 100, lv * 100 - 1) for lv in range(1, 100)]

        rows = self._rows("monster_level.csv", 7)
        for r in rows or []:
            key = (to_int(r[1]), to_int(r[2]))
            self.monster_levels.setdefault(key, []).append((to_int(r[0]), to_int(r[6])))
        for v in self.monster_levels.values():
            v.sort()

    def _load_event_stages(self):
        for r in self._rows("event_guerrilla.csv", 4) or []:
            self.guerrilla_windows.setdefault(to_int(r[0]), []).append(
                (to_int(r[1]), r[2].strip(), r[3].strip()))
        for windows in self.guerrilla_windows.values():
            windows.sort()
        for name in ("puzzle_guerrilla_stage.csv", "puzzle_hierarchy_stage.csv"):
            for r in self._rows(name, 15) or []:
                self.event_stages.append({
                    "event": to_int(r[0]), "land": to_int(r[1]), "dungeon": to_int(r[2]),
                    "stage": to_int(r[3]), "name": r[4],
                    "encounter": [to_int(x) for x in r[5].split("|") if x.strip()],
                    "boss": to_int(r[6]), "cost": to_int(r[10]), "monsterExp": to_int(r[11]),
                    "godExp": to_int(r[12]), "power": to_int(r[13]), "firstReward": r[14]})
        self.event_stages.sort(key=lambda s: (s["event"], s["land"], s["dungeon"], s["stage"]))
        for r in self._rows("dungeon.csv", 4) or []:
            if to_int(r[1]) in self.event_kinds:
                self.event_dungeon_names[(to_int(r[0]), to_int(r[1]), to_int(r[2]))] = r[3]

    # -- look-ups --------------------------------------------------------------------------

    def stage(self, land, dungeon, stage):
        for s in self.stages:
            if (s["land"], s["dungeon"], s["stage"]) == (land, dungeon, stage):
                return s
        return None

    def stage_index(self, st):
        return self.stages.index(st)

    def daily_of(self, day):
        """The daily stages open on that day kind (1 Monday .. 7 Sunday)."""
        return [s for s in self.daily_stages if s["day"] == day]

    def daily_stage(self, land, dungeon, stage):
        for s in self.daily_stages:
            if (s["land"], s["dungeon"], s["stage"]) == (land, dungeon, stage):
                return s
        return None

    def event_stages_of(self, event, land):
        """The event's stages on that land, in (dungeon, stage) order."""
        return [s for s in self.event_stages if s["event"] == event and s["land"] == land]

    def event_stage(self, event, land, dungeon, stage):
        for s in self.event_stages:
            if (s["event"], s["land"], s["dungeon"], s["stage"]) == (event, land, dungeon, stage):
                return s
        return None

    def dungeon_name(self, land, dungeon):
        return self.dungeons.get((land, dungeon), f"Dungeon {land}-{dungeon}")

    def dungeons_of(self, land):
        return sorted({s["dungeon"] for s in self.stages if s["land"] == land})

    def starting_monsters(self, count=5):
        """One enabled monster per block level where the table allows, for a full party."""
        enabled = ([m for m in self.monsters.values() if m["enabled"]]
                   or list(self.monsters.values()))
        picked = []
        for level in range(1, 6):
            m = next((m for m in enabled if m["blockLv"] == level and m not in picked), None)
            if m:
                picked.append(m)
        for m in enabled:
            if len(picked) >= count:
                break
            if m not in picked:
                picked.append(m)
        while picked and len(picked) < count:
            picked.append(picked[len(picked) % len(picked)])
        return picked[:count]

    def sample_monsters(self, avoid=()):
        """One enabled monster per block level, another than those of avoid where it can."""
        enabled = ([m for m in self.monsters.values() if m["enabled"]]
                   or list(self.monsters.values()))
        picked = []
        for level in range(1, 6):
            of_level = [m for m in enabled if m["blockLv"] == level]
            m = next((m for m in of_level if m["id"] not in avoid), None) or next(iter(of_level), None)
            if m:
                picked.append(m)
        return picked

    def sample_heroes(self, count):
        enabled = [h for h in self.heroes if self.heroes[h]["enabled"]] or list(self.heroes)
        return sorted(enabled)[:count]

    def sample_baits(self):
        """The first bait of each kind the table holds."""
        firsts = {}
        for bait_id, kind in sorted(self.baits):
            firsts.setdefault(kind, bait_id)
        return [firsts[k] for k in sorted(firsts)] or [1, 11, 21]

    def event_special_monsters(self):
        """The hierarchy events' bonus monsters, {eventId: {dungeonId: [monsterId, ...]}} in
        table order; read on each call, since only the sample account's set-up asks."""
        out = {}
        for r in self._rows("event_hierarchy_special.csv", 3) or []:
            dungeons = out.setdefault(to_int(r[0]), {})
            dungeons.setdefault(to_int(r[1]), []).append(to_int(r[2]))
        return out

    def player_level(self, exp):
        """(level, expFrom, expTo) holding exp; the top level when exp is beyond the table."""
        for row in self.player_levels:
            if row[1] <= exp <= row[2]:
                return row
        return self.player_levels[-1] if self.player_levels else (1, 0, 99)

    def monster_level(self, monster_id, exp, limit):
        m = self.monsters.get(monster_id)
        table = self.monster_levels.get((m["blockLv"], m["evolution"])) if m else None
        if not table:
            level = 1 + exp // 100
            return max(1, min(level, limit)), (level - 1) * 100, level * 100
        level, start, nxt = 1, 0, 0
        for i, (lv, frm) in enumerate(table):
            if frm <= exp:
                level, start = lv, frm
                nxt = table[i + 1][1] if i + 1 < len(table) else frm
        if level > limit:
            level = limit
        return level, start, nxt

    def level_start_exp(self, monster_id, level):
        """The experience where the monster's level begins: its row's expFrom, or the
        fallback's hundred a level without its rows."""
        m = self.monsters.get(monster_id)
        table = self.monster_levels.get((m["blockLv"], m["evolution"])) if m else None
        if not table:
            return max(0, (level - 1) * 100)
        return max((frm for lv, frm in table if lv <= level), default=0)

    def bait_table(self):
        """bait.csv by id: {"kind", "exp", "rank"}, read once (empty without the table)."""
        if getattr(self, "_bait_table", None) is None:
            self._bait_table = {to_int(r[0]): {"kind": to_int(r[1]), "exp": to_int(r[3]),
                                               "rank": to_int(r[5])}
                                for r in self._rows("bait.csv", 6) or []} or dict(_FALLBACK_BAITS)
        return self._bait_table

    def limit_exp(self, monster_id, limit):
        """The experience at which the monster reaches the level limit; None without its rows."""
        m = self.monsters.get(monster_id)
        table = self.monster_levels.get((m["blockLv"], m["evolution"])) if m else None
        return next((frm for lv, frm in table or [] if lv >= limit), None)

    def bingo_squares_of(self, data_id):
        return self.bingo_squares.get(data_id, {})

    def hero_book_size(self):
        return sum(1 for h in self.heroes.values() if h["enabled"])

    def monster_book_size(self):
        return sum(1 for m in self.monsters.values() if m["enabled"])


def change_powers(master):
    """{(boxkind, id): power a level} that a conversion gives for monsters ("2", monster.csv's
    changePower) and baits ("3", bait.csv's); empty without tables."""
    out = {}
    for kind, name, id_col, col, min_fields in (("2", "monster.csv", 0, 14, 25),
                                                ("3", "bait.csv", 0, 4, 5)):
        for r in master._rows(name, min_fields) or []:
            out[(kind, to_int(r[id_col]))] = to_int(r[col])
    return out


def inheritance_tables(master):
    """What skill inheritance reads, kept on the master object once read: each skill's turn
    counts of levels 1 to 10 and materialExp, each monster's plusExp, and each bait's kind,
    rank and block level. Absent tables read as empty (no skill, no material)."""
    cached = getattr(master, "_inheritance_tables", None)
    if cached is not None:
        return cached
    skills = {to_int(r[0]): {"turns": [to_int(v) for v in r[17:27]], "materialExp": to_int(r[29])}
              for r in master._rows("monster_skill.csv", 30) or []}
    plus_exps = {to_int(r[0]): to_int(r[13]) for r in master._rows("monster.csv", 25) or []}
    baits = {to_int(r[0]): {"kind": to_int(r[1]), "rank": to_int(r[5]), "blockLv": to_int(r[7])}
             for r in master._rows("bait.csv", 8) or []}
    cached = {"skills": skills, "plus_exps": plus_exps, "baits": baits}
    master._inheritance_tables = cached
    return cached


# -- evolution ---------------------------------------------------------------------------

_EVOLUTION_ROUTE_START = 7   # baitId1_1: each route is five baits, five heroes, evoId, evoName
_EVOLUTION_ROUTE_WIDTH = 12


def evolution_routes(master):
    """monster_evolution.csv as baseId -> four routes in order, each None where evoIdN is
    negative, else {"evoId", "heroes", "baits"} with the route's ids in column order (a piece
    needed twice listed twice, negative ids left out). Read once per MasterData."""
    kept = getattr(master, "_evolution_routes", None)
    if kept is not None:
        return kept
    rows = master._rows("monster_evolution.csv", 55)
    if rows is None:
        # The stand-in: monster 1 becomes 2 for nothing.
        master._evolution_routes = {1: [{"evoId": 2, "heroes": [], "baits": []}, None, None, None]}
        return master._evolution_routes
    routes = {}
    for r in rows:
        out = []
        for n in range(4):
            at = _EVOLUTION_ROUTE_START + _EVOLUTION_ROUTE_WIDTH * n
            evo = to_int(r[at + 10])
            if evo < 0:
                out.append(None)
                continue
            baits = [to_int(x) for x in r[at:at + 5]]
            heroes = [to_int(x) for x in r[at + 5:at + 10]]
            out.append({"evoId": evo, "heroes": [h for h in heroes if h >= 0],
                        "baits": [b for b in baits if b >= 0]})
        routes[to_int(r[0])] = out
    master._evolution_routes = routes
    return routes


def monster_growth_columns(master):
    """monster.csv's evolutionMax and cost: monsterID -> {"evolutionMax", "cost"}."""
    kept = getattr(master, "_monster_growth", None)
    if kept is not None:
        return kept
    rows = master._rows("monster.csv", 25)
    if rows is None:
        # The stand-ins: monster 1 has one further stage; a monster costs its block level.
        out = {i: {"evolutionMax": 1 if i == 1 else m["evolution"], "cost": m["blockLv"]}
               for i, m in master.monsters.items()}
    else:
        out = {to_int(r[0]): {"evolutionMax": to_int(r[6]), "cost": to_int(r[12])} for r in rows}
    master._monster_growth = out
    return out


def hero_text_ids(master):
    """The hero ids hero_text.csv holds a row for."""
    kept = getattr(master, "_hero_text_ids", None)
    if kept is None:
        kept = {to_int(r[0]) for r in master._rows("hero_text.csv", 13) or []}
        master._hero_text_ids = kept
    return kept
