"""Placeholder pictures of the entities the sample master data names: monster, hero, bait and
deco pictures, monster skill cut-ins, the monster and hero animation sheets with the layouts
of the image tables, and the event banners, thumbnails and reward icons. Each picture is
drawn from rectangles, discs and a tiny digit font with its id written in, and lands in
BundleSource/<bundle name>/ for gen_zz_bundles to pack. Standard library only."""
import math
import pathlib
import shutil

from pngkit import WHITE, Canvas, as_int, colour, read_rows

# The bundle names the client builds: "<folder>/<name>" folders become "<folder>.<name>",
# since a stored bundle name is a single path part.
EXT = ".bundle"

BLACK, DARK = (20, 20, 28, 255), (40, 40, 56, 255)


# A monster's portrait is also the picture its level's blocks carry at its own pixel size,
# so it stays inside the board's 100-pixel block with a rim of the block's colour around it.
PORTRAIT = 80


def monster_portrait(tid):
    n = PORTRAIT
    c = Canvas(n, n, DARK)
    body = colour(tid)
    c.disc(n // 2, n * 29 // 64, n * 5 // 16, body)
    for ex in (n * 25 // 64, n * 39 // 64):
        c.disc(ex, n * 25 // 64, n // 18, WHITE)
        c.disc(ex + 1, n * 26 // 64, n // 40, BLACK)
    c.rect(n * 3 // 8, n * 37 // 64, n // 4, max(3, n // 25), BLACK)
    c.frame(0, 0, n, n, 3, body)
    c.text_centered(n // 2, n - 16, f"{tid:07d}", 2, WHITE)
    return c


def hero_portrait(tid):
    # Clear around the figure: a hero not met yet is drawn tinted black, and on a filled
    # square that silhouette would read as a blank box.
    c = Canvas(128, 128)
    cloth = colour(tid + 500)
    c.disc(64, 38, 20, (240, 200, 160, 255))
    c.rect(40, 60, 48, 38, cloth)
    c.rect(44, 18, 40, 10, colour(tid + 900, 0.6))
    c.disc(57, 38, 3, BLACK)
    c.disc(71, 38, 3, BLACK)
    c.frame(0, 0, 128, 128, 3, cloth)
    c.text_centered(64, 104, f"{tid:06d}", 2, WHITE)
    return c


def bait_picture(tid):
    c = Canvas(64, 64)
    gem = colour(tid + 200)
    for dy in range(-24, 25):
        half = 24 - abs(dy)
        c.rect(32 - half, 28 + dy, 2 * half + 1, 1, gem)
    c.disc(26, 20, 4, WHITE)
    c.text_centered(32, 54, f"{tid:05d}", 1, WHITE)
    return c


def deco_picture(deco_id, w, h):
    c = Canvas(w, h)
    stone = colour(deco_id + 300)
    c.rect(w // 8, h // 3, w - w // 4, h - h // 3 - 2, stone)
    c.disc(w // 2, h // 3, min(w, h) // 4, colour(deco_id + 330, 0.8))
    c.frame(0, 0, w, h, 2, WHITE)
    c.text_centered(w // 2, h - 12, f"{deco_id:06d}", 1, WHITE)
    return c


def skill_cutin(tid):
    c = Canvas(256, 128, (10, 10, 20, 255))
    body = colour(tid)
    for i in range(0, 256, 16):
        c.rect(i, 0, 8, 128, colour(tid, 0.35))
    c.disc(128, 60, 44, body)
    c.text_centered(128, 108, f"S{tid:07d}", 2, WHITE)
    return c


def event_picture(kind, name, event_id, w, h):
    c = Canvas(w, h, colour(event_id + {"B": 0, "T": 40, "I": 80}[kind], 0.7))
    c.frame(0, 0, w, h, 4 if w > 100 else 2, WHITE)
    scale = max(1, min(w // 30, h // 10))
    c.text_centered(w // 2, (h - 5 * scale) // 2, f"E{event_id}" if kind != "I" else str(event_id), scale, WHITE)
    c.text(6, 6, kind, max(1, scale // 2), WHITE)
    return c


def cell_pose(c, x, y, cw, ch, tint, frame, anim):
    """One cell of an animation: a body that bobs by frame. No cell border or numbers: the
    cells are drawn as they are, on the mine and in battle, and a box round each figure read
    as a fault."""
    c.rect(x, y, cw, ch, (0, 0, 0, 0))
    r = max(4, min(cw, ch) // 3)
    bob = int(math.sin(frame * math.pi / 2) * max(1, ch // 16))
    c.disc(x + cw // 2, y + ch // 2 - bob, r, tint)
    c.disc(x + cw // 2 - r // 3, y + ch // 2 - bob - r // 4, max(1, r // 6), WHITE)
    c.disc(x + cw // 2 + r // 3, y + ch // 2 - bob - r // 4, max(1, r // 6), WHITE)


def draw_sheets(layouts, tid, label, seed):
    """layouts: [(no, x, y, w, h, total, nh, nv)] per animation -> {no: Canvas}."""
    sizes = {}
    for no, x, y, w, h, *_ in layouts:
        if no <= 0:
            continue
        sw, sh = sizes.get(no, (0, 0))
        sizes[no] = (max(sw, x + w), max(sh, y + h))
    sheets = {no: Canvas(max(1, w), max(1, h)) for no, (w, h) in sizes.items()}
    for anim, (no, x, y, w, h, total, nh, nv) in enumerate(layouts):
        if no not in sheets or nh <= 0 or nv <= 0:
            continue
        cw, ch = w // nh, h // nv
        tint = colour(seed + anim * 7)
        for i in range(max(0, total)):
            cell_pose(sheets[no], x + (i % nh) * cw, y + (i // nh) * ch, cw, ch, tint, i, anim)
    return sheets


MONSTER_GROUPS = ["attackVertical", "attackHorizontal", "dead", "walkUp", "walkHorizontal", "walkDown"]
HERO_GROUPS = ["wait", "walkDown", "walkUp", "walkHorizontal", "attackDown", "attackHorizontal", "attackUp",
               "specialAttack", "dead", "win", "sleep", "sleeping", "wake", "stop"]


def monster_layouts(row):
    return [tuple(as_int(row.get(g + p)) for p in ("No", "PosX", "PosY", "Width", "Height", "TotalNum", "NumH", "NumV"))
            for g in MONSTER_GROUPS]


def hero_layouts(row):
    out = []
    for g in HERO_GROUPS:
        info = [as_int(row.get(g + "Info" + p)) for p in ("No", "PosX", "PosY", "Width", "Height")]
        if g == "stop":  # no value group: one still cell over the whole territory
            value = [1, 1, 1]
        else:
            value = [as_int(row.get(g + "Value" + p)) for p in ("TotalNum", "HorizontalNum", "VerticalNum")]
        out.append(tuple(info + value))
    return out


HERO_SUFFIXES = ["_wait", "_walk_d", "_walk_u", "_walk_h", "_attack_d", "_attack_h", "_attack_u", "_attack_sp",
                 "_dead", "_win", "_sleep", "_sleeping", "_wake"]
# The monster attack effects: (name, cells, across, down, cell width, cell height), cut by the
# game into across x down cells of which the first `cells` play.
MONSTER_EFFECTS = [("Long_dra_flame_first", 9, 5, 2, 96, 64), ("Long_dra_flame", 6, 3, 2, 96, 64),
                   ("dragonflame_a_first", 4, 4, 1, 64, 64), ("dragonflame_a_middle", 3, 3, 1, 64, 64),
                   ("dragonflame_a_end", 3, 3, 1, 64, 64), ("dragonflame_b_first", 3, 3, 1, 64, 64),
                   ("dragonflame_b_middle", 3, 3, 1, 64, 64), ("dragonflame_c_first", 3, 3, 1, 64, 64),
                   ("dragonflame_c_middle", 4, 4, 1, 64, 64), ("zappan_small", 16, 4, 4, 64, 64),
                   ("Mandra_branch", 18, 6, 3, 64, 64)]


def effect_cell_colour(sheet, cell):
    """The colour of a cell's centre disc: sheet and cell read back from one pixel of a frame
    capture (the battle's tests compute the same)."""
    return (60 + 16 * sheet, 40 + 12 * cell, 200, 255)


def effect_sheet(sheet, cells, across, down, cw, ch):
    """A grid sheet whose every cell carries its own number (from 1) over a disc of its own colour."""
    c = Canvas(cw * across, ch * down)
    for i in range(across * down):
        x, y = (i % across) * cw, (i // across) * ch
        c.frame(x, y, cw, ch, 1, (255, 255, 255, 90))
        if i >= cells:
            continue
        c.disc(x + cw // 2, y + ch // 2, min(cw, ch) // 3, effect_cell_colour(sheet, i))
        c.text(x + 3, y + 3, str(i + 1), 2, WHITE)
    return c


def strip(cells, cw, ch, seed, label):
    """A plain sheet of `cells` frames in one row, for effects the game cuts by its own counts."""
    c = Canvas(cw * cells, ch)
    for i in range(cells):
        cell_pose(c, i * cw, 0, cw, ch, colour(seed + i), i, 0)
    c.text(2, ch - 8, label, 1, WHITE)
    return c


def write_builtin(out_dir, path, canvas):
    canvas.save(pathlib.Path(out_dir) / (path + ".png"))


def builtin_pictures(content_dir, out_dir):
    """Pictures the client reads from its own resources: each hero type's sheet and one picture
    per animation, the hero attack effects, the bone of a defeated hero and the monster effects."""
    effects = set()
    for r in read_rows(content_dir, "heroType.csv"):
        f = (r.get("fileName") or "").strip()
        if not f or not all(ch.isalnum() or ch in "_-" for ch in f):
            continue
        type_id = as_int(r.get("heroTypeID"))
        layouts = hero_layouts(r)
        sheets = draw_sheets(layouts, type_id, f"H{type_id}", type_id * 3 + 700)
        for no, sheet in sorted(sheets.items()):
            write_builtin(out_dir, f"Hero/{f}/puz_{f}_{no:02d}", sheet)
        for anim, suffix in enumerate(HERO_SUFFIXES):
            no, x, y, w, h, total, nh, nv = layouts[anim]
            if w <= 0 or h <= 0:
                continue
            own = draw_sheets([(1, 0, 0, w, h, total, nh, nv)], type_id, f"H{type_id}", type_id * 3 + 700 + anim)
            write_builtin(out_dir, f"Hero/{f}/puz_{f}_01{suffix}", own[1])
        eff = (r.get("effFileName") or "").strip()
        if eff and eff != "none" and all(ch.isalnum() or ch in "_-" for ch in eff):
            effects.add(eff)
    for r in read_rows(content_dir, "heroImage.csv"):
        eff = (r.get("effFileName") or "").strip()
        if eff and eff != "none" and all(ch.isalnum() or ch in "_-" for ch in eff):
            effects.add(eff)
    for i, eff in enumerate(sorted(effects)):
        write_builtin(out_dir, f"Hero/{eff}_d", strip(4, 64, 64, 40 + i, "D"))
        write_builtin(out_dir, f"Hero/{eff}_h", strip(4, 64, 64, 60 + i, "H"))
    bone = Canvas(64, 64)
    bone.rect(14, 28, 36, 8, WHITE)
    for bx in (14, 50):
        bone.disc(bx, 26, 6, WHITE)
        bone.disc(bx, 38, 6, WHITE)
    write_builtin(out_dir, "Hero/puz_hero_bone", bone)
    # The demon lord of a lost battle: four cells in a row, facing down (u) and sideways (h).
    write_builtin(out_dir, "Maou/puz_maou_01_sumaki_u", strip(4, 96, 128, 120, "MU"))
    write_builtin(out_dir, "Maou/puz_maou_01_sumaki_h", strip(4, 96, 128, 130, "MH"))
    for i, (name, cells, across, down, cw, ch) in enumerate(MONSTER_EFFECTS):
        write_builtin(out_dir, f"Monster/{name}", effect_sheet(i, cells, across, down, cw, ch))


class Sink:
    def __init__(self, root):
        self.root = root

    def put(self, bundle, file_name, canvas):
        canvas.save(self.root / bundle / file_name)


def bundle_name(folder, name):
    return (f"{folder}.{name}" if folder else name).lower() + EXT


def generate(content_dir, out_dir):
    builtin_pictures(content_dir, out_dir)
    root = pathlib.Path(out_dir) / "BundleSource"
    for old in root.glob("*" + EXT):
        shutil.rmtree(old, ignore_errors=True)
    sink = Sink(root)

    monster_ids = sorted({as_int(r.get("textureId"), -1) for r in read_rows(content_dir, "monster.csv")} - {-1})
    layouts = {as_int(r["textureId"]): monster_layouts(r) for r in read_rows(content_dir, "monsterImage.csv")}
    for tid in sorted(set(monster_ids) | set(layouts)):
        sink.put(bundle_name("", "monster_image"), f"{tid:07d}.png", monster_portrait(tid))
        sink.put(bundle_name("skill_monster", f"{tid:07d}"), f"{tid:07d}.png", skill_cutin(tid))
        if tid in layouts:
            for no, sheet in draw_sheets(layouts[tid], tid, f"M{tid:07d}", tid).items():
                name = f"{tid:07d}_{no:02d}"
                sink.put(bundle_name("monster_anim", name), name + ".png", sheet)

    hero_ids = sorted({as_int(r.get("textureId"), -1) for r in read_rows(content_dir, "hero.csv")} - {-1})
    hlayouts = {as_int(r["textureId"]): hero_layouts(r) for r in read_rows(content_dir, "heroImage.csv")}
    for tid in sorted(set(hero_ids) | set(hlayouts)):
        sink.put(bundle_name("", "hero_image"), f"{tid:06d}.png", hero_portrait(tid))
        if tid in hlayouts:
            for no, sheet in draw_sheets(hlayouts[tid], tid, f"H{tid:06d}", tid + 500).items():
                name = f"{tid:06d}_{no:02d}"
                sink.put(bundle_name("hero_anim", name), name + ".png", sheet)

    for tid in sorted({as_int(r.get("textureId"), -1) for r in read_rows(content_dir, "bait.csv")} - {-1}):
        sink.put(bundle_name("", "bait_image"), f"{tid:05d}.png", bait_picture(tid))

    sizes = {as_int(r["decoId"]): (as_int(r.get("horizontalSize"), 64), as_int(r.get("verticalSize"), 64))
             for r in read_rows(content_dir, "decoImage.csv")}
    for deco_id in sorted({as_int(r.get("decoId"), -1) for r in read_rows(content_dir, "deco.csv")} - {-1} | set(sizes)):
        w, h = sizes.get(deco_id, (64, 64))
        sink.put(bundle_name("", "deco_image"), f"{deco_id:06d}.png", deco_picture(deco_id, max(16, w), max(16, h)))

    for r in read_rows(content_dir, "event.csv"):
        event_id = as_int(r.get("eventId"))
        for column, folder, kind, w, h in (("bannerFileName", "event_banner", "B", 600, 150),
                                           ("thumbnailFileName", "event_thumbnail", "T", 240, 120),
                                           ("iconFileName", "event_reward_icon", "I", 64, 64)):
            name = (r.get(column) or "").strip()
            if name and all(ch.isalnum() or ch in "_-" for ch in name):
                sink.put(bundle_name(folder, name), name + ".png", event_picture(kind, name, event_id, w, h))
