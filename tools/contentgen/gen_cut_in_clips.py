"""The hero cut-in band's clips for ClipPlayer: the band slides in, holds while the portraits
play the special attack (or the defeat) and then their waiting loop, and slides out. The
events switch the portraits' animation by number (a HeroAnimation) and hide the band at the
end; and the monster first-creation cut-in's presentations. Written here as data, in the format of src/engine/ui/ClipPlayer.h."""
import json
import pathlib

ATTACK_SP, DEAD, WAIT = 7, 8, 0


def band(length):
    return [
        {"path": "", "property": "position", "keys": [[0, -720, 0], [0.25, 0, 0],
                                                      [length - 0.25, 0, 0], [length, 720, 0]]},
        {"path": "Window", "property": "alpha", "keys": [[0, 0.4], [0.25, 1]]},
    ]


def generate(content_dir: pathlib.Path, out_dir: pathlib.Path) -> None:
    anim = pathlib.Path(out_dir) / "Anim"
    anim.mkdir(parents=True, exist_ok=True)
    clips = [
        {"name": "HeroAttack", "length": 2.0, "loop": False, "tracks": band(2.0), "events": [
            {"time": 0.0, "method": "OnAnimationChangeAnim", "arg": ATTACK_SP},
            {"time": 1.2, "method": "OnAnimationChangeAnimLoop", "arg": WAIT},
            {"time": 2.0, "method": "OnAnimationHide"}]},
        {"name": "HeroDead", "length": 2.0, "loop": False, "tracks": band(2.0), "events": [
            {"time": 0.0, "method": "OnAnimationChangeAnim", "arg": DEAD},
            {"time": 2.0, "method": "OnAnimationHide"}]},
    ]
    (anim / "HeroCutInClips.json").write_text(json.dumps({"clips": clips}, indent=1))
    generate_monster(out_dir)


# The monster first-creation cut-in: one presentation per type and rarity from 4 up, the
# window popping in, a shake for the rarer kinds, and fading out by its 2 seconds.
MONSTER_TYPES = ["Normal", "Extra", "Huge", "Rare", "Pure"]
MONSTER_RARITIES = [4, 5, 6]


def presentation(rarity):
    grow = 1.0 + 0.1 * (rarity - 4)
    tracks = [
        {"path": "", "property": "scale", "keys": [[0, 0.2, 0.2], [0.2, grow, grow], [0.3, 1, 1]]},
        {"path": "", "property": "alpha", "keys": [[0, 1], [1.8, 1], [2.0, 0]]},
    ]
    if rarity > 4:
        tracks.append({"path": "Window", "property": "rotation",
                       "keys": [[0.3, 0], [0.35, 3], [0.4, -3], [0.45, 0]]})
    return tracks


# The portraits' animations by number (a MonsterAnimation): they walk down, walk across,
# strike, and walk back the other way.
ATTACK_LR, WALK_LR, WALK_DOWN = 1, 4, 5
MONSTER_EVENTS = [
    {"time": 0.0, "method": "OnAnimationChangeAnimDirectLoop", "arg": WALK_DOWN},
    {"time": 0.7, "method": "OnAnimationChangeAnimDirectLoop", "arg": WALK_LR},
    {"time": 1.1, "method": "OnAnimationChangeAnimDirect", "arg": ATTACK_LR},
    {"time": 1.5, "method": "OnAnimationChangeAnimFlipLoop", "arg": WALK_LR},
    {"time": 1.9, "method": "OnAnimationChangeAnimFlip", "arg": WALK_DOWN},
]


def generate_monster(out_dir: pathlib.Path) -> None:
    anim = pathlib.Path(out_dir) / "Anim"
    clips = [{"name": f"{t}_{r}", "length": 2.0, "loop": False, "tracks": presentation(r),
              "events": MONSTER_EVENTS}
             for t in MONSTER_TYPES for r in MONSTER_RARITIES]
    (anim / "MonsterCutInClips.json").write_text(json.dumps({"clips": clips}, indent=1))
