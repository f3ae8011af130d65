"""The dig result's art and clips. Capsules come from the lottery's drawing (its 01, 02 and 04
colours); the dig's rare capsule 03 is drawn here the same way, so both scenes share
"UI/Animation/Gatsha/Capsule/". The loop effect's ring and spark, the recipe mix's swirl and
every clip the result plays (the fourteen it loads one file each, the start clips for two and
four items with the player's own list, the recipe mix and the loop clips) are written here.
Clip paths are children of the result's "Anim" object (Dig.json)."""
import json
import math
import pathlib

from gen_lottery import active, capsule
from pngkit import Canvas

GATSHA = ("UI", "Animation", "Gatsha")
RARE_CAPSULE = (3, (80, 190, 90, 255))
EFFECT_SIZE = 128
SPARK_SIZE = 32
# Item places of the loop effect and particle groups under the result's "Anim" object.
LOOP_ITEMS = 3
PARTICLE_GROUPS = 3
CAPSULE_PLACES = 10


def ring(colour):
    n = EFFECT_SIZE
    c = Canvas(n, n)
    r_out, r_in = n // 2 - 2, n // 2 - 14
    for y in range(n):
        for x in range(n):
            d = math.hypot(x - n / 2 + 0.5, y - n / 2 + 0.5)
            if r_in <= d <= r_out:
                c.rect(x, y, 1, 1, colour)
    return c


def spark():
    n = SPARK_SIZE
    c = Canvas(n, n)
    c.rect(n // 2 - 2, 2, 4, n - 4, (255, 255, 255, 255))
    c.rect(2, n // 2 - 2, n - 4, 4, (255, 255, 255, 255))
    c.disc(n // 2, n // 2, n // 5, (255, 255, 255, 255))
    return c


def swirl():
    """The recipe mix: four coloured discs round a white centre, one per hero of the recipe."""
    n = EFFECT_SIZE
    c = Canvas(n, n)
    c.disc(n // 2, n // 2, n // 6, (255, 255, 255, 255))
    colours = [(230, 80, 80, 255), (80, 160, 230, 255), (90, 200, 100, 255), (240, 200, 60, 255)]
    for i, col in enumerate(colours):
        a = i * math.pi / 2
        c.disc(int(n / 2 + math.cos(a) * n * 0.3), int(n / 2 + math.sin(a) * n * 0.3), n // 8, col)
    return c


def clip(name, length, tracks, loop=False):
    return {"name": name, "length": length, "loop": loop, "tracks": tracks, "events": []}


def keys(path, prop, *frames):
    return {"path": path, "property": prop, "keys": [list(f) for f in frames]}


def stage(single, multi):
    """Which of the single item's capsule and the multi-item capsule layouts shows."""
    return [active("Capsule", single), active("Continuity", multi)]


def reveal_clip(name, swing, length, open_at):
    """A capsule shakes (harder for rarer items), opens, and the item comes out with its
    stars, name and the loop effect of its rarity."""
    half = open_at / 4
    return clip(name, length, stage(True, False) + [
        keys("Mask", "alpha", (0, 1), (0.15, 0)),
        keys("Capsule", "active", (0, 1), (open_at, 0)),
        keys("Capsule", "rotation", *[(i * half, swing if i % 2 else -swing) for i in range(5)]),
        keys("WhiteCapsule", "active", (0, 0), (open_at - 0.1, 1), (open_at, 0)),
        keys("OpenCapsule", "active", (0, 0), (open_at, 1)),
        keys("Reveal", "active", (0, 0), (open_at, 1)),
        keys("Reveal/Item", "scale", (open_at, 0.3, 0.3), (open_at + 0.3, 1, 1)),
        keys("Reveal/ItemBlack", "alpha", (open_at, 1), (open_at + 0.3, 0)),
        keys("LoopEffect", "active", (0, 0), (open_at + 0.2, 1)),
    ])


# (rarity number, capsule swing in degrees, clip length, time the capsule opens)
RARITIES = [(1, 4, 1.6, 0.8), (2, 8, 1.8, 0.9), (3, 12, 2.0, 1.0), (4, 18, 2.4, 1.2)]


def single_clips():
    out = []
    for number, swing, length, open_at in RARITIES:
        out.append(reveal_clip(f"Dig_Monster{number:02d}", swing, length, open_at))
        out.append(reveal_clip(f"Dig_Item{number:02d}", swing, length, open_at))
    return out


def continuity_clips():
    out = []
    for number, swing, length, open_at in RARITIES:
        # Several items go faster than one alone.
        out.append(reveal_clip(f"Dig_Continuity{number:02d}", swing, length * 0.6, open_at * 0.6))
    return out


def start_clip(name, drop):
    """The capsules fall into their layout, the whole layout settles, then the first one
    comes forward."""
    return clip(name, drop + 0.4, stage(False, True) + [
        active("Reveal", False), active("OpenCapsule", False), active("WhiteCapsule", False),
        active("LoopEffect", False),
        keys("Mask", "alpha", (0, 0)),
        keys("Continuity", "position", (0, 0, 500), (drop, 0, 0)),
        keys("Continuity", "scale", (drop, 1, 1), (drop + 0.2, 1.05, 1.05), (drop + 0.4, 1, 1)),
    ])


def result_clip():
    return clip("Dig_Continuity_Result", 0.3, stage(False, False) + [
        active("Reveal", False), active("OpenCapsule", False), active("WhiteCapsule", False),
        active("LoopEffect", False),
        keys("Mask", "alpha", (0, 1), (0.3, 0)),
    ])


def start_variants():
    # The two and four item starts the player carries in its own list.
    return {"clips": [start_clip("Dig_Continuity_Start2", 0.5),
                      start_clip("Dig_Continuity_Start4", 0.7)]}


def recipe_mix():
    return {"clips": [clip("RecipeMixAnim", 1.5, [
        keys("", "rotation", (0, 0), (1.5, 360)),
        keys("", "scale", (0, 0.6, 0.6), (0.75, 1.2, 1.2), (1.5, 1, 1)),
    ])]}


LOOP_PREFIXES = [("Ultra", 0.6, 1.3), ("Super", 0.9, 1.2), ("", 1.2, 1.1)]


def loop_clips():
    """One list for every loop player: item ring n and particle group n by rarity prefix;
    each player plays only its own names."""
    out = []
    for prefix, period, grow in LOOP_PREFIXES:
        for n in range(LOOP_ITEMS):
            turn = 90 if n % 2 else -90
            out.append(clip(f"{prefix}Item{n:02d}", period, [
                keys("", "rotation", (0, 0), (period, turn)),
                keys("", "scale", (0, 1, 1), (period / 2, grow, grow), (period, 1, 1))], loop=True))
        for n in range(PARTICLE_GROUPS):
            rise = 60 + 30 * n
            out.append(clip(f"{prefix}Group{n:02d}", period * 1.5, [
                keys("", "alpha", (0, 0), (period * 0.5, 1), (period * 1.5, 0)),
                keys("", "scale", (0, 0.8, 0.8), (period * 1.5, grow, grow)),
                keys("Spark", "position", (0, 0, 0), (period * 1.5, 0, rise))], loop=True))
    return {"clips": out}


def write_clips(path, doc):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(doc, indent=1))


def generate(content_dir: pathlib.Path, out_dir: pathlib.Path) -> None:
    root = pathlib.Path(out_dir).joinpath(*GATSHA)
    folder = root / "Capsule"
    folder.mkdir(parents=True, exist_ok=True)
    number, fill = RARE_CAPSULE
    for state, opened in ((1, False), (2, True)):
        capsule(fill, opened).save(folder / f"capsule{number:02d}_{state:02d}.png")
    effect = root / "Effect"
    effect.mkdir(parents=True, exist_ok=True)
    ring((255, 240, 160, 255)).save(effect / "loop_ring.png")
    spark().save(effect / "spark.png")
    swirl().save(effect / "recipe_mix.png")
    for c in single_clips():
        write_clips(root / (c["name"] + ".json"), {"clips": [c]})
    cont = root / "ContinuityAnim"
    for c in continuity_clips() + [start_clip("Dig_Continuity_Start", 0.6), result_clip()]:
        write_clips(cont / (c["name"] + ".json"), {"clips": [c]})
    write_clips(cont / "Dig_Continuity_Starts.json", start_variants())
    write_clips(root / "RecipeMixAnim.json", recipe_mix())
    write_clips(root / "LoopEffect.json", loop_clips())

