"""The login bonuses' short presentations for ClipPlayer: "LoginBonus" for the daily bonus and
"SpecialLoginBonus_" + type for the sample special bonuses' animation types. Each brings the
item in and shows the day; the buttons appear when the clip is over (the manager waits for
its end). Written here as data, in the format of src/engine/ui/ClipPlayer.h."""
import json
import pathlib

# Special bonus animation types of the sample data.
SAMPLE_ANIMATION_TYPES = (1, 2)


def presentation(name, length, spin):
    tracks = [
        {"path": "Item", "property": "scale", "keys": [[0, 0.2, 0.2], [length * 0.6, 1.2, 1.2], [length, 1, 1]]},
        {"path": "Days", "property": "alpha", "keys": [[0, 0], [length * 0.5, 1]]},
        {"path": "Buttons", "property": "active", "keys": [[0, 0], [length, 1]]},
    ]
    if spin:
        tracks.append({"path": "Item", "property": "rotation", "keys": [[0, 0], [length * 0.6, 360], [length, 360]]})
    return {"name": name, "length": length, "loop": False, "tracks": tracks}


def generate(content_dir: pathlib.Path, out_dir: pathlib.Path) -> None:
    anim = pathlib.Path(out_dir) / "Anim"
    anim.mkdir(parents=True, exist_ok=True)
    daily = {"clips": [presentation("LoginBonus", 1.0, False)]}
    (anim / "LoginBonusClips.json").write_text(json.dumps(daily, indent=1))
    special = {"clips": [presentation("SpecialLoginBonus_%d" % t, 0.8 + 0.2 * t, t % 2 == 0)
                         for t in SAMPLE_ANIMATION_TYPES]}
    (anim / "SpecialLoginBonusClips.json").write_text(json.dumps(special, indent=1))
