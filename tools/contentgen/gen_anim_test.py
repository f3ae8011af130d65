"""Placeholder clips for the animation test scene of a debug build, for the effects the game
draws no clip for yet: "Mix", "Evolution" and "Mining" each swell the object, turn its
picture and fade it in and out, so a press shows that the chosen animation plays. Written as
data, in the format of src/engine/ui/ClipPlayer.h."""
import json
import pathlib


def pulse(name, length, turns):
    return {"name": name, "length": length, "loop": False, "tracks": [
        {"path": "", "property": "scale", "keys": [[0, 0.4, 0.4], [length * 0.4, 1.15, 1.15], [length, 1, 1]]},
        {"path": "Picture", "property": "rotation", "keys": [[0, 0], [length, 360 * turns]]},
        {"path": "Picture", "property": "alpha", "keys": [[0, 0], [length * 0.3, 1], [length * 0.8, 1], [length, 0.3]]},
    ]}


def generate(content_dir: pathlib.Path, out_dir: pathlib.Path) -> None:
    anim = pathlib.Path(out_dir) / "Anim"
    anim.mkdir(parents=True, exist_ok=True)
    clips = {"clips": [pulse("Mix", 1.2, 1), pulse("Evolution", 1.6, 2), pulse("Mining", 1.0, 0)]}
    (anim / "AnimTestClips.json").write_text(json.dumps(clips, indent=1))
